#include "toolkit/Timer.h"

namespace toolkit {

Timer::Timer(QObject* screen, const QString& name, int intervalMs, bool enabled,
             std::function<void()> onTimer)
    : QObject(screen), onTimer_(std::move(onTimer))
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled)
        timer_.stop();
}

void Timer::tick()
{
    // A handler earlier in the same turn of the event loop may have
    // switched this timer off.
    if (!enabled_)
        return;
    emit Ausgeloest();
    if (onTimer_)
        onTimer_();
}

} // namespace toolkit
