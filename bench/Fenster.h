#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

// Waits until the window is on the screen, so that paint events are real.
inline void warteAufFenster(QWidget* w)
{
    QElapsedTimer geduld;
    geduld.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && geduld.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}
