#include "Spielhilfen.h"
#include "support/Testprogramm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Puts the enemy right over the parked shot, so the first tick hits it.
void ueberDenSchuss(toolkit::Image& feind)
{
    feind.setLeft(4800);
    feind.setTop(8000);
}

// Fires with the enemy over the shot and returns where the hit sent it.
float trefferLinks(Hauptspiel& spiel, int index)
{
    ueberDenSchuss(*spiel.TieFighter[index]);
    spiel.KeyDown(32, 0);
    spiel.Schiesser_Timer();
    return spiel.TieFighter[index]->Left();
}

} // namespace

TEST(Treffer, onlyTheLowerOfTwoEnemiesOverTheShotIsHit)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    ueberDenSchuss(*spiel->TieFighter[3]);
    ueberDenSchuss(*spiel->TieFighter[5]);
    spiel->KeyDown(32, 0);

    spiel->Schiesser_Timer();

    EXPECT_EQ(spiel->TieFighter[3]->Top(), -2145.0f);
    EXPECT_EQ(spiel->TieFighter[5]->Top(), 8000.0f);
    EXPECT_EQ(spiel->TieFighter[5]->Left(), 4800.0f);
    EXPECT_EQ(t.programm.module1.Punktestand, 1);
    EXPECT_EQ(spiel->Punkteanzeige->Caption(), "Punkte:1");
    EXPECT_EQ(t.klaenge, std::vector<std::string>{"laser.wav"});
}

TEST(Treffer, aHitEndsTheFlightWithTheShotParkedAndHidden)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    spiel->TieFighter[10]->setLeft(4800);
    spiel->TieFighter[10]->setTop(3000);
    spiel->KeyDown(32, 0);

    int ticks = 0;
    while (spiel->Schiesser->Enabled() && ticks < 24) {
        spiel->Schiesser_Timer();
        ++ticks;
    }

    EXPECT_LT(ticks, 24);
    EXPECT_EQ(spiel->TieFighter[10]->Top(), -1260.0f);
    EXPECT_EQ(spiel->Schuss->Left(), 4792.5f);
    EXPECT_EQ(spiel->Schuss->Top(), 8235.0f);
    EXPECT_FALSE(spiel->Schuss->Visible());
    EXPECT_FALSE(spiel->Schiesser->Enabled());
}

TEST(Treffer, aHiddenEnemyIsPassedOver)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    ueberDenSchuss(*spiel->TieFighter[8]);
    spiel->TieFighter[8]->hide();

    trefferLinks(*spiel, 9);

    EXPECT_EQ(spiel->TieFighter[8]->Top(), 8000.0f);
    EXPECT_EQ(spiel->TieFighter[9]->Top(), -2145.0f);
}

namespace {

struct Aussehensfall {
    int index;
    float neuesOben;
};

const Aussehensfall kAussehen[] = {{0, -1350}, {3, -2145}, {10, -1260}, {15, -1755}};

class TrefferNachAussehen : public testing::TestWithParam<Aussehensfall> {};

} // namespace

TEST_P(TrefferNachAussehen, sendsTheEnemyJustAboveTheTopEdgeAtAWholeNumberLeft)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);

    const float links = trefferLinks(*spiel, GetParam().index);

    EXPECT_EQ(spiel->TieFighter[GetParam().index]->Top(), GetParam().neuesOben);
    EXPECT_EQ(links, std::floor(links));
    EXPECT_GE(links, 0.0f);
    EXPECT_LT(links, spiel->ScaleWidth() - 2250);
}

INSTANTIATE_TEST_SUITE_P(Treffer, TrefferNachAussehen, testing::ValuesIn(kAussehen),
                         [](const testing::TestParamInfo<Aussehensfall>& info) {
                             return "enemy" + std::to_string(info.param.index);
                         });

TEST(Treffer, theNthHitOfEveryGameLandsItsEnemyAtTheSameLeft)
{
    const auto dreiTreffer = [] {
        Testprogramm t;
        auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
        feindeWegschieben(*spiel);
        std::vector<float> links;
        for (int index : {2, 7, 11})
            links.push_back(trefferLinks(*spiel, index));
        EXPECT_EQ(t.programm.module1.Punktestand, 3);
        return links;
    };

    const std::vector<float> erstesSpiel = dreiTreffer();
    const std::vector<float> zweitesSpiel = dreiTreffer();

    EXPECT_EQ(erstesSpiel, zweitesSpiel);
    EXPECT_NE(erstesSpiel[0], erstesSpiel[1]);
}

TEST(Treffer, aScoreAtItsLimitStaysThereAndNeverTurnsNegative)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    t.programm.module1.Punktestand = 32767;

    trefferLinks(*spiel, 0);

    EXPECT_EQ(t.programm.module1.Punktestand, 32767);
    EXPECT_EQ(spiel->Punkteanzeige->Caption(), "Punkte:32767");
    EXPECT_EQ(t.klaenge, std::vector<std::string>{"laser.wav"});
}

TEST(Treffer, aShotCarriedSidewaysInFlightHitsWhereItNowStands)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    toolkit::Image* feind = spiel->TieFighter[1];
    feind->setLeft(2000);
    feind->setTop(7000);
    spiel->KeyDown(32, 0);
    spiel->Schiesser_Timer();
    spiel->Schiesser_Timer();
    ASSERT_EQ(feind->Top(), 7000.0f);

    for (int i = 0; i < 10; ++i)
        spiel->KeyDown(37, 0);
    spiel->Schiesser_Timer();

    EXPECT_EQ(feind->Top(), -1350.0f);
    EXPECT_EQ(t.programm.module1.Punktestand, 1);
}
