#pragma once

#include "platform/learner_file.h"

#include <chrono>
#include <functional>
#include <utility>

namespace fudemaru::test {

// The lock waits of the process read this clock, which only the test moves, while the
// object lives.
struct HandLockClock {
    HandLockClock() : previous_(setLockClock([this] { return now; })) {}
    ~HandLockClock() { setLockClock(std::move(previous_)); }
    HandLockClock(const HandLockClock &) = delete;
    HandLockClock &operator=(const HandLockClock &) = delete;

    std::chrono::steady_clock::time_point now{};

private:
    LockClock previous_;
};

// The lock waits of the process run `pause` between their tries while the object lives.
class LockPauseForTest {
public:
    explicit LockPauseForTest(LockPause pause) : previous_(setLockPause(std::move(pause))) {}
    ~LockPauseForTest() { setLockPause(std::move(previous_)); }
    LockPauseForTest(const LockPauseForTest &) = delete;
    LockPauseForTest &operator=(const LockPauseForTest &) = delete;

private:
    LockPause previous_;
};

} // namespace fudemaru::test
