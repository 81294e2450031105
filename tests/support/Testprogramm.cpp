/*
 * Builds each test's program run in a temporary folder stocked with the game's picture and sound
 * files. It also supplies the helpers that act as a player would: clicks sent straight to a
 * control or through its window, keys sent to the window with the focus, and a step queued to act
 * on a modal screen. The destructor deletes every top-level widget, so no screen outlives its
 * test.
 */
#include "support/Testprogramm.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>


namespace fs = std::filesystem;

namespace {

fs::path mitBildernUndKlaengen(const QTemporaryDir& temp)
{
    const fs::path ordner = temp.path().toStdString();
    for (const auto& eintrag : fs::directory_iterator(MORVEDAN_ASSET_DIR)) {
        const std::string endung = eintrag.path().extension().string();
        // Only these four extensions are copied, so the fresh folder starts with no highscore.dat.
        if (endung == ".bmp" || endung == ".ico" || endung == ".jpg" || endung == ".wav")
            fs::copy_file(eintrag.path(), ordner / eintrag.path().filename());
    }
    return ordner;
}

} // namespace

// temp_ is declared before ordner_ and ordner_ before programm, so each exists when the next is
// built from it; klaenge is declared first, so the sound callback always has somewhere to record
// file names.
Testprogramm::Testprogramm()
    : ordner_(mitBildernUndKlaengen(temp_))
    , programm(ordner_, [this](const fs::path& datei) { klaenge.push_back(datei.filename().string()); })
{
}

Testprogramm::~Testprogramm()
{
    // Deletes every top-level widget, screen or not, while the QApplication lives on for the next
    // test.
    for (QWidget* w : QApplication::topLevelWidgets())
        delete w;
}

std::vector<std::string> offeneScreens()
{
    std::vector<std::string> namen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<toolkit::Screen*>(w) && w->isVisible())
            namen.push_back(w->objectName().toStdString());
    return namen;
}

void imModalenScreen(std::function<void(toolkit::Screen&)> schritt)
{
    // A zero-delay timer fires at the next turn of the event loop, which is the modal screen's own
    // wait, so the step finds the modal widget already active.
    QTimer::singleShot(0, [schritt = std::move(schritt)] {
        auto* screen = qobject_cast<toolkit::Screen*>(QApplication::activeModalWidget());
        if (!screen) {
            ADD_FAILURE() << "no modal screen is open";
            // Closing the screen just opened ends the wait instead of hanging the test.
            if (auto* offen = qobject_cast<toolkit::Screen*>(QApplication::activeWindow()))
                offen->close();
            return;
        }
        schritt(*screen);
    });
}

void klicke(toolkit::Screen& screen, const char* control)
{
    auto* ziel = screen.findChild<QWidget*>(QString::fromUtf8(control));
    ASSERT_NE(ziel, nullptr) << control;
    QTest::mouseClick(ziel, Qt::LeftButton, Qt::NoModifier, ziel->rect().center());
}

void klickeImFenster(toolkit::Screen& screen, const char* control)
{
    auto* ziel = screen.findChild<QWidget*>(QString::fromUtf8(control));
    ASSERT_NE(ziel, nullptr) << control;
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      ziel->mapTo(&screen, ziel->rect().center()));
}

void druecke(Qt::Key taste, Qt::KeyboardModifiers modifiers)
{
    QWindow* fenster = QGuiApplication::focusWindow();
    ASSERT_NE(fenster, nullptr) << "no window has the keyboard focus";
    QTest::keyClick(fenster, taste, modifiers);
}

void tippe(const std::string& text)
{
    // Each character is its own key click sent to whichever window has the focus at that moment.
    for (char c : text) {
        QWindow* fenster = QGuiApplication::focusWindow();
        ASSERT_NE(fenster, nullptr) << "no window has the keyboard focus";
        QTest::keyClick(fenster, c);
    }
}

void geschlosseneLoeschen()
{
    // Deletes at once the widgets that deleteLater queued, without running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
