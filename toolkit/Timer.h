#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace toolkit {

// A screen's timer: raises Timer once per interval while enabled, never
// while disabled. Precise, so that 10 ms really ticks 100 times a second.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* screen, const QString& name, int intervalMs, bool enabled,
          std::function<void()> onTimer);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }

signals:
    // Raised on every tick, before the handler runs.
    void Ausgeloest();

private:
    void tick();

    QTimer timer_;
    bool enabled_ = false;
    std::function<void()> onTimer_;
};

} // namespace toolkit
