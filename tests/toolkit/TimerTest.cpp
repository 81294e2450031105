/*
 * Checks that a screen's timers call their handler only while enabled and only once their interval
 * is due, also when one handler switches off another in the same turn. Each test makes a
 * Testscreen timer and runs the event loop one turn at a time, never waiting for real time to
 * pass.
 */
#include "toolkit/Timer.h"

#include "support/Testprogramm.h"
#include "toolkit/Testscreen.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Zero-interval timers are due at the next turn of the event loop, so one
// processEvents() shows whether a timer would tick; nothing waits.
namespace {

// In milliseconds, far longer than one turn of the event loop, so such a timer cannot be due yet.
constexpr int kEineMinute = 60000;

void eineRunde()
{
    QCoreApplication::processEvents();
}

} // namespace

TEST(Timer, anEnabledTimerCallsItsHandler)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    int ticks = 0;
    toolkit::Timer* timer = screen->timer(QStringLiteral("T"), 0, true, [&] { ++ticks; });
    eineRunde();
    EXPECT_GE(ticks, 1);
    EXPECT_TRUE(timer->Enabled());
}

TEST(Timer, aTimerIsNotDueBeforeItsInterval)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    int ticks = 0;
    screen->timer(QStringLiteral("T"), kEineMinute, true, [&] { ++ticks; });
    eineRunde();
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, aDisabledTimerNeverCallsItsHandler)
{
    struct Fall {
        const char* name;
        bool imEntwurf;
        bool ausschalten;
    };
    const Fall faelle[] = {
        {"disabled in the design", false, false},
        {"switched off after the start", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Testprogramm t;
        auto* screen = new Testscreen;
        int ticks = 0;
        // The third argument is the enabled state from the design. The second case starts enabled
        // and is switched off before any turn runs.
        toolkit::Timer* timer = screen->timer(QStringLiteral("T"), 0, f.imEntwurf, [&] { ++ticks; });
        if (f.ausschalten)
            timer->setEnabled(false);
        eineRunde();
        EXPECT_EQ(ticks, 0);
        EXPECT_FALSE(timer->Enabled());
    }
}

TEST(Timer, aTimerSwitchedOffByAnotherHandlerInTheSameTurnDoesNotTick)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    int ticks = 0;
    toolkit::Timer* zweiter = nullptr;
    // zweiter is captured by reference and set on the next line, before any turn lets this handler
    // run.
    screen->timer(QStringLiteral("Erster"), 0, true, [&] { zweiter->setEnabled(false); });
    zweiter = screen->timer(QStringLiteral("Zweiter"), 0, true, [&] { ++ticks; });
    eineRunde();
    // A second turn shows that the switched-off timer does not tick late either.
    eineRunde();
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, switchingOnAgainResumesTheTicks)
{
    Testprogramm t;
    auto* screen = new Testscreen;
    int ticks = 0;
    // The timer starts disabled, so any tick can only come from setEnabled(true).
    toolkit::Timer* timer = screen->timer(QStringLiteral("T"), 0, false, [&] { ++ticks; });
    timer->setEnabled(true);
    eineRunde();
    EXPECT_GE(ticks, 1);
}
