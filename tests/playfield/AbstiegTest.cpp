/*
 * Tests how enemies descend to the loss line by calling TieFighterFaller_Timer by hand; each tick
 * moves an enemy down 50. A loss opens the modal Gameover screen. A callback registered with
 * imModalenScreen before the tick inspects that screen and clicks Label2, "Nochmal", to leave it.
 * Each test builds its own Testprogramm, opens Hauptspiel and sets enemy tops. It then ticks and
 * checks which enemies moved on the losing tick, what was stopped under the loss screen, and that
 * nothing played or was saved.
 */
#include "Spielhilfen.h"
#include "support/Testprogramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Far enough up that an enemy placed here stays clear of the line for every tick these tests run:
// -100000 + 173 * 50 is still -91350.
constexpr float kGanzOben = -100000;

// Checks the frozen play field under the loss screen, then takes "Nochmal".
void nochmalBeimVerlust(Hauptspiel& spiel)
{
    // Runs while the Gameover screen is open, so the three timers must already be stopped by then.
    imModalenScreen([&spiel](toolkit::Screen& s) {
        EXPECT_EQ(s.objectName(), "Gameover");
        EXPECT_FALSE(spiel.Zeittimer->Enabled());
        EXPECT_FALSE(spiel.TieFighterFaller->Enabled());
        EXPECT_FALSE(spiel.Schiesser->Enabled());
        klicke(s, "Label2");
    });
}

} // namespace

TEST(Abstieg, withNoHitEnemy12LosesOnTick145AndTheEnemiesAfterItStay)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    for (int tick = 1; tick <= 144; ++tick)
        spiel->TieFighterFaller_Timer();
    // Enemy 12 starts at 1680, and 144 ticks of 50 bring it to 8880 with no loss yet; the 145th
    // tick loses.
    ASSERT_EQ(spiel->TieFighter[12]->Top(), 8880.0f);
    ASSERT_EQ(offeneScreens(), std::vector<std::string>{"Hauptspiel"});

    nochmalBeimVerlust(*spiel);
    spiel->TieFighterFaller_Timer();

    // On the losing tick enemy 12 still moved to 8930, and enemy 11 before it moved 145 times.
    // Enemies 13 to 15 stayed at 144 moves, so the tick moves no enemy after the losing one.
    EXPECT_EQ(spiel->TieFighter[12]->Top(), 8930.0f);
    EXPECT_EQ(spiel->TieFighter[11]->Top(), 1470.0f + 145 * 50);
    EXPECT_EQ(spiel->TieFighter[13]->Top(), 525.0f + 144 * 50);
    EXPECT_EQ(spiel->TieFighter[14]->Top(), 315.0f + 144 * 50);
    EXPECT_EQ(spiel->TieFighter[15]->Top(), 1365.0f + 144 * 50);
    EXPECT_TRUE(t.klaenge.empty());
    // A loss plays no sound and writes no highscore file.
    EXPECT_FALSE(std::filesystem::exists(t.highscoreDatei()));
}

TEST(Abstieg, ofEnemiesCrossingTogetherTheLowestIndexDecides)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    // Only enemies 4, 7, 10 and 14 stay in play; the rest are lifted out of reach.
    for (int i = 0; i < Hauptspiel::kFeinde; ++i)
        if (i != 4 && i != 7 && i != 10 && i != 14)
            spiel->TieFighter[i]->setTop(kGanzOben);
    for (int tick = 1; tick <= 172; ++tick)
        spiel->TieFighterFaller_Timer();
    ASSERT_EQ(offeneScreens(), std::vector<std::string>{"Hauptspiel"});

    nochmalBeimVerlust(*spiel);
    spiel->TieFighterFaller_Timer();

    // All four start at 315 and sit together at 8915 after 172 ticks. On tick 173 enemy 4 moves
    // first, to 8965, and loses, while 7, 10 and 14 stay at 8915. Enemy 3, before 4, got one more
    // move than enemy 5, after it.
    EXPECT_EQ(spiel->TieFighter[4]->Top(), 8965.0f);
    for (int i : {7, 10, 14})
        EXPECT_EQ(spiel->TieFighter[i]->Top(), 8915.0f) << i;
    EXPECT_EQ(spiel->TieFighter[3]->Top(), kGanzOben + 173 * 50);
    EXPECT_EQ(spiel->TieFighter[5]->Top(), kGanzOben + 172 * 50);
}

namespace {

struct Linienfall {
    const char* name;
    float obenVorher;
    bool verloren;
};

const Linienfall kLinienfaelle[] = {
    {"landingExactlyOnTheLineLoses", 8875, true},
    {"endingJustAboveTheLineGoesOn", 8874.5f, false},
};

void PrintTo(const Linienfall& f, std::ostream* os)
{
    *os << f.name << " (top " << f.obenVorher << " before the tick)";
}

class Verlustlinie : public testing::TestWithParam<Linienfall> {};

} // namespace

TEST_P(Verlustlinie, decidesOnTheEnemysTopAlone)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    // Only enemy 3 starts near the line. The two cases put the threshold between 8874.5 and 8875
    // before the move, that is between 8924.5 and 8925 after it.
    spiel->TieFighter[3]->setTop(GetParam().obenVorher);
    bool gameoverGesehen = false;
    // The callback is registered only when a loss is expected, so gameoverGesehen otherwise stays
    // false.
    if (GetParam().verloren)
        imModalenScreen([&gameoverGesehen](toolkit::Screen& s) {
            gameoverGesehen = s.objectName() == "Gameover";
            klicke(s, "Label2");
        });

    spiel->TieFighterFaller_Timer();

    EXPECT_EQ(gameoverGesehen, GetParam().verloren);
    EXPECT_EQ(spiel->TieFighterFaller->Enabled(), !GetParam().verloren);
    // Enemy 15, the highest index, reaches 1415 only when the tick went on without a loss.
    EXPECT_EQ(spiel->TieFighter[15]->Top(), GetParam().verloren ? 1365.0f : 1415.0f);
}

INSTANTIATE_TEST_SUITE_P(Abstieg, Verlustlinie, testing::ValuesIn(kLinienfaelle),
                         [](const testing::TestParamInfo<Linienfall>& info) { return info.param.name; });

TEST(Abstieg, theLossScreenOpensOverTheStandingPlayFieldWhichClosesOnlyAfterNochmal)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    spiel->TieFighter[0]->setTop(8875);
    std::vector<std::string> offenImVerlust;
    imModalenScreen([&](toolkit::Screen& s) {
        offenImVerlust = offeneScreens();
        std::sort(offenImVerlust.begin(), offenImVerlust.end());
        klicke(s, "Label2");
    });

    spiel->TieFighterFaller_Timer();

    // Under the loss screen the play field stays open; after Nochmal neither screen is open.
    EXPECT_EQ(offenImVerlust, (std::vector<std::string>{"Gameover", "Hauptspiel"}));
    EXPECT_TRUE(offeneScreens().empty());
}

TEST(Abstieg, aShotInFlightAtTheLossStaysWhereItIs)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    schussUnterwegs(*spiel, 5);
    // The shot's place before the loss; it must not move while the loss screen is up or after it.
    const float oben = spiel->Schuss->Top();
    spiel->TieFighter[0]->setTop(8875);
    imModalenScreen([&](toolkit::Screen& s) {
        EXPECT_EQ(spiel->Schuss->Top(), oben);
        EXPECT_EQ(spiel->Schuss->Left(), 4792.5f);
        EXPECT_TRUE(spiel->Schuss->Visible());
        klicke(s, "Label2");
    });

    spiel->TieFighterFaller_Timer();

    EXPECT_EQ(spiel->Schuss->Top(), oben);
    EXPECT_EQ(spiel->Schussgeschwindigkeit, 150);
}
