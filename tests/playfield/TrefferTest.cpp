/*
 * Checks what a hit does: the shot parks and hides, and the struck enemy jumps to just above the
 * top edge at a left drawn from a number generator. The score also rises by one and laser.wav
 * plays. Of two enemies over the shot only the lower index is hit, and a hidden enemy is skipped.
 * Other tests pin down the left formula with injected draws and show that only hits draw. They
 * also show that each game draws the same sequence from the default generator and that the score
 * stops at its 16-bit limit.
 */
#include "Spielhilfen.h"
#include "support/Testprogramm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Puts the enemy right over the parked shot, so the first tick hits it.
void ueberDenSchuss(toolkit::Image& feind)
{
    // The first tick moves the shot by step 0, so it is still at 8235 when the enemy is tested.
    feind.setLeft(4800);
    feind.setTop(8000);
}

// Fires with the enemy over the shot and returns where the hit sent it.
float trefferLinks(Hauptspiel& spiel, int index)
{
    ueberDenSchuss(*spiel.TieFighter[index]);
    spiel.KeyDown(32, 0);
    spiel.Schiesser_Timer();
    // Read after the tick that hit, so this is the drawn left.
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

    // Only enemy 3 is hit and goes to minus its height, while enemy 5 keeps its place.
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
    // Top 3000 puts enemy 10 in the shot's path partway up, so the hit comes before tick 24, the
    // tick that would otherwise park the shot.
    spiel->TieFighter[10]->setTop(3000);
    spiel->KeyDown(32, 0);

    int ticks = 0;
    while (spiel->Schiesser->Enabled() && ticks < 24) {
        spiel->Schiesser_Timer();
        ++ticks;
    }

    EXPECT_LT(ticks, 24);
    // Minus enemy 10's height of 1260.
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
    // Enemy 8 has the lower index and would be hit if it were visible.
    spiel->TieFighter[8]->hide();

    trefferLinks(*spiel, 9);

    EXPECT_EQ(spiel->TieFighter[8]->Top(), 8000.0f);
    EXPECT_EQ(spiel->TieFighter[9]->Top(), -2145.0f);
}

namespace {

// The enemies are 2250 twips wide in every look; the new left is the draw
// times what is left of the inner width beside the enemy, rounded down.
// The test screen is 1280 pixels, 19200 twips, wide: 16950 twips of room.
constexpr float kInnenbreite = 19200;

// One injected draw r and the left it must give, floor(r * 16950).
struct Ziehung {
    const char* name;
    float r;
    float neuesLinks;
};

// 0.75 gives 12712.5, which is rounded down to 12712, not up. The largest float below 1 gives
// 16949.999, so the left never reaches 16950.
const Ziehung kZiehungen[] = {
    {"zero", 0.0f, 0},
    {"half", 0.5f, 8475},
    {"fractionAboveAHalf", 0.123f, 2084},       // 2084.85
    {"exactlyHalfwayBetweenTwo", 0.75f, 12712}, // 12712.5
    {"largestDrawJustBelowOne", 1.0f - 1.0f / (1 << 24), 16949}, // 16949.999
};

struct Aussehen {
    const char* name;
    int index;
    float hoehe;
};

// Each listed enemy has its own height, and a hit sets its top to minus that height.
const Aussehen kAussehen[] = {
    {"enemy0Height1350", 0, 1350},
    {"enemy3Height2145", 3, 2145},
    {"enemy10Height1260", 10, 1260},
    {"enemy15Height1755", 15, 1755},
};

void PrintTo(const Ziehung& z, std::ostream* os)
{
    *os << z.name << " (r " << z.r << ", left " << z.neuesLinks << ")";
}

void PrintTo(const Aussehen& a, std::ostream* os)
{
    *os << "enemy " << a.index << " of height " << a.hoehe;
}

class TrefferMitZiehung : public testing::TestWithParam<std::tuple<Ziehung, Aussehen>> {};

} // namespace

TEST_P(TrefferMitZiehung, sendsTheEnemyJustAboveTheTopEdgeAtTheDrawnPlace)
{
    const auto& [ziehung, aussehen] = GetParam();
    Testprogramm t;
    // The generator returns r for every draw.
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm, [r = ziehung.r] { return r; });
    ASSERT_EQ(spiel->ScaleWidth(), kInnenbreite);
    feindeWegschieben(*spiel);

    const float links = trefferLinks(*spiel, aussehen.index);

    EXPECT_EQ(spiel->TieFighter[aussehen.index]->Top(), -aussehen.hoehe);
    EXPECT_EQ(links, ziehung.neuesLinks);
}

// Every draw is tried with every enemy, 5 x 4 = 20 cases, each named draw_enemy.
INSTANTIATE_TEST_SUITE_P(Treffer, TrefferMitZiehung, testing::Combine(testing::ValuesIn(kZiehungen),
                                                                      testing::ValuesIn(kAussehen)),
                         [](const testing::TestParamInfo<TrefferMitZiehung::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_"
                                 + std::get<1>(info.param).name;
                         });

TEST(Treffer, eachHitDrawsTheNextNumberAndNothingElseDraws)
{
    Testprogramm t;
    const std::vector<float> ziehungen = {0.5f, 0.123f, 0.75f};
    std::size_t gezogen = 0;
    // at() throws once more than three numbers are drawn, which fails the test.
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm, [&] { return ziehungen.at(gezogen++); });
    feindeWegschieben(*spiel);
    // Falling ticks, countdown ticks, a whole flight without a hit and a key press come first, and
    // none of them may draw.
    for (int tick = 0; tick < 20; ++tick)
        spiel->TieFighterFaller_Timer();
    for (int sekunde = 0; sekunde < 5; ++sekunde)
        spiel->Zeittimer_Timer();
    spiel->KeyDown(32, 0);
    while (spiel->Schiesser->Enabled())
        spiel->Schiesser_Timer();
    spiel->KeyDown(37, 0);
    ASSERT_EQ(gezogen, 0u);

    std::vector<float> links;
    for (int index : {2, 7, 11})
        links.push_back(trefferLinks(*spiel, index));

    // Hits on enemies 2, 7 and 11 use 0.5, 0.123 and 0.75 in that order, giving 8475, 2084 and
    // 12712.
    EXPECT_EQ(links, (std::vector<float>{8475, 2084, 12712}));
    EXPECT_EQ(gezogen, 3u);
}

TEST(Treffer, theNthHitOfEveryGameLandsItsEnemyAtTheSameLeft)
{
    // Each call builds a fresh Testprogramm and play field with the default generator.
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
    // The lefts differ within a game, so the equal sequences are not one constant left.
    EXPECT_NE(erstesSpiel[0], erstesSpiel[1]);
}

TEST(Treffer, aScoreAtItsLimitStaysThereAndNeverTurnsNegative)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    // 32767 is the largest value a 16-bit signed score can hold.
    t.programm.module1.Punktestand = 32767;

    trefferLinks(*spiel, 0);

    // The hit still plays laser.wav, but the score does not wrap to a negative value.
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
    // Enemy 1 spans 2000 to 4250 across, left of the shot at 4792.5, so the first two ticks miss
    // it.
    feind->setTop(7000);
    spiel->KeyDown(32, 0);
    spiel->Schiesser_Timer();
    spiel->Schiesser_Timer();
    ASSERT_EQ(feind->Top(), 7000.0f);

    // Ten lefts carry the flying shot 1000 twips, to 3792.5, inside the enemy's span. The next
    // tick moves it up by 60, to 8145, within the enemy's 7000 to 8350.
    for (int i = 0; i < 10; ++i)
        spiel->KeyDown(37, 0);
    spiel->Schiesser_Timer();

    EXPECT_EQ(feind->Top(), -1350.0f);
    EXPECT_EQ(t.programm.module1.Punktestand, 1);
}
