/*
 * Follows the shot's flight tick by tick. Each tick moves the shot up by the step it had before
 * the tick and then adds 30 to the step; a step that reaches 3000 or more drops by 2000. The shot
 * parks, hidden and back on the ship, on the tick its top would reach 0 or less, and its step
 * carries over into the next flight. Flug fires once with the enemies pushed aside, so each test
 * starts with a flight under way.
 */
#include "Spielhilfen.h"
#include "support/Testprogramm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

struct Flug {
    Testprogramm t;
    // Declared after t because members are built in declaration order and this one opens t's
    // Programm.
    Hauptspiel* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);

    Flug()
    {
        feindeWegschieben(*spiel);
        spiel->KeyDown(32, 0);
    }

    // Ticks until the shot parks; returns the number of ticks.
    int bisZumParken()
    {
        int ticks = 0;
        // The 1000-tick cap keeps a flight that never parks from hanging the test.
        while (spiel->Schiesser->Enabled() && ticks < 1000) {
            spiel->Schiesser_Timer();
            ++ticks;
        }
        return ticks;
    }

    void erwarteGeparkt() const
    {
        EXPECT_EQ(spiel->Schuss->Left(), 4792.5f);
        EXPECT_EQ(spiel->Schuss->Top(), 8235.0f);
        EXPECT_FALSE(spiel->Schuss->Visible());
        EXPECT_FALSE(spiel->Schiesser->Enabled());
    }
};

} // namespace

TEST(Schuss, theFirstFlightClimbsFasterEachTickAndParksInTick24)
{
    Flug f;
    f.spiel->Schiesser_Timer();
    EXPECT_EQ(f.spiel->Schuss->Top(), 8235.0f);
    // Steps 30 through 660 over ticks 2 to 23 add up to 7590, leaving the top at 8235 - 7590 =
    // 645.
    for (int tick = 2; tick <= 23; ++tick)
        f.spiel->Schiesser_Timer();
    EXPECT_EQ(f.spiel->Schuss->Top(), 645.0f);
    EXPECT_TRUE(f.spiel->Schiesser->Enabled());
    EXPECT_TRUE(f.spiel->Schuss->Visible());

    // Tick 24 would move the shot by 690, to -45, so it parks instead and the step becomes 720.
    f.spiel->Schiesser_Timer();

    EXPECT_EQ(f.spiel->Schussgeschwindigkeit, 720);
    f.erwarteGeparkt();
}

TEST(Schuss, theSecondFlightStartsWithTheLastStepAndTakesTenTicks)
{
    Flug f;
    ASSERT_EQ(f.bisZumParken(), 24);
    f.spiel->KeyDown(32, 0);

    // Steps 720 through 960 over nine ticks lift the shot to 675. The tenth step, 990, takes it
    // below 0, and the step ends at 1020.
    EXPECT_EQ(f.bisZumParken(), 10);
    EXPECT_EQ(f.spiel->Schussgeschwindigkeit, 1020);
    f.erwarteGeparkt();
}

namespace {

struct Schrittfall {
    const char* name;
    std::int16_t schrittVorher;
    float obenVorher;
    float obenNachTick1;
    std::int16_t schrittNachTick1;
    float obenNachTick2;
};

// In the first case the shot moves 2970, to 5265; then 2970 + 30 = 3000 drops to 1000, so tick 2
// reaches 4265.
const Schrittfall kSchrittfaelle[] = {
    {"stepJustBelowTheLimitDropsAfterTheMove", 2970, 8235, 5265, 1000, 4265},
    {"stepOverTheLimitMovesFullyOnceThenDrops", 2980, 8235, 5255, 1010, 4245},
    {"anOrdinaryStepGrowsBy30", 1000, 8235, 7235, 1030, 6205},
};

void PrintTo(const Schrittfall& f, std::ostream* os)
{
    *os << f.name << " (step " << f.schrittVorher << " before the tick)";
}

class Schussschritt : public testing::TestWithParam<Schrittfall> {};

} // namespace

TEST_P(Schussschritt, movesTheShotByTheStepItHadBeforeTheTick)
{
    const Schrittfall& fall = GetParam();
    Flug f;
    f.spiel->Schussgeschwindigkeit = fall.schrittVorher;
    f.spiel->Schuss->setTop(fall.obenVorher);

    f.spiel->Schiesser_Timer();
    EXPECT_EQ(f.spiel->Schuss->Top(), fall.obenNachTick1);
    EXPECT_EQ(f.spiel->Schussgeschwindigkeit, fall.schrittNachTick1);
    f.spiel->Schiesser_Timer();
    EXPECT_EQ(f.spiel->Schuss->Top(), fall.obenNachTick2);
    EXPECT_TRUE(f.spiel->Schiesser->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Schuss, Schussschritt, testing::ValuesIn(kSchrittfaelle),
                         [](const testing::TestParamInfo<Schrittfall>& info) { return info.param.name; });

TEST(Schuss, aTopOfExactlyZeroParksTheShotAndTheLimitStillApplies)
{
    Flug f;
    f.spiel->Schuss->setTop(2990);
    f.spiel->Schussgeschwindigkeit = 2990;

    f.spiel->Schiesser_Timer();

    // 2990 + 30 = 3020 drops to 1020 even on the parking tick.
    EXPECT_EQ(f.spiel->Schussgeschwindigkeit, 1020);
    f.erwarteGeparkt();
}

TEST(Schuss, theParkingTickTestsNoEnemyEvenOneOverTheParkedShot)
{
    Flug f;
    f.spiel->Schuss->setTop(720);
    f.spiel->Schussgeschwindigkeit = 720;
    // The enemy sits over the parked position, where the shot is put back during this very tick;
    // the enemy must still be untouched, with no score and no sound.
    toolkit::Image* feind = f.spiel->TieFighter[0];
    feind->setLeft(4800);
    feind->setTop(8000);

    f.spiel->Schiesser_Timer();

    f.erwarteGeparkt();
    EXPECT_EQ(feind->Left(), 4800.0f);
    EXPECT_EQ(feind->Top(), 8000.0f);
    EXPECT_EQ(f.t.programm.module1.Punktestand, 0);
    EXPECT_TRUE(f.t.klaenge.empty());
}
