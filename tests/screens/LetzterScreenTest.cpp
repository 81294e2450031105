// The program ends when its last open screen closes. The test program
// switches that off for the other tests, so each case runs in a child
// process with the program's own setting and its own event loop.
#include "playfield/Hauptspiel.h"
#include "screens/Startseite.h"

#include "support/Testprogramm.h"

#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>

namespace {

constexpr int kEventLoopZurueck = 0;
constexpr int kHaengtNoch = 3;
// Only a guard against a child that would otherwise hang: a loop that
// still runs by then has not ended on its own.
constexpr int kWaechterMs = 20000;

struct Lauf {
    const char* name;
    // Opens the screens and, once the event loop runs, closes the last one.
    std::function<void(Testprogramm&)> spielen;
};

void PrintTo(const Lauf& lauf, std::ostream* os)
{
    *os << lauf.name;
}

const Lauf kLaeufe[] = {
    {"startScreenClosedThroughItsWindow",
     [](Testprogramm& t) {
         auto* start = toolkit::oeffnen<Startseite>(t.programm);
         QTimer::singleShot(0, [start] { start->windowHandle()->close(); });
     }},
    {"playFieldClosedByNochmalAfterALoss",
     [](Testprogramm& t) {
         auto* start = toolkit::oeffnen<Startseite>(t.programm);
         klicke(*start, "Spielstart");
         Hauptspiel* spiel = offenerScreen<Hauptspiel>();
         spiel->TieFighter[0]->setTop(8875);
         QTimer::singleShot(0, [spiel] {
             imModalenScreen([](toolkit::Screen& s) { klicke(s, "Label2"); });
             spiel->TieFighterFaller_Timer();
         });
     }},
    {"playFieldClosedThroughItsWindowAfterAWin",
     [](Testprogramm& t) {
         auto* spiel = toolkit::oeffnen<Hauptspiel>(t.programm);
         QTimer::singleShot(0, [spiel] {
             imModalenScreen([](toolkit::Screen& s) { klicke(s, "Label1"); });
             while (spiel->Restzeit > 0)
                 spiel->Zeittimer_Timer();
             spiel->windowHandle()->close();
         });
     }},
};

class LetzterScreen : public testing::TestWithParam<Lauf> {};

} // namespace

TEST_P(LetzterScreen, closingItEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QApplication::setQuitOnLastWindowClosed(true);
            Testprogramm t;
            GetParam().spielen(t);
            QTimer::singleShot(kWaechterMs, [] { std::_Exit(kHaengtNoch); });
            QApplication::exec();
            std::_Exit(kEventLoopZurueck);
        },
        ::testing::ExitedWithCode(kEventLoopZurueck), "");
}

INSTANTIATE_TEST_SUITE_P(Programmende, LetzterScreen, testing::ValuesIn(kLaeufe),
                         [](const testing::TestParamInfo<Lauf>& info) { return info.param.name; });
