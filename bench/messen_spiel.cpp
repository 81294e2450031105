// Measures the play field on a real display while its shot flies without
// pause: the rates of its three timers, the area repainted per shot tick and
// the CPU share of the whole process.
//
//   messen_spiel [--sekunden N] [--ganzes-fenster] [--ohne-schuss] [--lang]
//                [--tastenstrom] [--ohne-malzaehler] [--ohne-abstieg]
//
// --ganzes-fenster repaints the whole window on every shot tick (the
// yardstick for the CPU figure); --ohne-schuss never fires (what the falling
// enemies and the countdown cost alone); --lang runs on to the countdown's
// 120th tick. Without --tastenstrom the program fires again itself as soon
// as the shot has parked; with it, Space comes only from outside (bench/
// tastenstrom), as key presses of the X server. --ohne-malzaehler leaves
// out counting the painted area, which costs CPU of its own. --ohne-abstieg
// stops the enemies' descent: what the shot costs without it, beside a
// floor that has none.
// Prints one line of key=value pairs.
#include "Fenster.h"
#include "Programmordner.h"
#include "Rechenzeit.h"

#include "app/Programm.h"
#include "playfield/Hauptspiel.h"
#include "toolkit/WaveSound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <vector>

namespace {

constexpr double kVorlaufS = 1.0;          // settle before measuring
constexpr float kZurueckAb = 8000;         // enemies below this go back up...
constexpr float kZurueckNach = -2000;      // ...to here, so no game is lost
constexpr int kLetzterZeittick = 120;
constexpr int kLeertaste = 32;

struct Optionen {
    double sekunden = 10;
    bool ganzesFenster = false;
    bool lang = false;
    bool ohneSchuss = false;
    bool tastenstrom = false;
    bool ohneMalzaehler = false;
    bool ohneAbstieg = false;
};

Optionen lesen(int argc, char* argv[])
{
    Optionen o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--ganzes-fenster"))
            o.ganzesFenster = true;
        else if (!std::strcmp(argv[i], "--ohne-schuss"))
            o.ohneSchuss = true;
        else if (!std::strcmp(argv[i], "--lang"))
            o.lang = true;
        else if (!std::strcmp(argv[i], "--tastenstrom"))
            o.tastenstrom = true;
        else if (!std::strcmp(argv[i], "--ohne-malzaehler"))
            o.ohneMalzaehler = true;
        else if (!std::strcmp(argv[i], "--ohne-abstieg"))
            o.ohneAbstieg = true;
        else if (!std::strcmp(argv[i], "--sekunden") && i + 1 < argc)
            o.sekunden = std::atof(argv[++i]);
    }
    return o;
}

qint64 flaeche(const QRegion& region)
{
    qint64 summe = 0;
    for (const QRect& r : region)
        summe += qint64(r.width()) * r.height();
    return summe;
}

// Counts what the window and its controls repaint: the sum over all paint
// events, and per shot tick the union in window coordinates.
class Malzaehler : public QObject {
public:
    Malzaehler(QWidget* fenster, bool an) : fenster_(fenster)
    {
        if (!an)
            return;
        fenster->installEventFilter(this);
        for (QWidget* kind : fenster->findChildren<QWidget*>())
            kind->installEventFilter(this);
    }

    // What has been painted since the last tick belongs to that tick.
    void Tick()
    {
        vereinigt += flaeche(dieserTick_);
        dieserTick_ = QRegion();
    }
    void Nullen()
    {
        summe = vereinigt = groessterEinzelner = 0;
        ganzeFenster = 0;
        dieserTick_ = QRegion();
    }

    qint64 summe = 0;
    qint64 vereinigt = 0;
    qint64 groessterEinzelner = 0;
    int ganzeFenster = 0;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            zaehlen(static_cast<QWidget*>(ziel), static_cast<QPaintEvent*>(e)->region());
        return false;
    }

private:
    void zaehlen(QWidget* w, const QRegion& region)
    {
        const qint64 a = flaeche(region);
        summe += a;
        groessterEinzelner = std::max(groessterEinzelner, a);
        // QRegion::contains(QRect) is true on mere overlap; this asks for all of it.
        if (w == fenster_ && (QRegion(fenster_->rect()) - region).isEmpty())
            ++ganzeFenster;
        dieserTick_ += w == fenster_ ? region : region.translated(w->mapTo(fenster_, QPoint(0, 0)));
    }

    QWidget* fenster_;
    QRegion dieserTick_;
};

// The tick times of one timer, in seconds since the play field opened.
struct Takt {
    std::vector<double> zeiten;

    // Ticks per second and the mean interval in ms within [von, bis].
    int Anzahl(double von, double bis) const
    {
        return int(std::count_if(zeiten.begin(), zeiten.end(), [&](double t) { return t >= von && t <= bis; }));
    }
    double MittlererAbstandMs(double von, double bis) const
    {
        std::vector<double> drin;
        std::copy_if(zeiten.begin(), zeiten.end(), std::back_inserter(drin),
                     [&](double t) { return t >= von && t <= bis; });
        if (drin.size() < 2)
            return 0;
        return (drin.back() - drin.front()) * 1000 / double(drin.size() - 1);
    }
    double GroessteAbweichungMs(double sollMs, double von, double bis) const
    {
        double groesste = 0;
        for (std::size_t i = 1; i < zeiten.size(); ++i)
            if (zeiten[i - 1] >= von && zeiten[i] <= bis)
                groesste = std::max(groesste, std::abs((zeiten[i] - zeiten[i - 1]) * 1000 - sollMs));
        return groesste;
    }
};

class Messung {
public:
    // The clock runs from just before the play field was built: its timers start there.
    Messung(Optionen optionen, Hauptspiel* spiel, QElapsedTimer uhr)
        : o_(optionen), spiel_(spiel), maler_(spiel, !optionen.ohneMalzaehler), uhr_(uhr)
    {
    }

    void Verbinden();
    void Ausgeben() const;
    double Jetzt() const { return double(uhr_.nsecsElapsed()) / 1e9; }

private:
    void schiesserTick();
    void neuerFlug();
    void fallerTick();
    void zeitTick();
    void beginnen();
    void enden();

    Optionen o_;
    Hauptspiel* spiel_;
    Malzaehler maler_;
    QElapsedTimer uhr_;
    Takt schiesser_, faller_, zeit_;
    double von_ = 0, bis_ = 0, cpuVon_ = 0, cpuBis_ = 0, fenster_ = 0;
    long wechselVon_ = 0, wechselBis_ = 0;
    int schussTicks_ = 0;
    int fluege_ = 0;
    bool neuerFlug_ = true;
    float letztesOben_ = 0; // the shot's top at the last tick's start
    double imFlugMs_ = 0; // sum of the intervals between two ticks of one flight
    int imFlugAbstaende_ = 0;
    bool laeuft_ = false;
    double zeit120_ = 0;
};

void Messung::Verbinden()
{
    const auto* sch = spiel_->Schiesser;
    QObject::connect(sch, &toolkit::Timer::Ausgeloest, spiel_, [this] { schiesserTick(); });
    // Queued: runs after the tick's handler, which may have parked the shot.
    // Under the key stream the program needs no such extra event per tick.
    if (!o_.tastenstrom)
        QObject::connect(sch, &toolkit::Timer::Ausgeloest, spiel_, [this] {
            if (!spiel_->Schiesser->Enabled()) {
                spiel_->KeyDown(kLeertaste, 0);
                neuerFlug();
            }
        }, Qt::QueuedConnection);
    QObject::connect(spiel_->TieFighterFaller, &toolkit::Timer::Ausgeloest, spiel_, [this] { fallerTick(); });
    QObject::connect(spiel_->Zeittimer, &toolkit::Timer::Ausgeloest, spiel_, [this] { zeitTick(); });
    QTimer::singleShot(int(kVorlaufS * 1000), Qt::PreciseTimer, spiel_, [this] { beginnen(); });
    if (!o_.lang)
        QTimer::singleShot(int((kVorlaufS + o_.sekunden) * 1000), Qt::PreciseTimer, spiel_, [this] { enden(); });
    if (!o_.ohneSchuss && !o_.tastenstrom)
        spiel_->KeyDown(kLeertaste, 0);
    if (o_.ohneAbstieg)
        spiel_->TieFighterFaller->setEnabled(false);
}

void Messung::neuerFlug()
{
    neuerFlug_ = true;
    if (laeuft_)
        ++fluege_;
}

void Messung::schiesserTick()
{
    // The shot only climbs within a flight: one that starts a tick lower
    // than the last tick did was parked in between and fired again.
    if (o_.tastenstrom && spiel_->Schuss->Top() > letztesOben_)
        neuerFlug();
    letztesOben_ = spiel_->Schuss->Top();
    const double jetzt = Jetzt();
    if (laeuft_ && !neuerFlug_ && !schiesser_.zeiten.empty()) {
        imFlugMs_ += (jetzt - schiesser_.zeiten.back()) * 1000;
        ++imFlugAbstaende_;
    }
    neuerFlug_ = false;
    schiesser_.zeiten.push_back(jetzt);
    maler_.Tick();
    if (laeuft_)
        ++schussTicks_;
    if (o_.ganzesFenster)
        spiel_->update();
}

void Messung::fallerTick()
{
    faller_.zeiten.push_back(Jetzt());
    for (toolkit::Image* feind : spiel_->TieFighter)
        if (feind->Top() > kZurueckAb)
            feind->setTop(kZurueckNach);
}

// The 120th tick would win the game and open the win screen; the measurement
// ends there instead.
void Messung::zeitTick()
{
    zeit_.zeiten.push_back(Jetzt());
    if (o_.lang && int(zeit_.zeiten.size()) == kLetzterZeittick) {
        zeit120_ = zeit_.zeiten.back();
        spiel_->Restzeit = std::int16_t(spiel_->Restzeit + kLetzterZeittick);
        QTimer::singleShot(0, spiel_, [this] { enden(); });
    }
}

void Messung::beginnen()
{
    maler_.Tick();
    maler_.Nullen();
    von_ = Jetzt();
    cpuVon_ = cpuSekunden();
    wechselVon_ = kontextwechsel();
    laeuft_ = true;
}

void Messung::enden()
{
    maler_.Tick();
    bis_ = Jetzt();
    cpuBis_ = cpuSekunden();
    wechselBis_ = kontextwechsel();
    laeuft_ = false;
    fenster_ = double(spiel_->width()) * spiel_->height();
    spiel_->close();
    QCoreApplication::quit();
}

void Messung::Ausgeben() const
{
    const double dauer = bis_ - von_;
    const double ticks = std::max(schussTicks_, 1);
    std::printf("sekunden=%.2f schuss_pro_s=%.2f faller_ms=%.3f faller_max_abw_ms=%.2f zeit_ms=%.3f "
                "zeit_max_abw_ms=%.2f fenster_px=%.0f px_pro_tick=%.0f px_pro_tick_summe=%.0f "
                "groesster_px=%lld ganze_fenster=%d cpu_prozent=%.2f fluege_pro_s=%.1f im_flug_ms=%.3f "
                "ticks=%d cpu_us_pro_tick=%.1f wechsel_pro_tick=%.2f",
                dauer, schiesser_.Anzahl(von_, bis_) / dauer, faller_.MittlererAbstandMs(von_, bis_),
                faller_.GroessteAbweichungMs(200, von_, bis_), zeit_.MittlererAbstandMs(von_, bis_),
                zeit_.GroessteAbweichungMs(1000, von_, bis_), fenster_, double(maler_.vereinigt) / ticks,
                double(maler_.summe) / ticks, maler_.groessterEinzelner, maler_.ganzeFenster,
                100 * (cpuBis_ - cpuVon_) / dauer, fluege_ / dauer, imFlugMs_ / std::max(imFlugAbstaende_, 1),
                schussTicks_, 1e6 * (cpuBis_ - cpuVon_) / ticks, double(wechselBis_ - wechselVon_) / ticks);
    if (o_.lang)
        std::printf(" zeit120_s=%.3f", zeit120_);
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const Optionen optionen = lesen(argc, argv);
    const Programmordner ordner;
    toolkit::WaveSound sound(MORVEDAN_MODULORDNER);
    Programm programm(ordner.Pfad(), [&sound](const std::filesystem::path& datei) { sound.sndPlaySound(datei); });
    QElapsedTimer uhr;
    uhr.start();
    auto* spiel = new Hauptspiel(programm);
    Messung messung(optionen, spiel, uhr);
    spiel->Zeigen();
    warteAufFenster(spiel);
    messung.Verbinden();
    app.exec();
    messung.Ausgeben();
    return 0;
}
