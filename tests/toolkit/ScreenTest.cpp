/*
 * Checks a screen's life cycle. Closing stops its timers and emits geschlossen once, and closed
 * screens are then deleted. Load runs before the window is shown maximised, sizes convert at 15
 * twips per pixel, and key presses reach KeyDown as virtual key codes. Modal screens block the
 * screen beneath them and return in nested order. Horchscreen records the calls to Load and
 * KeyDown, and each callback given to imModalenScreen receives the modal screen and closes it, so
 * that oeffnenModal returns.
 */
#include "toolkit/Screen.h"

#include "support/Testprogramm.h"
#include "toolkit/Testscreen.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Notes what reaches the screen's handlers.
class Horchscreen : public Testscreen {
public:
    // Records whether the window was already visible when Load ran. It starts true, so a Load that
    // never runs cannot pass as "not visible".
    void Load() override { sichtbarBeimLaden = isVisible(); ++geladen; }
    // Keeps every code and shift pair in the order it arrived, for comparison.
    void KeyDown(std::int16_t code, std::int16_t shift) override { tasten.emplace_back(code, shift); }

    int geladen = 0;
    bool sichtbarBeimLaden = true;
    std::vector<std::pair<std::int16_t, std::int16_t>> tasten;
};

struct Schliessweg {
    const char* name;
    std::function<void(toolkit::Screen&)> schliessen;
};

// Closing from code and through the window system must both stop the timers and signal exactly
// once.
const Schliessweg kSchliesswege[] = {
    {"close()", [](toolkit::Screen& s) { s.close(); }},
    {"the window's close control", [](toolkit::Screen& s) { s.windowHandle()->close(); }},
};

} // namespace

TEST(Screen, closingStopsItsTimersAndSaysSoOnce)
{
    for (const Schliessweg& weg : kSchliesswege) {
        SCOPED_TRACE(weg.name);
        Testprogramm t;
        auto* screen = toolkit::oeffnen<Testscreen>();
        toolkit::Timer* an = screen->timer(QStringLiteral("An"), 10, true, [] {});
        toolkit::Timer* aus = screen->timer(QStringLiteral("Aus"), 10, false, [] {});
        QSignalSpy geschlossen(screen, &toolkit::Screen::geschlossen);

        weg.schliessen(*screen);

        // The enabled timer and the disabled one must both read as disabled after closing.
        EXPECT_FALSE(an->Enabled());
        EXPECT_FALSE(aus->Enabled());
        EXPECT_EQ(geschlossen.count(), 1);
        EXPECT_TRUE(offeneScreens().empty());
    }
}

TEST(Screen, aClosedScreenIsDiscarded)
{
    Testprogramm t;
    QPointer<toolkit::Screen> screen = toolkit::oeffnen<Testscreen>();
    screen->close();
    // Deletion happens only here; the QPointer becomes null once the screen is destroyed.
    geschlosseneLoeschen();
    EXPECT_TRUE(screen.isNull());
}

TEST(Screen, opensMaximisedAfterItsLoadHasRun)
{
    Testprogramm t;
    auto* screen = toolkit::oeffnen<Horchscreen>();
    EXPECT_EQ(screen->geladen, 1);
    // Load runs exactly once, while the screen is not yet visible.
    EXPECT_FALSE(screen->sichtbarBeimLaden);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isMaximized());
}

TEST(Screen, innerWidthInTwipsIsFifteenTimesThePixels)
{
    Testprogramm t;
    auto* restored = new Testscreen;
    // Restored, the inner area is 4680 x 3195 twips.
    EXPECT_EQ(restored->ScaleWidth(), 4680.0f);
    // 312 x 213 pixels times 15 gives 4680 x 3195 twips; after the resize, 101 * 15 = 1515.
    EXPECT_EQ(restored->size(), QSize(312, 213));
    restored->resize(101, 50);
    EXPECT_EQ(restored->ScaleWidth(), 1515.0f);

    auto* maximised = toolkit::oeffnen<Testscreen>();
    EXPECT_EQ(maximised->ScaleWidth(), 1280 * 15.0f);
}

TEST(Screen, keyDownGetsTheVirtualKeyCodeAndTheShiftKeys)
{
    Testprogramm t;
    auto* screen = toolkit::oeffnen<Horchscreen>();
    QKeyEvent links(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QKeyEvent leertaste(QEvent::KeyPress, Qt::Key_Space, Qt::ShiftModifier | Qt::AltModifier);
    QApplication::sendEvent(screen, &links);
    QApplication::sendEvent(screen, &leertaste);
    using Taste = std::pair<std::int16_t, std::int16_t>;
    // Left is virtual key 37. Space is 32, with shift 5: the Shift bit 1 plus the Alt bit 4.
    EXPECT_EQ(screen->tasten, (std::vector<Taste>{{37, 0}, {32, 5}}));
}

TEST(Screen, aModalOpenWaitsUntilTheScreenHasClosedAndMeanwhileTheScreenBeneathTakesNoInput)
{
    Testprogramm t;
    auto* darunter = toolkit::oeffnen<Horchscreen>();
    int klicks = 0;
    toolkit::Label* knopf = darunter->label({"Knopf", "Nochmal", 24, toolkit::kWeiss, {1500, 1500, 1500, 750}});
    knopf->show();
    knopf->Click = [&] { ++klicks; };
    bool warOffen = false;
    imModalenScreen([&](toolkit::Screen& modal) {
        warOffen = true;
        EXPECT_TRUE(modal.isMaximized());
        EXPECT_TRUE(darunter->isVisible());
        // While the modal screen is open, both the click on the button and the Left key sent to
        // the screen beneath must be dropped.
        klickeImFenster(*darunter, "Knopf");
        QTest::keyClick(darunter->windowHandle(), Qt::Key_Left);
        EXPECT_EQ(klicks, 0);
        EXPECT_TRUE(darunter->tasten.empty());
        modal.close();
    });
    toolkit::oeffnenModal<Testscreen>();
    EXPECT_TRUE(warOffen);
    // Once the modal screen has closed, only the screen beneath it is still open.
    EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Testscreen"});

    // Unblocked again, the same click and key now reach Click and KeyDown once each.
    klickeImFenster(*darunter, "Knopf");
    QTest::keyClick(darunter->windowHandle(), Qt::Key_Left);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(darunter->tasten.size(), 1u);
}

TEST(Screen, modalScreensNestAndCloseInReverseOrder)
{
    Testprogramm t;
    std::vector<std::string> ablauf;
    imModalenScreen([&](toolkit::Screen& aussen) {
        imModalenScreen([&](toolkit::Screen& innen) {
            EXPECT_NE(&innen, &aussen);
            ablauf.push_back("inner open");
            innen.close();
        });
        toolkit::oeffnenModal<Testscreen>();
        ablauf.push_back("inner returned");
        aussen.close();
    });
    toolkit::oeffnenModal<Testscreen>();
    ablauf.push_back("outer returned");
    // The inner call returns before the outer callback goes on, and the outer call returns last.
    EXPECT_EQ(ablauf, (std::vector<std::string>{"inner open", "inner returned", "outer returned"}));
}
