/*
 * Plays games through to the win and checks what the win does. The score enters the highscore file
 * when it earns a row; otherwise the file is written with its rows unchanged. tada.wav plays
 * before the file is saved and before the win screen opens, and the play field stays open with its
 * timers off. Other tests cover a shot caught in flight by the win and hits scored after it. Every
 * test reaches the win through gewinnen, which answers the modal win screen from a handler set up
 * before the deciding countdown tick.
 */
#include "Spielhilfen.h"
#include "highscore/HighscoreDatei.h"
#include "support/Testprogramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool istOffen(const char* screen)
{
    // Looks the screen up by object name among those offeneScreens reports at this moment.
    const std::vector<std::string> offen = offeneScreens();
    return std::find(offen.begin(), offen.end(), screen) != offen.end();
}

// Plays the countdown to its 120th tick; `imSieg` acts on the win screen
// and must close it.
void gewinnen(Hauptspiel& spiel, std::function<void(toolkit::Screen&)> imSieg)
{
    zeitLaufenLassenBisVorDemSieg(spiel);
    // The handler takes imSieg by move and also checks that the screen it is given is the win
    // screen.
    imModalenScreen([imSieg = std::move(imSieg)](toolkit::Screen& s) {
        EXPECT_EQ(s.objectName(), "Gewonnen");
        imSieg(s);
    });
    // This last countdown tick decides the game and opens the win screen.
    spiel.Zeittimer_Timer();
}

void gewinnen(Hauptspiel& spiel)
{
    // Closes the win screen by clicking Label1.
    gewinnen(spiel, [](toolkit::Screen& s) { klicke(s, "Label1"); });
}

morvedan::HighscoreTabelle gespeicherteTabelle(const Testprogramm& t)
{
    morvedan::HighscoreTabelle tabelle;
    // Reads the file in the test's own folder into an empty table.
    morvedan::HighscoreDatei(t.ordner()).HighscoreLaden(tabelle);
    return tabelle;
}

// Ten rows of the file's own, 1000 down to 100, so 100 beats none of them.
morvedan::HighscoreTabelle eigeneTabelle()
{
    morvedan::HighscoreTabelle tabelle;
    for (int zeile = 0; zeile < morvedan::kZeilen; ++zeile) {
        // One letter per row: A, B, C and so on.
        tabelle.HighscoreNamen[zeile] = std::string(1, char('A' + zeile));
        tabelle.HighscorePunkte[zeile] = static_cast<std::int16_t>(1000 - 100 * zeile);
    }
    return tabelle;
}

void dateiSchreiben(const Testprogramm& t, const morvedan::HighscoreTabelle& tabelle)
{
    std::int16_t keinePunkte = 0;
    // Writes the table with an empty name and zero points; a failed save fails the test.
    ASSERT_TRUE(morvedan::HighscoreDatei(t.ordner()).HighscoreSpeichern(tabelle, "", keinePunkte));
}

} // namespace

TEST(Sieg, withoutAFileTheScoreIsSavedAmongTheDefaultRows)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    t.programm.module1.AktuellerSpieler = "Ada";
    t.programm.module1.Punktestand = 245;

    // 245 lies between the default rows 250 and 240, so it takes row 1 and Yoga moves down to row
    // 2.
    gewinnen(*spiel);

    ASSERT_TRUE(fs::exists(t.highscoreDatei()));
    const morvedan::HighscoreTabelle tabelle = gespeicherteTabelle(t);
    EXPECT_EQ(tabelle.HighscoreNamen[0], "Tolbern");
    EXPECT_EQ(tabelle.HighscorePunkte[0], 250);
    EXPECT_EQ(tabelle.HighscoreNamen[1], "Ada");
    EXPECT_EQ(tabelle.HighscorePunkte[1], 245);
    EXPECT_EQ(tabelle.HighscoreNamen[2], "Yoga");
    EXPECT_EQ(tabelle.HighscorePunkte[2], 240);
    // A score that took a place is reset to 0.
    EXPECT_EQ(t.programm.module1.Punktestand, 0);
    EXPECT_EQ(t.klaenge, std::vector<std::string>{"tada.wav"});
}

namespace {

struct OhnePlatzFall {
    const char* name;
    std::optional<morvedan::HighscoreTabelle> dateiVorher;
    std::int16_t punktestand;
};

// Neither 0 against the default rows nor 100 against rows ending at 100 earns a place, so a tie
// with the last row is not enough.
const OhnePlatzFall kOhnePlatzFaelle[] = {
    {"noFileAndNoPointsWritesTheDefaultRows", std::nullopt, 0},
    {"theFilesOwnRowsAreWrittenBackAsRead", eigeneTabelle(), 100},
};

void PrintTo(const OhnePlatzFall& f, std::ostream* os)
{
    *os << f.name << " (score " << f.punktestand << ")";
}

class SiegOhnePlatz : public testing::TestWithParam<OhnePlatzFall> {};

} // namespace

TEST_P(SiegOhnePlatz, writesTheRowsUnchangedAndKeepsTheScore)
{
    const OhnePlatzFall& fall = GetParam();
    Testprogramm t;
    if (fall.dateiVorher)
        dateiSchreiben(t, *fall.dateiVorher);
    // Empty when no file exists yet; it is compared only when a file was written first.
    const std::string vorher = dateiInhalt(t.highscoreDatei());
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    t.programm.module1.AktuellerSpieler = "Ada";
    t.programm.module1.Punktestand = fall.punktestand;

    gewinnen(*spiel);

    ASSERT_TRUE(fs::exists(t.highscoreDatei()));
    // Without a prior file, the default table is written anyway.
    EXPECT_EQ(gespeicherteTabelle(t), fall.dateiVorher.value_or(morvedan::Standardtabelle()));
    if (fall.dateiVorher) {
        EXPECT_EQ(dateiInhalt(t.highscoreDatei()), vorher);
    }
    // A score that took no place is kept.
    EXPECT_EQ(t.programm.module1.Punktestand, fall.punktestand);
}

INSTANTIATE_TEST_SUITE_P(Sieg, SiegOhnePlatz, testing::ValuesIn(kOhnePlatzFaelle),
                         [](const testing::TestParamInfo<OhnePlatzFall>& info) { return info.param.name; });

TEST(Sieg, playsTadaBeforeSavingAndBeforeTheWinScreenOpens)
{
    struct Klang {
        std::string name;
        bool dateiDa;
        bool gewonnenOffen;
    };
    Testprogramm t;
    std::vector<Klang> klaenge;
    // A Programm of the test's own whose sound callback records, at the moment each sound plays,
    // whether the highscore file exists and whether the win screen is open.
    Programm programm(t.ordner(), [&](const fs::path& datei) {
        klaenge.push_back({datei.filename().string(), fs::exists(t.highscoreDatei()), istOffen("Gewonnen")});
    });
    auto* spiel = toolkit::oeffnen<Hauptspiel>(programm);
    programm.module1.Punktestand = 245;

    // The file already exists while the win screen is up, so the save falls between the sound and
    // the screen.
    gewinnen(*spiel, [&](toolkit::Screen& s) {
        EXPECT_TRUE(fs::exists(t.highscoreDatei()));
        s.close();
    });

    ASSERT_EQ(klaenge.size(), 1u);
    EXPECT_EQ(klaenge[0].name, "tada.wav");
    EXPECT_FALSE(klaenge[0].dateiDa);
    EXPECT_FALSE(klaenge[0].gewonnenOffen);
    delete spiel; // it holds on to this test's own Programm
}

namespace {

struct Schliessweg {
    const char* name;
    std::function<void(toolkit::Screen&)> schliessen;
};

// Both ways of closing the win screen: clicking Label1 and closing the window directly.
const Schliessweg kSchliesswege[] = {
    {"nochmal", [](toolkit::Screen& s) { klicke(s, "Label1"); }},
    {"closeButton", [](toolkit::Screen& s) { s.close(); }},
};

void PrintTo(const Schliessweg& w, std::ostream* os)
{
    *os << w.name;
}

class NachDemSieg : public testing::TestWithParam<Schliessweg> {};

} // namespace

TEST_P(NachDemSieg, thePlayFieldStaysOpenAndFrozen)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);

    gewinnen(*spiel, [&](toolkit::Screen& s) {
        EXPECT_FALSE(spiel->Zeittimer->Enabled());
        EXPECT_FALSE(spiel->TieFighterFaller->Enabled());
        EXPECT_FALSE(spiel->Schiesser->Enabled());
        GetParam().schliessen(s);
    });

    // Only the play field remains open, and its countdown caption shows 0 seconds left.
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Hauptspiel"});
    EXPECT_FALSE(spiel->Zeittimer->Enabled());
    EXPECT_FALSE(spiel->TieFighterFaller->Enabled());
    EXPECT_FALSE(spiel->Schiesser->Enabled());
    EXPECT_EQ(spiel->Zeitanzeige->Caption(), "Zeit:0s");
}

INSTANTIATE_TEST_SUITE_P(Sieg, NachDemSieg, testing::ValuesIn(kSchliesswege),
                         [](const testing::TestParamInfo<Schliessweg>& info) { return info.param.name; });

TEST(Sieg, aShotInFlightIsHeldWhereItStoppedAndFliesOnAfterSpace)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    // After five ticks, steps 0, 30, 60, 90 and 120 are spent and the step stands at 150.
    schussUnterwegs(*spiel, 5);
    const float oben = spiel->Schuss->Top();

    gewinnen(*spiel);

    EXPECT_EQ(spiel->Schuss->Top(), oben);
    EXPECT_EQ(spiel->Schuss->Left(), 4792.5f);
    EXPECT_TRUE(spiel->Schuss->Visible());
    // The win leaves the shot visible where it stopped but switches the shot timer off.
    EXPECT_FALSE(spiel->Schiesser->Enabled());

    spiel->KeyDown(32, 0);
    ASSERT_TRUE(spiel->Schiesser->Enabled());
    spiel->Schiesser_Timer();
    // Space restarts the timer without putting the shot back on the ship, so it moves on by the
    // held step of 150.
    EXPECT_EQ(spiel->Schuss->Top(), oben - 150);
}

namespace {

struct TrefferNachSiegFall {
    const char* name;
    std::int16_t punktestand;
    const char* anzeige;
};

// After the win, 245 took a place and was reset to 0, so one hit shows 1; 100 took none and was
// kept, so it shows 101.
const TrefferNachSiegFall kTrefferNachSieg[] = {
    {"scoreThatTookAPlaceCountsAgainFromOne", 245, "Punkte:1"},
    {"scoreThatTookNoPlaceCountsOn", 100, "Punkte:101"},
};

void PrintTo(const TrefferNachSiegFall& f, std::ostream* os)
{
    *os << f.name << " (score " << f.punktestand << ")";
}

class TrefferNachDemSieg : public testing::TestWithParam<TrefferNachSiegFall> {};

} // namespace

TEST_P(TrefferNachDemSieg, countsOnTheLabelButSavesNothing)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    t.programm.module1.AktuellerSpieler = "Ada";
    t.programm.module1.Punktestand = GetParam().punktestand;
    gewinnen(*spiel);
    const std::string gespeichert = dateiInhalt(t.highscoreDatei());
    // The win wrote the file, so its bytes can be compared after the hit.
    ASSERT_FALSE(gespeichert.empty());
    spiel->TieFighter[6]->setLeft(4800);
    spiel->TieFighter[6]->setTop(8000);

    spiel->KeyDown(32, 0);
    spiel->Schiesser_Timer();

    // Enemy 6 is sent to minus its height, 2145, as with any hit.
    EXPECT_EQ(spiel->TieFighter[6]->Top(), -2145.0f);
    EXPECT_EQ(spiel->Punkteanzeige->Caption().toStdString(), GetParam().anzeige);
    // The hit after the win is not saved. The sounds are tada for the win and laser for the hit,
    // and both timers stay off.
    EXPECT_EQ(dateiInhalt(t.highscoreDatei()), gespeichert);
    EXPECT_EQ(t.klaenge, (std::vector<std::string>{"tada.wav", "laser.wav"}));
    EXPECT_FALSE(spiel->Zeittimer->Enabled());
    EXPECT_FALSE(spiel->TieFighterFaller->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Sieg, TrefferNachDemSieg, testing::ValuesIn(kTrefferNachSieg),
                         [](const testing::TestParamInfo<TrefferNachSiegFall>& info) { return info.param.name; });
