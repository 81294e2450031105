#pragma once

#include "app/Programm.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A run of the program for one test: a fresh program folder holding the
// game's pictures and sounds, and a sound player that only notes the files.
// Whatever screens the test leaves open are discarded at the end.
class Testprogramm {
public:
    Testprogramm();
    ~Testprogramm();
    Testprogramm(const Testprogramm&) = delete;
    Testprogramm& operator=(const Testprogramm&) = delete;

    const std::filesystem::path& ordner() const { return ordner_; }
    std::filesystem::path highscoreDatei() const { return ordner_ / "highscore.dat"; }

    std::vector<std::string> klaenge; // the wave files played, by name, in order

private:
    QTemporaryDir temp_;
    std::filesystem::path ordner_;

public:
    Programm programm;
};

// The names of the screens now shown, in no particular order.
std::vector<std::string> offeneScreens();

// The shown screen of that class, or nullptr.
template <class S>
S* offenerScreen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<S*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

// Runs `schritt` on the modal screen as soon as the next modal wait has
// started; this is how a test acts on a screen that a handler waits for.
void imModalenScreen(std::function<void(toolkit::Screen&)> schritt);

// A left click in the middle of the named control of the screen.
void klicke(toolkit::Screen& screen, const char* control);

// The same click as the player's mouse gives it: through the window system
// to the screen's window, which a modal screen above it may block.
void klickeImFenster(toolkit::Screen& screen, const char* control);

// Keys as the keyboard gives them: through the window system to whichever
// window has the keyboard focus, and there to its focus widget.
void druecke(Qt::Key taste, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void tippe(const std::string& text);

// Lets the event loop delete the screens that have been closed.
void geschlosseneLoeschen();
