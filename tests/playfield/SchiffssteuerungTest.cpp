/*
 * Drives the ship with key codes sent straight to KeyDown and with real key events through Qt. It
 * checks that the parked shot follows the ship and that only Space starts a flight. A second group
 * opens the loss or win screen and uses an event filter to count which key presses reach that
 * modal screen, checking that none of them moves the ship. The remaining tests cover keys after
 * the win screen closes and how Space and the arrows act on a shot already in flight.
 */
#include "Spielhilfen.h"
#include "support/Testprogramm.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// A key as KeyDown receives it: a key code and a shift state.
struct Taste {
    std::int16_t code;
    std::int16_t shift;
};

// Builds n copies of one key; for example, mal(60, kLinks) gives sixty left presses.
std::vector<Taste> mal(int n, Taste taste)
{
    return std::vector<Taste>(n, taste);
}

// erst is taken by value, so the caller's vector is left as it was and the joined copy is
// returned.
std::vector<Taste> danach(std::vector<Taste> erst, const std::vector<Taste>& dann)
{
    erst.insert(erst.end(), dann.begin(), dann.end());
    return erst;
}

constexpr Taste kLinks{37, 0};
constexpr Taste kRechts{39, 0};

struct Tastenfall {
    const char* name;
    std::vector<Taste> tasten;
    float schiffLinks;
    float schussLinks;
};

// Each arrow moves ship and shot by 100 twips, so sixty lefts take the ship from 4800 to -1200
// with no stop at the edge. Shift makes no difference, other keys move nothing, and the shot stays
// 7.5 left of the ship throughout.
const Tastenfall kTastenfaelle[] = {
    {"left", {kLinks}, 4700, 4692.5f},
    {"right", {kRechts}, 4900, 4892.5f},
    {"sixtyLeftsLeaveTheScreen", mal(60, kLinks), -1200, -1207.5f},
    {"sixtyLeftsAndSixtyRightsComeBack", danach(mal(60, kLinks), mal(60, kRechts)), 4800, 4792.5f},
    {"shiftedLeft", {{37, 1}}, 4700, 4692.5f},
    {"shiftedRight", {{39, 1}}, 4900, 4892.5f},
    {"enter", {{13, 0}}, 4800, 4792.5f},
    {"escape", {{27, 0}}, 4800, 4792.5f},
    {"upAndDown", {{38, 0}, {40, 0}}, 4800, 4792.5f},
    {"letterA", {{65, 0}}, 4800, 4792.5f},
};

void PrintTo(const Tastenfall& f, std::ostream* os)
{
    *os << f.name << " (" << f.tasten.size() << " keys)";
}

class Tastenfolge : public testing::TestWithParam<Tastenfall> {};

} // namespace

TEST_P(Tastenfolge, movesShipAndParkedShotTogether)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    // Keys go straight to KeyDown, bypassing Qt's event delivery.
    for (const Taste& taste : GetParam().tasten)
        spiel->KeyDown(taste.code, taste.shift);

    EXPECT_EQ(spiel->XFighter->Left(), GetParam().schiffLinks);
    EXPECT_EQ(spiel->Schuss->Left(), GetParam().schussLinks);
    EXPECT_EQ(spiel->XFighter->Top(), 9000.0f);
    EXPECT_EQ(spiel->Schuss->Top(), 8235.0f);
    // No case presses Space, so the shot timer must still be off.
    EXPECT_FALSE(spiel->Schiesser->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Schiffssteuerung, Tastenfolge, testing::ValuesIn(kTastenfaelle),
                         [](const testing::TestParamInfo<Tastenfall>& info) { return info.param.name; });

TEST(Schiffssteuerung, keysFromTheKeyboardReachThePlayField)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    // Moves every enemy far to the right so the flight that Space starts meets none of them.
    feindeWegschieben(*spiel);

    druecke(Qt::Key_Left);
    EXPECT_EQ(spiel->XFighter->Left(), 4700.0f);
    // Shift plus right, then a plain right, take the ship from 4700 to 4900.
    druecke(Qt::Key_Right, Qt::ShiftModifier);
    druecke(Qt::Key_Right);
    EXPECT_EQ(spiel->XFighter->Left(), 4900.0f);
    EXPECT_EQ(spiel->Schuss->Left(), 4892.5f);
    druecke(Qt::Key_Space);
    EXPECT_TRUE(spiel->Schiesser->Enabled());
}

namespace {

// Counts the key presses that reach a screen.
class Tastenzaehler : public QObject {
public:
    int tasten = 0;

protected:
    // Returns false so each key press still goes on to the screen; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++tasten;
        return false;
    }
};

struct Ergebnisfall {
    const char* name;
    std::function<void(Hauptspiel&)> entscheiden; // opens the result screen
    const char* screen;
    const char* schliessen; // the label that closes it
};

void PrintTo(const Ergebnisfall& f, std::ostream* os)
{
    *os << f.name;
}

// For a loss, an enemy set to top 8875 plus one falling tick opens Gameover. For a win, the
// countdown runs to its last second and one more tick opens Gewonnen.
const Ergebnisfall kErgebnisse[] = {
    {"loss",
     [](Hauptspiel& spiel) {
         spiel.TieFighter[0]->setTop(8875);
         spiel.TieFighterFaller_Timer();
     },
     "Gameover", "Label2"},
    {"win",
     [](Hauptspiel& spiel) {
         zeitLaufenLassenBisVorDemSieg(spiel);
         spiel.Zeittimer_Timer();
     },
     "Gewonnen", "Label1"},
};

class TastenUnterDemErgebnis : public testing::TestWithParam<Ergebnisfall> {};

} // namespace

TEST_P(TastenUnterDemErgebnis, goToTheResultScreenAndNotToThePlayField)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    Tastenzaehler zaehler;
    bool ergebnisGesehen = false;
    // The handler is registered before the result is decided because the result screen opens
    // during that decision.
    imModalenScreen([&](toolkit::Screen& s) {
        ergebnisGesehen = true;
        EXPECT_EQ(s.objectName(), GetParam().screen);
        s.installEventFilter(&zaehler);
        druecke(Qt::Key_Left);
        druecke(Qt::Key_Space);
        // A key aimed at the play field's own window is held back as well.
        QTest::keyClick(spiel->windowHandle(), Qt::Key_Right);
        // Only the two presses sent by druecke reach the result screen, and the ship, the shot and
        // the shot timer show none of the three keys.
        EXPECT_EQ(zaehler.tasten, 2);
        EXPECT_EQ(spiel->XFighter->Left(), 4800.0f);
        EXPECT_EQ(spiel->Schuss->Left(), 4792.5f);
        EXPECT_FALSE(spiel->Schiesser->Enabled());
        s.removeEventFilter(&zaehler);
        klicke(s, GetParam().schliessen);
    });

    GetParam().entscheiden(*spiel);

    // Fails if the result screen never opened, since the checks inside the handler would then
    // never have run.
    EXPECT_TRUE(ergebnisGesehen);
}

INSTANTIATE_TEST_SUITE_P(Schiffssteuerung, TastenUnterDemErgebnis, testing::ValuesIn(kErgebnisse),
                         [](const testing::TestParamInfo<Ergebnisfall>& info) { return info.param.name; });

TEST(Schiffssteuerung, afterTheWinScreenHasClosedTheKeysReachThePlayFieldAgain)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    // The handler has to be in place before the deciding countdown tick; it closes the win screen
    // at once with Label1.
    imModalenScreen([](toolkit::Screen& s) { klicke(s, "Label1"); });
    zeitLaufenLassenBisVorDemSieg(*spiel);
    spiel->Zeittimer_Timer();
    // The window manager hands the keyboard back to the window beneath.
    spiel->activateWindow();

    druecke(Qt::Key_Left);

    EXPECT_EQ(spiel->XFighter->Left(), 4700.0f);
}

TEST(Schiffssteuerung, spaceShowsTheParkedShotOnTheShipWhereverItIsAndStartsTheFlight)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    // Fires with the enemies away and lets the flight run until the timer switches itself off,
    // leaving the shot parked and hidden.
    spiel->KeyDown(32, 0);
    while (spiel->Schiesser->Enabled())
        spiel->Schiesser_Timer();
    ASSERT_FALSE(spiel->Schuss->Visible());
    for (int i = 0; i < 3; ++i)
        spiel->KeyDown(37, 0);

    spiel->KeyDown(32, 0);

    EXPECT_TRUE(spiel->Schiesser->Enabled());
    EXPECT_TRUE(spiel->Schuss->Visible());
    // Three lefts put the ship at 4500, so the shot reappears at 4492.5, on the ship's new place
    // rather than where it parked.
    EXPECT_EQ(spiel->Schuss->Left(), 4492.5f);
    EXPECT_EQ(spiel->Schuss->Top(), 8235.0f);
}

TEST(Schiffssteuerung, anArrowCarriesTheFlyingShotSidewaysAndSpaceChangesNothing)
{
    Testprogramm t;
    auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
    feindeWegschieben(*spiel);
    spiel->KeyDown(32, 0);
    spiel->Schiesser_Timer();
    spiel->Schiesser_Timer();
    // Tick 1 moves the shot by step 0 and tick 2 by 30, so 8235 - 30 = 8205, and the step now
    // stands at 60.
    ASSERT_EQ(spiel->Schuss->Top(), 8205.0f);

    spiel->KeyDown(37, 0);
    spiel->KeyDown(32, 0);

    // Left carries the flying shot 100 twips along with the ship, and the second Space neither
    // restarts the flight nor resets the step.
    EXPECT_EQ(spiel->Schuss->Left(), 4692.5f);
    EXPECT_EQ(spiel->Schuss->Top(), 8205.0f);
    EXPECT_EQ(spiel->XFighter->Left(), 4700.0f);
    EXPECT_EQ(spiel->Schussgeschwindigkeit, 60);
    EXPECT_TRUE(spiel->Schiesser->Enabled());
    EXPECT_TRUE(spiel->Schuss->Visible());
}
