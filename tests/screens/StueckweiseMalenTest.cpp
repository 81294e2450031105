// Every screen, repainted piece by piece as a window repaints what changed,
// looks exactly as when it is painted whole.
#include "screens/Oeffner.h"
#include "support/Teilbild.h"
#include "support/Testprogramm.h"

#include "playfield/Hauptspiel.h"
#include "screens/Anleitung.h"
#include "screens/Gameover.h"
#include "screens/Gewonnen.h"
#include "screens/Highscore.h"
#include "screens/Startseite.h"

#include <gtest/gtest.h>

namespace {

constexpr int kStueck = 23; // not a divisor of any control's place or size

// Names one screen for the trace and says how to open it, either through oeffner or through a
// setup function.
struct Anblick {
    const char* name;
    Oeffnen oeffnen;
};

// Opens the play field and puts a shot in flight: one key press, five shooter ticks, then one tick
// each of the falling enemies and the clock, so that moved pictures and changed captions are
// painted too.
Hauptspiel* spielMitSchussUnterwegs(Programm& programm)
{
    auto* spiel = toolkit::oeffnen<Hauptspiel>(programm);
    spiel->KeyDown(32, 0);
    for (int tick = 0; tick < 5; ++tick)
        spiel->Schiesser_Timer();
    spiel->TieFighterFaller_Timer();
    spiel->Zeittimer_Timer();
    return spiel;
}

const Anblick kAnblicke[] = {
    {"start screen", oeffner<Startseite>()},
    {"instructions", oeffner<Anleitung>()},
    {"highscore list", oeffner<Highscore>()},
    {"loss screen", oeffner<Gameover>()},
    {"win screen", oeffner<Gewonnen>()},
    {"play field at the start", oeffner<Hauptspiel>()},
    {"play field, shot in flight", spielMitSchussUnterwegs},
};

} // namespace

TEST(StueckweiseMalen, everyScreenPaintedInPiecesLooksAsPaintedWhole)
{
    for (const Anblick& anblick : kAnblicke) {
        SCOPED_TRACE(anblick.name);
        Testprogramm t;
        toolkit::Screen* screen = anblick.oeffnen(t.programm);
        const QImage ganz = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The alternate squares are painted first onto the untouched colour, then the rest of the
        // screen over them, so each pixel comes from exactly one partial render; any pixel that
        // differs from the whole grab shows a control painted wrongly at the edge of a piece.
        const QRegion schwarz = schachbrett(screen->size(), kStueck);
        QImage stueckweise = nurGemalt(*screen, schwarz);
        teilweiseMalen(*screen, QRegion(screen->rect()) - schwarz, stueckweise);

        EXPECT_TRUE(gleicheBilder(stueckweise, ganz));
    }
}
