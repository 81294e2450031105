// The floor under the CPU figure: what Qt itself costs on this display for
// a precise 10 ms timer alone, and for moving one small picture 100 times a
// second over a background picture in a maximised window, with no game code.
//
//   messen_boden [--nur-timer] [--sekunden N]
//
// Prints one line: "cpu_prozent=...".
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kTickMs = 10;
constexpr int kVorlaufMs = 1000;
constexpr QSize kHintergrund{1024, 768};
constexpr QSize kBild{116, 51};   // the shot's size in pixels
constexpr int kSchritt = 40;      // pixels a tick, about the shot's mean step
constexpr int kStartY = 549;

double cpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

class Flaeche : public QWidget {
public:
    Flaeche() : hintergrund_(kHintergrund)
    {
        hintergrund_.fill(Qt::darkBlue);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), Qt::red);
        p.drawPixmap(0, 0, hintergrund_);
    }

private:
    QPixmap hintergrund_;
};

class Bild : public QWidget {
public:
    explicit Bild(QWidget* eltern) : QWidget(eltern), bild_(kBild) { bild_.fill(Qt::transparent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, bild_);
    }

private:
    QPixmap bild_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bool nurTimer = false;
    double sekunden = 10;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--nur-timer"))
            nurTimer = true;
        else if (!std::strcmp(argv[i], "--sekunden") && i + 1 < argc)
            sekunden = std::atof(argv[++i]);
    }
    Flaeche flaeche;
    auto* bild = new Bild(&flaeche);
    bild->setGeometry(QRect(QPoint(320, kStartY), kBild));
    flaeche.showMaximized();
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    takt.setInterval(kTickMs);
    QObject::connect(&takt, &QTimer::timeout, bild, [&] {
        if (nurTimer)
            return;
        const int y = bild->y() - kSchritt;
        bild->move(bild->x(), y < 0 ? kStartY : y);
    });
    takt.start();
    double cpuVon = 0;
    QElapsedTimer uhr;
    QTimer::singleShot(kVorlaufMs, Qt::PreciseTimer, &flaeche, [&] { cpuVon = cpuSekunden(); uhr.start(); });
    QTimer::singleShot(kVorlaufMs + int(sekunden * 1000), Qt::PreciseTimer, &flaeche, [] { QCoreApplication::quit(); });
    app.exec();
    std::printf("cpu_prozent=%.2f\n", 100 * (cpuSekunden() - cpuVon) / (double(uhr.nsecsElapsed()) / 1e9));
    return 0;
}
