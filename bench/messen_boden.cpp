// The floor under the CPU figure: plain Qt with no game code, drawing what
// the play field draws. A maximised window with the 1024 x 768 background
// picture over red and 17 pictures on it: the sixteen enemies where the game
// starts them, and one 116 x 51 picture (the shot's size) moved by a precise
// 10 ms timer along the shot's path, speeding up as the shot does. At the top
// it goes back to its start and waits there for the next Space, as the shot
// does, so that under the same key stream both tick alike.
//
//   messen_boden [--sekunden N] [--nur-timer] [--ganzes-bild]
//
// By default each changed rectangle gets only its part of the background
// (the per-rectangle floor); --ganzes-bild fills the changed area's bounding
// rectangle and draws the whole picture under the clip instead; --nur-timer
// runs the timer without a pause and keeps the picture still (what the timer
// alone costs).
// Prints one line: "cpu_prozent=... ticks=... cpu_us_pro_tick=... wechsel_pro_tick=...".
#include "Rechenzeit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

constexpr int kTickMs = 10;
constexpr int kVorlaufMs = 1000;
constexpr QSize kBild{116, 51}; // the shot's size in pixels
constexpr double kTwipsProPixel = 15;

// The shot's path in twips: from above the ship up to the top edge, each
// tick 30 faster, dropping back by 2000 at 3000.
constexpr double kSchussLinks = 4792.5;
constexpr double kSchussStart = 8235;
constexpr int kBeschleunigung = 30;
constexpr int kHoechstschritt = 3000;
constexpr int kRueckschritt = 2000;

struct Feind {
    int left, top; // twips
    const char* datei;
};
const Feind kFeinde[] = {
    {210, 1155, "tiefighter1.ico"},  {6615, 105, "tiefighter1.ico"},  {11340, 945, "tiefighter1.ico"},
    {7200, 840, "tiefighter2.ico"},  {10500, 315, "tiefighter2.ico"}, {9240, 105, "tiefighter2.ico"},
    {12915, 0, "tiefighter2.ico"},   {8085, 315, "tiefighter2.ico"},  {630, 525, "tiefighter2.ico"},
    {5355, 735, "tiefighter2.ico"},  {315, 315, "tiefighter3.ico"},   {2100, 1470, "tiefighter3.ico"},
    {5460, 1680, "tiefighter3.ico"}, {2730, 525, "tiefighter3.ico"},  {3990, 315, "tiefighter3.ico"},
    {3465, 1365, "tiefighter4.ico"},
};

int pixel(double twips)
{
    return int(std::lround(twips / kTwipsProPixel));
}

QPixmap bild(const char* datei)
{
    return QPixmap(QStringLiteral(MORVEDAN_ASSETS "/") + QString::fromUtf8(datei));
}

class Flaeche : public QWidget {
public:
    explicit Flaeche(bool ganzesBild) : hintergrund_(bild("hintergrund.bmp")), ganzesBild_(ganzesBild)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    std::function<void()> Leertaste;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        if (ganzesBild_) {
            p.fillRect(e->rect(), Qt::red);
            p.drawPixmap(0, 0, hintergrund_);
            return;
        }
        for (const QRect& r : e->region()) {
            const QRect imBild = r & hintergrund_.rect();
            for (const QRect& rest : QRegion(r) - imBild)
                p.fillRect(rest, Qt::red);
            p.drawPixmap(imBild.topLeft(), hintergrund_, imBild);
        }
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Space && Leertaste)
            Leertaste();
    }

private:
    QPixmap hintergrund_;
    bool ganzesBild_;
};

class Bild : public QWidget {
public:
    Bild(QWidget* eltern, const QPixmap& bild, QRect ort) : QWidget(eltern), bild_(bild.scaled(ort.size()))
    {
        setGeometry(ort);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, bild_);
    }

private:
    QPixmap bild_;
};

// The shot's path, one step a tick; false when this step ended the flight.
class Flug {
public:
    bool Schritt()
    {
        oben_ -= geschwindigkeit_;
        geschwindigkeit_ += kBeschleunigung;
        const bool oben = oben_ <= 0;
        if (oben)
            oben_ = kSchussStart;
        if (geschwindigkeit_ >= kHoechstschritt)
            geschwindigkeit_ -= kRueckschritt;
        return !oben;
    }
    int Oben() const { return pixel(oben_); }

private:
    double oben_ = kSchussStart;
    int geschwindigkeit_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bool nurTimer = false;
    bool ganzesBild = false;
    double sekunden = 10;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--nur-timer"))
            nurTimer = true;
        else if (!std::strcmp(argv[i], "--ganzes-bild"))
            ganzesBild = true;
        else if (!std::strcmp(argv[i], "--sekunden") && i + 1 < argc)
            sekunden = std::atof(argv[++i]);
    }
    Flaeche flaeche(ganzesBild);
    for (const Feind& f : kFeinde) {
        const QPixmap b = bild(f.datei);
        new Bild(&flaeche, b, QRect(QPoint(pixel(f.left), pixel(f.top)), b.size()));
    }
    auto* schuss = new Bild(&flaeche, bild("schuss.ico"), QRect(QPoint(pixel(kSchussLinks), pixel(kSchussStart)), kBild));
    flaeche.showMaximized();
    Flug flug;
    bool laeuft = false;
    int ticks = 0;
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    takt.setInterval(kTickMs);
    QObject::connect(&takt, &QTimer::timeout, schuss, [&] {
        ticks += laeuft;
        if (nurTimer)
            return;
        if (!flug.Schritt())
            takt.stop();
        schuss->move(schuss->x(), flug.Oben());
    });
    flaeche.Leertaste = [&] {
        if (!takt.isActive())
            takt.start();
    };
    takt.start();
    double cpuVon = 0, cpuBis = 0;
    long wechselVon = 0, wechselBis = 0;
    QElapsedTimer uhr;
    qint64 dauerNs = 0;
    QTimer::singleShot(kVorlaufMs, Qt::PreciseTimer, &flaeche, [&] {
        cpuVon = cpuSekunden();
        wechselVon = kontextwechsel();
        uhr.start();
        laeuft = true;
    });
    QTimer::singleShot(kVorlaufMs + int(sekunden * 1000), Qt::PreciseTimer, &flaeche, [&] {
        cpuBis = cpuSekunden();
        wechselBis = kontextwechsel();
        dauerNs = uhr.nsecsElapsed();
        laeuft = false;
        QCoreApplication::quit();
    });
    app.exec();
    const double cpu = cpuBis - cpuVon;
    std::printf("cpu_prozent=%.2f ticks=%d cpu_us_pro_tick=%.1f wechsel_pro_tick=%.2f\n",
                100 * cpu / (double(dauerNs) / 1e9), ticks, 1e6 * cpu / std::max(ticks, 1),
                double(wechselBis - wechselVon) / std::max(ticks, 1));
    return 0;
}
