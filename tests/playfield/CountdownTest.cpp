/*
 * Drives Zeittimer_Timer by hand to check the countdown. Each tick lowers Restzeit from 120 by one
 * and writes "Zeit:<n>s" into Zeitanzeige. The 120th tick opens a modal screen, which is seen
 * through imModalenScreen while the label already reads "Zeit:0s".
 */
#include "Spielhilfen.h"
#include "support/Testprogramm.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(Countdown, showsTheSecondsLeftAfterEachTick)
{
    // Samples of the label after chosen ticks, including the step from two digits to one between
    // ticks 110 and 111.
    const std::map<int, std::string> kAnzeigeNachTick = {
        {1, "Zeit:119s"}, {2, "Zeit:118s"}, {110, "Zeit:10s"}, {111, "Zeit:9s"}, {119, "Zeit:1s"}, {120, "Zeit:0s"},
    };
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    std::string anzeigeImSieg;
    imModalenScreen([&](toolkit::Screen& s) {
        anzeigeImSieg = spiel->Zeitanzeige->Caption().toStdString();
        s.close();
    });

    for (int tick = 1; tick <= 120; ++tick) {
        spiel->Zeittimer_Timer();
        // Tick 120 opens the screen, so its values are checked after the loop.
        if (tick < 120) {
            EXPECT_EQ(spiel->Restzeit, 120 - tick);
            if (const auto it = kAnzeigeNachTick.find(tick); it != kAnzeigeNachTick.end()) {
                EXPECT_EQ(spiel->Zeitanzeige->Caption().toStdString(), it->second) << "tick " << tick;
            }
        }
    }

    EXPECT_EQ(anzeigeImSieg, kAnzeigeNachTick.at(120));
    EXPECT_EQ(spiel->Zeitanzeige->Caption().toStdString(), "Zeit:0s");
    EXPECT_EQ(spiel->Restzeit, 0);
}

TEST(Countdown, noTickBeforeThe120thPlaysSavesOrOpensAnything)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);

    // Stops one tick short of the win: Restzeit is 1 and both game timers still run.
    zeitLaufenLassenBisVorDemSieg(*spiel);

    EXPECT_EQ(spiel->Restzeit, 1);
    EXPECT_TRUE(t.klaenge.empty());
    EXPECT_FALSE(std::filesystem::exists(t.highscoreDatei()));
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Hauptspiel"});
    EXPECT_TRUE(spiel->Zeittimer->Enabled());
    EXPECT_TRUE(spiel->TieFighterFaller->Enabled());
}
