/*
 * Tests the low-level file steps beneath the highscore file. Verweisziel resolves a chain of
 * symlinks, and the open helpers refuse FIFOs and missing files without blocking. Temporaerdatei
 * keeps its bytes nameless until Einsetzen puts them in place of the named file. RestKopieren
 * copies an old file's bytes from an offset onward to the same offset in another file. Each test
 * gets a fresh folder from the fixture.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Testordner.h"
#include "highscore/Dateischritte.h"
#include "highscore/Temporaerdatei.h"

namespace morvedan {
namespace {

namespace fs = std::filesystem;
using test::BytesLesen;
using test::BytesSchreiben;
using test::Eintraege;

class Dateischritte : public testing::Test {
protected:
    test::Testordner ordner;
};

TEST_F(Dateischritte, linksAreFollowedToTheirLastTargetRelativeToTheirOwnFolder)
{
    fs::create_directory(ordner.Pfad() / "unten");
    fs::create_symlink("unten/zwischen", ordner.Pfad() / "highscore.dat");
    fs::create_symlink("../echt.dat", ordner.Pfad() / "unten" / "zwischen");
    // The first link is relative to the test folder and the second is relative to unten, so the
    // chain ends at echt.dat in the test folder. The comparison uses weakly_canonical so it does
    // not depend on how the returned path spells these steps.
    EXPECT_EQ(fs::weakly_canonical(Verweisziel(ordner.Pfad() / "highscore.dat")), ordner.Pfad() / "echt.dat");
    // A path that is no link comes back unchanged, even when nothing exists there.
    EXPECT_EQ(Verweisziel(ordner.Pfad() / "ohne.dat"), ordner.Pfad() / "ohne.dat");
}

TEST_F(Dateischritte, linkLoopIsAFailure)
{
    fs::create_symlink("b", ordner.Pfad() / "a");
    fs::create_symlink("a", ordner.Pfad() / "b");
    // The cycle a to b to a ends in an exception rather than an endless walk.
    EXPECT_THROW(Verweisziel(ordner.Pfad() / "a"), std::system_error);
}

TEST_F(Dateischritte, fifoIsNoFileToReplaceAndOpeningItDoesNotBlock)
{
    ASSERT_EQ(mkfifo((ordner.Pfad() / "fifo").c_str(), 0644), 0);
    // For a FIFO, VorhandeneDateiOeffnen throws, while both helpers give a false result without
    // throwing for a FIFO read or a missing file.
    EXPECT_THROW(VorhandeneDateiOeffnen(ordner.Pfad() / "fifo"), std::runtime_error);
    EXPECT_FALSE(ZumLesenOeffnen(ordner.Pfad() / "fifo"));
    EXPECT_FALSE(VorhandeneDateiOeffnen(ordner.Pfad() / "fehlt"));
}

TEST_F(Dateischritte, temporaryFileHasNoNameWhileWrittenAndLeavesNothingUnlessPutInPlace)
{
    const Dateideskriptor verzeichnis = OrdnerOeffnen(ordner.Pfad());
    BytesSchreiben(ordner.Pfad() / "highscore.dat", "alt");
    {
        // The arguments are the folder's descriptor, the name to replace and the mode of the new
        // file.
        Temporaerdatei kopie(verzeichnis.Nummer(), "highscore.dat", 0600);
        AllesSchreiben(kopie.Nummer(), "verworfen", 0);
        // Nameless while written, so a program killed now leaves nothing.
        EXPECT_FALSE(kopie.HatNamen());
        EXPECT_EQ(Eintraege(ordner.Pfad()), std::set<std::string>{"highscore.dat"});
    }
    // Leaving the scope without Einsetzen drops the written bytes and keeps the old file.
    EXPECT_EQ(Eintraege(ordner.Pfad()), std::set<std::string>{"highscore.dat"});
    EXPECT_EQ(BytesLesen(ordner.Pfad() / "highscore.dat"), "alt");

    Temporaerdatei kopie(verzeichnis.Nummer(), "highscore.dat", 0600);
    AllesSchreiben(kopie.Nummer(), "neu", 0);
    // Einsetzen replaces highscore.dat in one step, so no second entry stays behind.
    kopie.Einsetzen();
    EXPECT_EQ(Eintraege(ordner.Pfad()), std::set<std::string>{"highscore.dat"});
    EXPECT_EQ(BytesLesen(ordner.Pfad() / "highscore.dat"), "neu");
}

TEST_F(Dateischritte, tailLongerThanTheCopyBufferIsCopiedToTheSamePlace)
{
    // The fixed seed keeps the random bytes the same on every run.
    std::mt19937 zufall(7);
    std::string alt(300 * 1024 + 17, '\0');
    for (char& c : alt) {
        c = static_cast<char>(zufall());
    }
    BytesSchreiben(ordner.Pfad() / "alt", alt);
    const Dateideskriptor von(open((ordner.Pfad() / "alt").c_str(), O_RDONLY | O_CLOEXEC));
    const Dateideskriptor nach(open((ordner.Pfad() / "neu").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    AllesSchreiben(nach.Nummer(), "ANFANG", 0);
    // The copy starts at offset 6, so the first six bytes of the old file are skipped and "ANFANG"
    // stays at the front.
    RestKopieren(von.Nummer(), nach.Nummer(), 6);
    EXPECT_EQ(BytesLesen(ordner.Pfad() / "neu"), "ANFANG" + alt.substr(6));
}

}  // namespace
}  // namespace morvedan
