#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace fudemaru {

// A timer that ticks by the program clock (programNow()): the first tick one interval
// after start(), then one an interval, in the same rhythm. A tick that comes late, while
// the window was busy, is a single tick, and the rhythm goes on where it was. A wake-up
// of its own calls check() when the next tick is due; a test that moves the program
// clock by hand calls check() itself.
class ClockTimer : public QObject {
    Q_OBJECT

public:
    ClockTimer(std::chrono::milliseconds interval, QObject *parent);

    // What each tick runs.
    void onTick(std::function<void()> tick) { tick_ = std::move(tick); }

    // Starts the rhythm afresh from now, also when it runs.
    void start();
    void stop();
    bool isActive() const { return active_; }

    // Ticks when a tick is due by the program clock, and sets the wake-up for the next.
    void check();

private:
    void wakeForNextTick(std::chrono::steady_clock::time_point now);

    std::chrono::milliseconds interval_;
    std::function<void()> tick_;
    QTimer wake_;
    bool active_ = false;
    std::chrono::steady_clock::time_point next_{};
};

} // namespace fudemaru
