// The instructions and the highscore list open modally over the start screen.
#include "screens/Anleitung.h"
#include "screens/Highscore.h"
#include "screens/Startseite.h"

#include "playfield/Hauptspiel.h"
#include "support/Testprogramm.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One screen reachable from the start screen: the label that opens it, its object name, and its
// back label.
struct Unterseite {
    const char* knopf;  // on Startseite
    const char* screen;
    const char* zurueck; // on the opened screen
};

// On the start screen, Label1 opens the instructions and Label2 opens the list; each opened screen
// has its own back label name.
const Unterseite kUnterseiten[] = {
    {"Label1", "Anleitung", "Zurück"},
    {"Label2", "Highscore", "Label2"},
};

// A way to close the opened screen, with a name for the trace.
struct Schliessweg {
    const char* name;
    std::function<void(toolkit::Screen&, const Unterseite&)> schliessen;
};

const Schliessweg kSchliesswege[] = {
    {"back label", [](toolkit::Screen& s, const Unterseite& u) { klicke(s, u.zurueck); }},
    {"window close control", [](toolkit::Screen& s, const Unterseite&) { s.windowHandle()->close(); }},
};

// Sends the keys to the window rather than to a widget, so they pass through Qt's modal blocking
// as real typing would.
void tippeImFenster(toolkit::Screen& screen, const std::string& text)
{
    for (char c : text)
        QTest::keyClick(screen.windowHandle(), c);
}

} // namespace

TEST(ModaleScreens, openOverTheStartScreenAndLeadBackToItWithTheNameKept)
{
    // Tries every screen with every way of closing it, each in a fresh Testprogramm.
    for (const Unterseite& u : kUnterseiten) {
        for (const Schliessweg& weg : kSchliesswege) {
            SCOPED_TRACE(std::string(u.screen) + " closed by " + weg.name);
            Testprogramm t;
            auto* start = toolkit::oeffnen<Startseite>(t.programm);
            // The typed name must survive the trip to the modal screen and back.
            tippe("Ada");
            bool warOffen = false;
            imModalenScreen([&](toolkit::Screen& s) {
                warOffen = true;
                EXPECT_EQ(s.objectName(), u.screen);
                EXPECT_TRUE(s.isMaximized());
                // While it is open, the opened screen is Qt's active modal widget, and the start
                // screen stays visible beneath it.
                EXPECT_EQ(QApplication::activeModalWidget(), &s);
                EXPECT_TRUE(start->isVisible());
                weg.schliessen(s, u);
            });
            klicke(*start, u.knopf);
            EXPECT_TRUE(warOffen);
            EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Startseite"});
            EXPECT_EQ(start->Spielername->Text(), "Ada");
            // No modal widget remains after the screen has closed.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
}

TEST(ModaleScreens, theStartScreenTakesNoClicksAndNoTypingWhileOneIsOpen)
{
    for (const Unterseite& u : kUnterseiten) {
        SCOPED_TRACE(u.screen);
        Testprogramm t;
        auto* start = toolkit::oeffnen<Startseite>(t.programm);
        // The start window must be active for window key events to reach its name box; the
        // assertion below confirms this before anything else is tested.
        start->activateWindow();
        tippeImFenster(*start, "Ada");
        ASSERT_EQ(start->Spielername->Text(), "Ada") << "typing through the window must reach the box";
        imModalenScreen([&](toolkit::Screen& s) {
            // Typing, Spielstart and the opening label are all sent through the start window while
            // the modal screen is open, and none of them may change anything.
            tippeImFenster(*start, "xyz");
            klickeImFenster(*start, "Spielstart");
            klickeImFenster(*start, u.knopf);
            EXPECT_EQ(start->Spielername->Text(), "Ada");
            EXPECT_EQ(offenerScreen<Hauptspiel>(), nullptr);
            EXPECT_EQ(QApplication::activeModalWidget(), &s);
            // Closing the screen here lets the blocking click below return.
            s.close();
        });
        klicke(*start, u.knopf);
        EXPECT_EQ(offeneScreens(), std::vector<std::string>{"Startseite"});
    }
}

TEST(ModaleScreens, aClickThroughTheWindowReachesTheStartScreenWhenNothingIsOpenOverIt)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    // The same window-level click does start the game when no modal screen is open, so in the
    // blocked case it is the modal screen, not the click helper, that stops it.
    klickeImFenster(*start, "Spielstart");
    EXPECT_NE(offenerScreen<Hauptspiel>(), nullptr);
}

TEST(ModaleScreens, everyOpeningBuildsTheScreenAfresh)
{
    Testprogramm t;
    auto* start = toolkit::oeffnen<Startseite>(t.programm);
    QString textDerZweitenOeffnung;
    imModalenScreen([&](toolkit::Screen& s) {
        // Changes the first instance's text; the second opening must show the original again,
        // which shows that the screen is built anew.
        s.findChild<toolkit::Label*>(QStringLiteral("Label1"))->setCaption(QStringLiteral("verändert"));
        s.close();
    });
    klicke(*start, "Label1");
    imModalenScreen([&](toolkit::Screen& s) {
        textDerZweitenOeffnung = s.findChild<toolkit::Label*>(QStringLiteral("Label1"))->Caption();
        s.close();
    });
    klicke(*start, "Label1");
    EXPECT_TRUE(textDerZweitenOeffnung.startsWith("Du musst mit deinem X-Ding-Fighter"));
}
