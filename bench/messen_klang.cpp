// Measures what the sound costs the play field: the shot ticks on a shown
// play field, 10 ms apart, with the real sound layer behind the hits. The
// first hit's tick is the one that may meet the sound module still loading
// (with --kalt it loads at that very hit, as when a player hits before the
// start screen's first picture had time to load it).
//
//   messen_klang [--kalt] [--treffer N]
//   messen_klang --start
//
// Prints one line of key=value pairs: the duration of the first hit's tick
// and of the later hits' ticks, of the ticks without a hit, and the longest
// gap between two ticks in the second after the first hit against the
// longest elsewhere (a stall that a player could see). With --start it opens
// the start screen as the program does and counts the mappings of Qt
// Multimedia in the process when the first picture is painted and 2 s later.
#include "Median.h"
#include "Fenster.h"
#include "Programmordner.h"

#include "app/Programm.h"
#include "playfield/Hauptspiel.h"
#include "screens/Startseite.h"
#include "toolkit/WaveSound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kTickMs = 10;
constexpr int kVorlaufMs = 1500;    // the sound output opens meanwhile
constexpr int kPauseTicks = 30;     // between a hit and the next shot
constexpr float kAbstandUeberSchuss = 3000; // the target waits this far above the shot
constexpr float kWeitWeg = -30000;  // the other enemies wait up here
constexpr double kNachDemErstenMs = 1000;
constexpr int kNachStartMs = 2000;

struct Optionen {
    bool kalt = false;
    bool start = false;
    int treffer = 20;
};

Optionen lesen(int argc, char* argv[])
{
    Optionen o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--kalt"))
            o.kalt = true;
        else if (!std::strcmp(argv[i], "--start"))
            o.start = true;
        else if (!std::strcmp(argv[i], "--treffer") && i + 1 < argc)
            o.treffer = std::max(2, std::atoi(argv[++i]));
    }
    return o;
}

void warte(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

int multimediaAbbildungen()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    return int(maps.readAll().count("libQt6Multimedia"));
}

// Counts the mappings when the screen's first paint event arrives.
class ErstesBild : public QObject {
public:
    int abbildungen = -1;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && abbildungen < 0)
            abbildungen = multimediaAbbildungen();
        return false;
    }
};

void startMessen(Programm& programm, toolkit::WaveSound& sound)
{
    ErstesBild erstesBild;
    auto* start = toolkit::oeffnen<Startseite>(programm);
    start->installEventFilter(&erstesBild);
    toolkit::NachDemErstenBild(*start, sound);
    warte(kNachStartMs);
    std::printf("multimedia_beim_ersten_bild=%d multimedia_nach_%d_ms=%d\n", erstesBild.abbildungen, kNachStartMs,
                multimediaAbbildungen());
    delete start;
}

// Drives the shot itself, tick by tick, with the play field's own timers off.
class Schiessstand {
public:
    Schiessstand(Hauptspiel& spiel, const std::int16_t& punktestand, int treffer)
        : spiel_(spiel), punktestand_(punktestand), treffer_(treffer)
    {
        spiel_.TieFighterFaller->setEnabled(false);
        spiel_.Zeittimer->setEnabled(false);
        for (toolkit::Image* feind : spiel_.TieFighter)
            feind->setTop(kWeitWeg);
        takt_.setTimerType(Qt::PreciseTimer);
        takt_.setInterval(kTickMs);
        QObject::connect(&takt_, &QTimer::timeout, [this] { tick(); });
    }

    void Laufen()
    {
        uhr_.start();
        takt_.start();
        while (gezaehlt_ < treffer_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        takt_.stop();
    }

    void Ausgeben(bool kalt) const
    {
        std::vector<double> spaetere(trefferUs_.begin() + 1, trefferUs_.end());
        double lueckeNach = 0;
        double lueckeSonst = 0;
        for (const auto& [zeit, luecke] : luecken_) {
            const bool nachDemErsten = zeit >= ersterTrefferMs_ && zeit < ersterTrefferMs_ + kNachDemErstenMs;
            (nachDemErsten ? lueckeNach : lueckeSonst) = std::max(nachDemErsten ? lueckeNach : lueckeSonst, luecke);
        }
        std::printf("modul=%s treffer=%d erster_treffer_tick_us=%.0f spaetere_treffer_tick_us_median=%.0f "
                    "spaetere_treffer_tick_us_max=%.0f tick_ohne_treffer_us_median=%.0f "
                    "luecke_nach_erstem_treffer_ms=%.1f luecke_sonst_ms=%.1f\n",
                    kalt ? "beim_ersten_treffer" : "nach_dem_ersten_bild", int(trefferUs_.size()), trefferUs_.front(),
                    median(spaetere), *std::max_element(spaetere.begin(), spaetere.end()), median(ohneTrefferUs_),
                    lueckeNach, lueckeSonst);
    }

private:
    void tick()
    {
        const double jetzt = double(uhr_.nsecsElapsed()) / 1e6;
        if (letzterMs_ > 0)
            luecken_.emplace_back(jetzt, jetzt - letzterMs_);
        letzterMs_ = jetzt;
        if (!spiel_.Schiesser->Enabled()) {
            if (++pause_ >= kPauseTicks)
                feuern();
            return;
        }
        const std::int16_t punkte = punktestand_;
        QElapsedTimer dauer;
        dauer.start();
        spiel_.Schiesser_Timer();
        const double us = double(dauer.nsecsElapsed()) / 1e3;
        spiel_.Schiesser->setEnabled(false);
        if (punktestand_ != punkte) {
            if (trefferUs_.empty())
                ersterTrefferMs_ = jetzt;
            trefferUs_.push_back(us);
            ++gezaehlt_;
            imFlug_ = false;
        } else {
            ohneTrefferUs_.push_back(us);
        }
        if (imFlug_)
            spiel_.Schiesser->setEnabled(true);
    }

    // The target straight above the shot; the game's own Space starts it.
    void feuern()
    {
        pause_ = 0;
        toolkit::Image& ziel = *spiel_.TieFighter[0];
        ziel.setLeft(spiel_.Schuss->Left());
        ziel.setTop(spiel_.Schuss->Top() - kAbstandUeberSchuss);
        spiel_.KeyDown(32, 0);
        imFlug_ = true;
    }

    Hauptspiel& spiel_;
    const std::int16_t& punktestand_;
    int treffer_;
    int gezaehlt_ = 0;
    int pause_ = 0;
    bool imFlug_ = false;
    QTimer takt_;
    QElapsedTimer uhr_;
    double letzterMs_ = 0;
    double ersterTrefferMs_ = 0;
    std::vector<double> trefferUs_;
    std::vector<double> ohneTrefferUs_;
    std::vector<std::pair<double, double>> luecken_; // (time, gap since the tick before) in ms
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const Optionen optionen = lesen(argc, argv);
    const Programmordner ordner;
    toolkit::WaveSound sound(MORVEDAN_MODULORDNER);
    Programm programm(ordner.Pfad(), [&sound](const std::filesystem::path& datei) { sound.sndPlaySound(datei); });
    if (optionen.start) {
        startMessen(programm, sound);
        return 0;
    }
    auto* spiel = new Hauptspiel(programm);
    spiel->Zeigen();
    warteAufFenster(spiel);
    if (!optionen.kalt)
        sound.Vorbereiten();
    Schiessstand stand(*spiel, programm.module1.Punktestand, optionen.treffer);
    warte(kVorlaufMs);
    stand.Laufen();
    stand.Ausgeben(optionen.kalt);
    delete spiel;
    return 0;
}
