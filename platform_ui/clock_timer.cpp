#include "platform_ui/clock_timer.h"

#include "platform/program_clock.h"

namespace fudemaru {

ClockTimer::ClockTimer(std::chrono::milliseconds interval, QObject *parent)
    : QObject(parent)
    , interval_(interval)
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &ClockTimer::check);
}

void ClockTimer::start()
{
    const auto now = programNow();
    active_ = true;
    next_ = now + interval_;
    wakeForNextTick(now);
}

void ClockTimer::stop()
{
    active_ = false;
    wake_.stop();
}

void ClockTimer::check()
{
    if (!active_)
        return;
    const auto now = programNow();
    if (now < next_) {
        wakeForNextTick(now);
        return;
    }
    // The next tick is the first one still to come: those missed meanwhile are not made up.
    next_ += interval_ * (1 + (now - next_) / interval_);
    wakeForNextTick(now);
    // Last, as the tick may stop or start the timer, or run a dialog in which it ticks again.
    if (tick_)
        tick_();
}

void ClockTimer::wakeForNextTick(std::chrono::steady_clock::time_point now)
{
    wake_.start(std::chrono::ceil<std::chrono::milliseconds>(next_ - now));
}

} // namespace fudemaru
