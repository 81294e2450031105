// A whole won game, driven from the start screen by calling the play
// field's tick handlers as its timers would.
#include "playfield/Hauptspiel.h"
#include "screens/Gewonnen.h"
#include "screens/Highscore.h"
#include "screens/Startseite.h"

#include "highscore/HighscoreDatei.h"
#include "screens/Highscoredatei.h"
#include "support/Testprogramm.h"


#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kSpielzeit = 120;
constexpr int kFallerTicksProSekunde = 5; // 200 ms
constexpr int kSchiesserTicksMax = 100;
constexpr int kTreffer = 5;
// Far enough above the loss line at 8925 that one second of descent
// (5 x 50 twips) cannot reach it.
constexpr float kRueckholgrenze = 8000;
constexpr float kRueckholOben = -2000;
constexpr std::int16_t kLeertaste = 32;

// Scores 9 down to 0: five hits beat the row with 4, the sixth row.
morvedan::HighscoreTabelle niedrigeZeilen()
{
    morvedan::HighscoreTabelle tabelle;
    for (int k = 0; k < morvedan::kZeilen; ++k) {
        tabelle.HighscoreNamen[k] = "Alt " + std::to_string(k);
        tabelle.HighscorePunkte[k] = static_cast<std::int16_t>(9 - k);
    }
    return tabelle;
}

// Space, then the shot's ticks until it hits or parks at the top.
void schiessen(Hauptspiel& spiel)
{
    spiel.KeyDown(kLeertaste, 0);
    for (int i = 0; i < kSchiesserTicksMax && spiel.Schiesser->Enabled(); ++i)
        spiel.Schiesser_Timer();
}

// Enemies that no hit could be arranged for go back above the top edge.
void tiefGesunkeneZurueckholen(Hauptspiel& spiel)
{
    for (toolkit::Image* feind : spiel.TieFighter)
        if (feind->Top() > kRueckholgrenze)
            feind->setTop(kRueckholOben);
}

void eineSekunde(Hauptspiel& spiel, std::int16_t& punkte)
{
    for (int i = 0; i < kFallerTicksProSekunde; ++i)
        spiel.TieFighterFaller_Timer();
    tiefGesunkeneZurueckholen(spiel);
    if (punkte < kTreffer)
        schiessen(spiel);
}

} // namespace

TEST(GewonnenesSpiel, theScoreStandsUnderThePlayersNameInTheListAndThePlayFieldStaysFrozen)
{
    Testprogramm t;
    highscoreDateiSchreiben(t.highscoreDatei(), alsDatei(niedrigeZeilen()));
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    tippe("Ada L");
    klicke(*start, "Spielstart");
    Hauptspiel* spiel = offenerScreen<Hauptspiel>();
    ASSERT_NE(spiel, nullptr);
    ASSERT_EQ(t.programm.module1.AktuellerSpieler, "Ada L");

    std::int16_t& punkte = t.programm.module1.Punktestand;
    for (int sekunde = 1; sekunde < kSpielzeit; ++sekunde) {
        eineSekunde(*spiel, punkte);
        spiel->Zeittimer_Timer();
        ASSERT_EQ(offeneScreens(), std::vector<std::string>{"Hauptspiel"}) << "second " << sekunde;
    }
    ASSERT_EQ(punkte, kTreffer);
    EXPECT_EQ(std::count(t.klaenge.begin(), t.klaenge.end(), "laser.wav"), kTreffer);
    eineSekunde(*spiel, punkte);

    bool listeGesehen = false;
    imModalenScreen([&](toolkit::Screen& gewonnen) {
        EXPECT_EQ(gewonnen.objectName(), "Gewonnen");
        EXPECT_FALSE(spiel->Zeittimer->Enabled());
        EXPECT_FALSE(spiel->TieFighterFaller->Enabled());
        EXPECT_FALSE(spiel->Schiesser->Enabled());
        imModalenScreen([&](toolkit::Screen& s) {
            listeGesehen = true;
            auto* liste = qobject_cast<Highscore*>(&s);
            ASSERT_NE(liste, nullptr);
            EXPECT_EQ(liste->Spielername[4]->Caption(), "Alt 4");
            EXPECT_EQ(liste->Spielername[5]->Caption(), "Ada L");
            EXPECT_EQ(liste->Spielerpunkte[5]->Caption(), "5");
            EXPECT_EQ(liste->Spielername[6]->Caption(), "Alt 5");
            EXPECT_EQ(liste->Spielerpunkte[9]->Caption(), "1");
            klicke(s, "Label2");
        });
        klicke(gewonnen, "Label2");
    });
    spiel->Zeittimer_Timer();

    EXPECT_TRUE(listeGesehen);
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Hauptspiel"});
    EXPECT_EQ(spiel->Zeitanzeige->Caption(), "Zeit:0s");
    EXPECT_FALSE(spiel->Zeittimer->Enabled());
    EXPECT_FALSE(spiel->TieFighterFaller->Enabled());
    EXPECT_EQ(t.klaenge.back(), "tada.wav");
    EXPECT_EQ(punkte, 0); // the score took a place in the table

    morvedan::HighscoreTabelle gespeichert;
    morvedan::HighscoreDatei(t.ordner()).HighscoreLaden(gespeichert);
    EXPECT_EQ(gespeichert.HighscoreNamen[5], "Ada L");
    EXPECT_EQ(gespeichert.HighscorePunkte[5], kTreffer);
}
