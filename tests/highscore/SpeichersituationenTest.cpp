/*
 * Runs HighscoreDatei::HighscoreSpeichern once for each file-system situation in kSituationen,
 * each time in a fresh folder. Each case's preparing function builds the situation and returns
 * what the target file was like before the save. The test then checks the return value and the
 * single stderr line expected on refusal. It also checks the file's bytes, mode and owner, whether
 * links and their targets are unchanged, and that no folder entry has been added or left behind.
 * Cases that need another owner are skipped unless the tests run as root. Permission cases run as
 * the player, and the size-limit case runs in a forked child.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "Spielerrechte.h"
#include "Testordner.h"
#include "highscore/HighscoreDatei.h"
#include "highscore/Tabellentext.h"

namespace morvedan {
namespace {

namespace fs = std::filesystem;
using test::BytesLesen;
using test::BytesSchreiben;
using test::Eintraege;
using test::Dateiinhalt;

// The name the save is expected to write in the folder, and the name the checks look at.
constexpr const char* kDateiname = "highscore.dat";
// A tail longer than the new table, so the checks can see whether bytes past the new content
// survive the save.
const std::string kAlterRest(4000, '\x5A');
// The no-room case: a 40 KB file, and 20 KB that a process may write to any one file.
constexpr std::size_t kGrosseDatei = 40 * 1024;
// Half the file's size: a full copy of the 40 KB file would exceed the limit, but rewriting only
// the new table at the front stays under it.
constexpr rlim_t kPlatz = 20 * 1024;
// A save that blocks (on a FIFO) ends the test by SIGALRM instead of hanging it.
constexpr unsigned kWachhundSekunden = 60;

// What the file that the save is meant to write looked like before it.
struct Datei {
    fs::path pfad;  // the real file: a link's target
    // Empty when no regular file of the player's was there. PruefeDatei then compares bytes only
    // if the save was meant to write.
    std::optional<std::string> bytes;
    // Mode, user and group the file must have after the save; they are unchanged for a refused
    // save.
    mode_t rechte = 0;
    uid_t uid = 0;
    gid_t gid = 0;
};

// A stored table with the single row alt/1, followed by the long old tail.
std::string AlteBytes()
{
    return Dateiinhalt("alt\x0C" "1\x0D") + kAlterRest;
}

// The player's file with the given mode and old bytes.
Datei Anlegen(const fs::path& pfad, mode_t rechte, const std::string& bytes = AlteBytes(), bool demSpieler = true)
{
    // When demSpieler is false the file stays with whoever runs the test, which is root whenever
    // such cases are not skipped.
    BytesSchreiben(pfad, bytes);
    const test::Spieler spieler = test::UnprivilegierterSpieler();
    if (demSpieler) {
        EXPECT_EQ(chown(pfad.c_str(), spieler.uid, spieler.gid), 0);
    }
    EXPECT_EQ(chmod(pfad.c_str(), rechte), 0);
    struct stat art {};
    EXPECT_EQ(stat(pfad.c_str(), &art), 0);
    // The owner is read back with stat so the expected owner is what the file really has,
    // including when chown was not done.
    return {pfad, bytes, rechte, art.st_uid, art.st_gid};
}

// umask can only be read by setting it, so it is set to 0 and at once put back. With a umask of
// 022 this gives 0644.
mode_t NeueDateirechte()
{
    const mode_t maske = umask(0);
    umask(maske);
    return 0666 & ~maske;
}

// What a case must lead to; it decides the expected return value, the stderr line count and the
// byte check.
enum class Ausgang {
    Geschrieben,  // new bytes, then the old tail
    Abgelehnt,    // the old file untouched, one line on the terminal
};

// One situation: name, preparation, expected outcome, and how to run the save. alsSpieler drops
// root for the save. brauchtFremdenEigentuemer makes the case need root. A finite dateigroesseMax
// runs the save in a child with that file-size limit.
struct Situation {
    const char* name;
    Datei (*vorbereiten)(const fs::path& ordner);
    Ausgang ausgang;
    bool alsSpieler = true;
    bool brauchtFremdenEigentuemer = false;
    rlim_t dateigroesseMax = RLIM_INFINITY;
};

void PrintTo(const Situation& situation, std::ostream* aus)
{
    *aus << situation.name;
}

const Situation kSituationen[] = {
    {"noFileIsCreatedWithTheUsualMode",
     [](const fs::path& ordner) {
         // Nothing exists yet, so the player who saves must become the owner, with the mode the
         // umask allows.
         return Datei{ordner / kDateiname, std::nullopt, NeueDateirechte(), test::UnprivilegierterSpieler().uid,
                      test::UnprivilegierterSpieler().gid};
     },
     Ausgang::Geschrieben},
    {"longerFileKeepsItsTailModeAndOwner", [](const fs::path& ordner) { return Anlegen(ordner / kDateiname, 0640); },
     Ausgang::Geschrieben},
    {"fifoIsRefusedWithoutBlocking",
     [](const fs::path& ordner) {
         const fs::path pfad = ordner / kDateiname;
         EXPECT_EQ(mkfifo(pfad.c_str(), 0644), 0);
         // The mode and owner here are never compared: PruefeDatei returns early for a refused
         // save with no old bytes.
         return Datei{pfad, std::nullopt, 0644, 0, 0};
     },
     Ausgang::Abgelehnt},
    {"socketIsRefused",
     [](const fs::path& ordner) {
         const fs::path pfad = ordner / kDateiname;
         sockaddr_un adresse{};
         adresse.sun_family = AF_UNIX;
         // Copying at most size-1 bytes into the zero-initialised address keeps the path
         // terminated.
         std::strncpy(adresse.sun_path, pfad.c_str(), sizeof adresse.sun_path - 1);
         const int s = socket(AF_UNIX, SOCK_STREAM, 0);
         // Binding creates the socket's entry in the folder; it stays after the socket is closed.
         EXPECT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
         close(s);
         EXPECT_EQ(chmod(pfad.c_str(), 0644), 0);
         return Datei{pfad, std::nullopt, 0644, 0, 0};
     },
     Ausgang::Abgelehnt},
    {"linkToADeviceIsRefused",
     [](const fs::path& ordner) {
         fs::create_symlink("/dev/null", ordner / kDateiname);
         // The path "/dev/null" tells PruefeDatei to check nothing, since the device has no bytes
         // of the player's.
         return Datei{"/dev/null", std::nullopt, 0, 0, 0};
     },
     Ausgang::Abgelehnt},
    {"directoryIsRefused",
     [](const fs::path& ordner) {
         fs::create_directory(ordner / kDateiname);
         return Datei{ordner / kDateiname, std::nullopt, 0, 0, 0};
     },
     Ausgang::Abgelehnt},
    {"readOnlyFileInAWritableFolderIsNotReplaced",
     [](const fs::path& ordner) { return Anlegen(ordner / kDateiname, 0444); }, Ausgang::Abgelehnt},
    {"anotherUsersFileIsNotReplaced",
     [](const fs::path& ordner) { return Anlegen(ordner / kDateiname, 0644, AlteBytes(), false); },
     Ausgang::Abgelehnt, true, true},
    {"anotherUsersFileThatThePlayerMayWriteIsWrittenInPlaceAndKeepsItsOwner",
     [](const fs::path& ordner) { return Anlegen(ordner / kDateiname, 0666, AlteBytes(), false); },
     Ausgang::Geschrieben, true, true},
    {"linkedFileIsUpdatedAndTheLinkStays",
     [](const fs::path& ordner) {
         // A relative link, resolved against the folder it sits in.
         fs::create_symlink("echt.dat", ordner / kDateiname);
         return Anlegen(ordner / "echt.dat", 0600);
     },
     Ausgang::Geschrieben},
    {"linkIntoAnotherFolderUpdatesTheFileThere",
     [](const fs::path& ordner) {
         fs::create_directory(ordner / "anderswo");
         // The player must be able to write in the other folder as well, since the save ends up
         // there.
         test::FuerSpielerFreigeben(ordner / "anderswo");
         fs::create_symlink("anderswo/echt.dat", ordner / kDateiname);
         return Anlegen(ordner / "anderswo" / "echt.dat", 0644);
     },
     Ausgang::Geschrieben},
    {"danglingLinkGetsItsTargetCreated",
     [](const fs::path& ordner) {
         fs::create_symlink("neu.dat", ordner / kDateiname);
         return Datei{ordner / "neu.dat", std::nullopt, NeueDateirechte(), test::UnprivilegierterSpieler().uid,
                      test::UnprivilegierterSpieler().gid};
     },
     Ausgang::Geschrieben},
    {"plantedTemporaryNameIsNeitherFollowedNorReused",
     [](const fs::path& ordner) {
         // A victim file, a link and a directory sit where a temporary file could be placed. The
         // later checks require the victim's bytes unchanged and the folder's entries the same as
         // before.
         Anlegen(ordner / "opfer", 0644, "unberuehrt");
         fs::create_symlink("opfer", ordner / "highscore.dat.neu");
         fs::create_directory(ordner / ".highscore.dat.neu");
         return Anlegen(ordner / kDateiname, 0644);
     },
     Ausgang::Geschrieben},
    {"readOnlyFolderWithAWritableFileIsWrittenInPlace",
     [](const fs::path& ordner) {
         const Datei datei = Anlegen(ordner / kDateiname, 0644);
         // After this no entry can be created or renamed in the folder, so the only way to save is
         // to write into the existing file.
         EXPECT_EQ(chmod(ordner.c_str(), 0555), 0);
         return datei;
     },
     Ausgang::Geschrieben},
    {"readOnlyFolderWithAReadOnlyFileIsRefused",
     [](const fs::path& ordner) {
         const Datei datei = Anlegen(ordner / kDateiname, 0444);
         EXPECT_EQ(chmod(ordner.c_str(), 0555), 0);
         return datei;
     },
     Ausgang::Abgelehnt},
    {"noRoomForACopyButRoomInPlaceWritesInPlace",
     [](const fs::path& ordner) { return Anlegen(ordner / kDateiname, 0644, std::string(kGrosseDatei, '\x33')); },
     Ausgang::Geschrieben, false, false, kPlatz},
    {"hardLinkedFileIsWrittenInPlaceSoEveryNameSeesIt",
     [](const fs::path& ordner) {
         const Datei datei = Anlegen(ordner / kDateiname, 0644);
         // The second name is later compared byte for byte with the first, which holds only if the
         // same file was rewritten.
         fs::create_hard_link(datei.pfad, ordner / "zweiter-name.dat");
         return datei;
     },
     Ausgang::Geschrieben},
};

class Speichersituation : public testing::TestWithParam<Situation> {
protected:
    // What the save writes when the player wins with 300 against the default rows.
    static std::string NeueBytes()
    {
        // Row 0 with Ann and 300 in front of the default rows, in the stored form: length field
        // plus scrambled bytes.
        return Dateiinhalt(Tabellentext(MitNeuerZeile(Standardtabelle(), 0, "Ann", 300)));
    }

    // Worked case: old bytes of 4000+ and new bytes of N give the expected content as the new
    // bytes followed by old.substr(N). A missing or shorter old file gives just the new bytes.
    void PruefeDatei(const Datei& vorher, bool geschrieben) const
    {
        // Either the device case, or nothing existed and nothing was to be written.
        if (vorher.pfad == "/dev/null" || (!vorher.bytes && !geschrieben)) {
            return;  // nothing of the player's that could have changed
        }
        std::string erwartet = vorher.bytes.value_or("");
        if (geschrieben) {
            erwartet = NeueBytes() + (erwartet.size() > NeueBytes().size() ? erwartet.substr(NeueBytes().size()) : "");
        }
        EXPECT_EQ(BytesLesen(vorher.pfad), erwartet);
        struct stat art {};
        // lstat rather than stat, so the real target itself must be a regular file and not a link.
        ASSERT_EQ(lstat(vorher.pfad.c_str(), &art), 0);
        EXPECT_TRUE(S_ISREG(art.st_mode));
        // The mask keeps the set-id and sticky bits in the comparison, and the message shows the
        // mode in octal.
        EXPECT_EQ(art.st_mode & 07777, vorher.rechte) << std::oct << (art.st_mode & 07777);
        EXPECT_EQ(art.st_uid, vorher.uid);
        EXPECT_EQ(art.st_gid, vorher.gid);
    }

    // Created fresh for each case and removed with everything in it afterwards.
    test::Testordner ordner;
};

TEST_P(Speichersituation, savingDoesWhatTheFileAllows)
{
    const Situation& situation = GetParam();
    // Only root can hand a file to another user, so these cases cannot be prepared otherwise.
    if (situation.brauchtFremdenEigentuemer && !test::KannEigentuemerSetzen()) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    // The player must own the folder so it can create files there; the preparation may later take
    // write rights away.
    test::FuerSpielerFreigeben(ordner.Pfad());
    const Datei vorher = situation.vorbereiten(ordner.Pfad());
    // Taken after preparation, so planted entries count as expected and only what the save adds or
    // leaves behind shows up.
    const std::set<std::string> eintraegeVorher = Eintraege(ordner.Pfad());
    // symlink_status records a link as a link, even a dangling one, rather than what it points to.
    const fs::file_status verweis = fs::symlink_status(ordner.Pfad() / kDateiname);
    const fs::path verweisziel = fs::is_symlink(verweis) ? fs::read_symlink(ordner.Pfad() / kDateiname) : fs::path();

    // Everything the save needs is made inside the lambda, so it happens in the child process or
    // as the player when the case asks for that.
    const auto speichern = [&] {
        const HighscoreDatei datei(ordner.Pfad());
        std::int16_t punktestand = 300;
        testing::internal::CaptureStderr();
        // A save that blocks is ended by SIGALRM's default action, which kills the process running
        // it; in a child, ImKindprozess reports that signal.
        alarm(kWachhundSekunden);
        const bool ok = datei.HighscoreSpeichern(Standardtabelle(), "Ann", punktestand);
        alarm(0);
        const std::string meldung = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, situation.ausgang == Ausgang::Geschrieben) << meldung;
        const bool abgelehnt = situation.ausgang == Ausgang::Abgelehnt;
        // A refusal must print exactly one line, and a successful save none.
        EXPECT_EQ(std::count(meldung.begin(), meldung.end(), '\n'), abgelehnt ? 1 : 0) << meldung;
        if (abgelehnt) {
            EXPECT_NE(meldung.find("highscore.dat not written: "), std::string::npos) << meldung;
        }
    };
    // The limit changes the whole process, so it is set only in a child. With SIGXFSZ ignored, a
    // write past the limit fails with an error instead of killing the child.
    if (situation.dateigroesseMax != RLIM_INFINITY) {
        test::ImKindprozess(speichern, [&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{situation.dateigroesseMax, situation.dateigroesseMax};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
        });
    } else if (situation.alsSpieler) {
        test::AlsSpieler(speichern);
    } else {
        speichern();
    }

    PruefeDatei(vorher, situation.ausgang == Ausgang::Geschrieben);
    // A dangling link does not "exist" but is still a link, hence both checks. Whatever stood at
    // the name must still be the same kind of entry.
    if (fs::exists(verweis) || fs::is_symlink(verweis)) {
        EXPECT_EQ(fs::symlink_status(ordner.Pfad() / kDateiname).type(), verweis.type()) << "it stays what it was";
    }
    if (fs::is_symlink(verweis)) {
        EXPECT_EQ(fs::read_symlink(ordner.Pfad() / kDateiname), verweisziel);
    }
    // When the real file lives in this folder and was missing before, its name is the one new
    // entry allowed; inserting an existing name changes nothing.
    std::set<std::string> erwartet = eintraegeVorher;
    if (vorher.pfad.parent_path() == ordner.Pfad()) {
        erwartet.insert(vorher.pfad.filename().string());  // created where it was missing
    }
    EXPECT_EQ(Eintraege(ordner.Pfad()), erwartet) << "nothing is left behind";
    // BytesLesen of a missing file gives an empty string, so this holds trivially in every case
    // but the one with the planted victim.
    EXPECT_EQ(BytesLesen(ordner.Pfad() / "opfer"), fs::exists(ordner.Pfad() / "opfer") ? "unberuehrt" : "");
    if (fs::exists(ordner.Pfad() / "anderswo")) {
        // The other folder may hold only the target, with no temporary file left there.
        EXPECT_EQ(Eintraege(ordner.Pfad() / "anderswo"), std::set<std::string>{"echt.dat"});
    }
    if (fs::exists(ordner.Pfad() / "zweiter-name.dat")) {
        EXPECT_EQ(BytesLesen(ordner.Pfad() / "zweiter-name.dat"), BytesLesen(vorher.pfad));
    }
    // Gives write rights back after the read-only folder cases, so that the Testordner can remove
    // the folder's contents.
    chmod(ordner.Pfad().c_str(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Highscore, Speichersituation, testing::ValuesIn(kSituationen),
                         [](const testing::TestParamInfo<Situation>& info) { return info.param.name; });

}  // namespace
}  // namespace morvedan
