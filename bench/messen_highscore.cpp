// Time to open the highscore list (build, read the file, fill its 20 labels,
// show maximised, first paint done) beside a plain maximised window.
// Runs alternate; prints one line of medians in ms.
//
//   messen_highscore [runs]
#include "Median.h"

#include "Programmordner.h"

#include "app/Programm.h"
#include "screens/Highscore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kRunden = 10;
constexpr int kGeduldMs = 10000;

// Notes the first paint of one window.
class Erstes : public QObject {
public:
    bool gemalt = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            gemalt = true;
        return false;
    }
};

// Milliseconds from the call of oeffne until its window has been painted.
double messen(const std::function<QWidget*()>& oeffne)
{
    QElapsedTimer uhr;
    uhr.start();
    QWidget* w = oeffne();
    Erstes erstes;
    w->installEventFilter(&erstes);
    // The paint is handled within the processEvents that delivers it, so
    // once it has been seen here, the window and its labels are drawn.
    while (!erstes.gemalt && uhr.elapsed() < kGeduldMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    w->removeEventFilter(&erstes);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ms;
}

QWidget* schlichtesFenster()
{
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->showMaximized();
    return w;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runden = argc > 1 ? std::atoi(argv[1]) : kRunden;
    const Programmordner ordner;
    Programm programm(ordner.Pfad(), [](const std::filesystem::path&) {});
    const auto highscore = [&programm]() -> QWidget* { return toolkit::oeffnen<Highscore>(programm); };
    // One of each untimed: the first window of a run pays for fonts and the
    // connection to the display.
    messen(highscore);
    messen(schlichtesFenster);
    std::vector<double> liste, schlicht;
    for (int r = 0; r < runden; ++r) {
        if (r % 2) {
            liste.push_back(messen(highscore));
            schlicht.push_back(messen(schlichtesFenster));
        } else {
            schlicht.push_back(messen(schlichtesFenster));
            liste.push_back(messen(highscore));
        }
    }
    std::printf("highscore_ms=%.2f fenster_ms=%.2f runs=%d\n", median(liste), median(schlicht), runden);
    return 0;
}
