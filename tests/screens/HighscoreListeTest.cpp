/*
 * Tests the highscore list screen: the rank, name and score labels of its ten rows and the back
 * label, and what it shows with no file, an empty file or a written one. It also checks that the
 * file is read again at each opening and never written, that only the back label reacts to clicks,
 * and that a name too long for its box is cut to its first line. Files are written with
 * highscoreDateiSchreiben and alsDatei before the screen opens.
 */
#include "screens/Highscore.h"

#include "screens/Entwuerfe.h"
#include "screens/Highscoredatei.h"
#include "support/Testprogramm.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

// Top edges of the ten rows in twips, 525 apart: 630 / 15 gives 42 pixels for row 1, and each
// following row is 35 pixels lower.
constexpr std::array<int, 10> kZeilenOben{630, 1155, 1680, 2205, 2730, 3255, 3780, 4305, 4830, 5355};

// Edge cases for display: names with surrounding spaces, an ampersand, single bytes above 127, an
// empty name, and scores at the 16-bit limits 32767 and -32768, with zero and negative values
// between.
morvedan::HighscoreTabelle besondereZeilen()
{
    morvedan::HighscoreTabelle tabelle;
    tabelle.HighscoreNamen = {"  Ada  ", "Tom & Jerry", "J\xFCrgen", "Gro\xDF", "\x80uro",
                              "", "&", "R2", "Han Solo", "Z"};
    tabelle.HighscorePunkte = {32767, 250, 100, 10, 1, 0, 0, -1, -5, -32768};
    return tabelle;
}

// Compares each row's name and score captions with the expected UTF-8 text; the trace names the
// row that differs.
void pruefeZeilen(Highscore& liste, const std::array<const char*, 10>& namen,
                  const std::array<const char*, 10>& punkte)
{
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        EXPECT_EQ(liste.Spielername[k]->Caption(), QString::fromUtf8(namen[k]));
        EXPECT_EQ(liste.Spielerpunkte[k]->Caption(), QString::fromUtf8(punkte[k]));
    }
}

} // namespace

TEST(HighscoreListeLayout, opensMaximisedAsForm1WithTenRowsAndTheBackLabel)
{
    Testprogramm t;
    auto* liste = toolkit::oeffnen<Highscore>(t.programm);
    pruefeFenster(*liste, "Form1");
    pruefeLabels(*liste, entwurf::kHighscore);

    // All ten rank labels share the object name Label1 and are taken in child order.
    const QList<toolkit::Label*> raenge = liste->findChildren<toolkit::Label*>(QStringLiteral("Label1"));
    ASSERT_EQ(raenge.size(), 10);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE("row " + std::to_string(k + 1));
        const std::string rang = std::to_string(k + 1) + ".";
        const bool zehn = k == 9;
        // Row 10 starts further left, at 315 instead of 525 twips, and is wider, 645 instead of
        // 435, to hold the two-digit rank.
        pruefeLabel(*raenge[k], {"Label1", zehn ? 315 : 525, kZeilenOben[k], zehn ? 645 : 435, 540,
                                 rang.c_str(), 29, kGelb});
        EXPECT_EQ(liste->Spielername[k]->objectName(), "Spielername");
        EXPECT_EQ(liste->Spielerpunkte[k]->objectName(), "Spielerpunkte");
        // A nullptr caption limits the check to box, font and colour, and pruefeLabel skips the
        // colour check for blank captions.
        pruefeLabel(*liste->Spielername[k], {"Spielername", 945, kZeilenOben[k], 4320, 540, nullptr, 29, kGelb});
        pruefeLabel(*liste->Spielerpunkte[k], {"Spielerpunkte", 6195, kZeilenOben[k], 1905, 540, nullptr, 29, kGelb});
    }
}

TEST(HighscoreListe, withoutAFileShowsTheTenDefaultRows)
{
    Testprogramm t;
    auto* liste = toolkit::oeffnen<Highscore>(t.programm);
    pruefeZeilen(*liste,
                 {"Tolbern", "Yoga", "Maze Window", "Arnakin", "Opi-Wahn", "Commandant Condy", "General Grovous",
                  "Connt Dauko", "Dloidika", "R3-D4"},
                 {"250", "240", "230", "220", "210", "200", "190", "180", "170", "160"});
}

TEST(HighscoreListe, anEmptyFileAtTheRunsFirstReadingShowsEmptyNamesAndZeros)
{
    Testprogramm t;
    // An empty file has zero length, with not even the two length bytes.
    highscoreDateiSchreiben(t.highscoreDatei(), "");
    auto* liste = toolkit::oeffnen<Highscore>(t.programm);
    pruefeZeilen(*liste, {"", "", "", "", "", "", "", "", "", ""}, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
}

TEST(HighscoreListe, showsNamesAsStoredAndScoresInPlainDecimal)
{
    Testprogramm t;
    highscoreDateiSchreiben(t.highscoreDatei(), alsDatei(besondereZeilen()));
    auto* liste = toolkit::oeffnen<Highscore>(t.programm);
    pruefeZeilen(*liste,
                 {"  Ada  ", "Tom & Jerry", "J\xC3\xBCrgen", "Gro\xC3\x9F", "\xE2\x82\xAC" "uro", "", "&", "R2",
                  "Han Solo", "Z"},
                 {"32767", "250", "100", "10", "1", "0", "0", "-1", "-5", "-32768"});
    // Opening the list also leaves the loaded table in module1, equal to the one written.
    EXPECT_TRUE(t.programm.module1.Tabelle == besondereZeilen());
}

TEST(HighscoreListe, readsTheFileAnewAtEveryOpening)
{
    Testprogramm t;
    auto* erste = toolkit::oeffnen<Highscore>(t.programm);
    EXPECT_EQ(erste->Spielername[0]->Caption(), "Tolbern");
    klicke(*erste, "Label2");

    highscoreDateiSchreiben(t.highscoreDatei(), alsDatei(besondereZeilen()));
    auto* zweite = toolkit::oeffnen<Highscore>(t.programm);
    // The second opening builds a new screen object, and that object reads the file written in
    // between.
    EXPECT_NE(zweite, erste);
    EXPECT_EQ(zweite->Spielername[0]->Caption(), "  Ada  ");
    EXPECT_EQ(zweite->Spielerpunkte[8]->Caption(), "-5");
}

TEST(HighscoreListe, theBackLabelClosesItAndTheRowsTakeNoClicks)
{
    Testprogramm t;
    auto* liste = toolkit::oeffnen<Highscore>(t.programm);
    klicke(*liste, "Label1");
    klicke(*liste, "Spielername");
    klicke(*liste, "Spielerpunkte");
    QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Highscore"});
    klicke(*liste, "Label2");
    EXPECT_TRUE(offeneScreens().empty());
}

TEST(HighscoreListe, writesNothing)
{
    Testprogramm t;
    auto* liste = toolkit::oeffnen<Highscore>(t.programm);
    klicke(*liste, "Label2");
    // Opening and closing the list leaves no highscore file behind when there was none before.
    EXPECT_FALSE(std::filesystem::exists(t.highscoreDatei()));
}

TEST(HighscoreListe, ofANameTooLongForItsBoxOnlyTheFirstLineShows)
{
    Testprogramm t;
    morvedan::HighscoreTabelle tabelle;
    tabelle.HighscoreNamen[0] = "\xC4\xC4 \xDC\xDC \xD6\xD6 \xC4\xC4 \xDC\xDC \xD6\xD6 \xC4\xC4 \xDC\xDC \xD6\xD6 \xC4\xC4 "
                                "\xDC\xDC \xD6\xD6 \xC4\xC4 \xDC\xDC \xD6\xD6 \xC4\xC4 \xDC\xDC \xD6\xD6";
    highscoreDateiSchreiben(t.highscoreDatei(), alsDatei(tabelle));
    auto* liste = toolkit::oeffnen<Highscore>(t.programm);
    toolkit::Label& name = *liste->Spielername[0];
    const QImage bild = name.grab().toImage();
    // This is the height of one text line in the label's font. Every pixel row from there down
    // must stay black, so a wrapped second line must not be drawn.
    const int ersteZeile = QFontMetrics(name.font()).height();
    // Without this check, the loop would test nothing if the box held only one line.
    ASSERT_LT(ersteZeile, bild.height());
    for (int y = ersteZeile; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_EQ(bild.pixelColor(x, y), kSchwarz) << "pixel " << x << "," << y << " of the wrapped line shows";
}
