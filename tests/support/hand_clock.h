#pragma once

#include "platform/program_clock.h"

#include <chrono>
#include <utility>

namespace fudemaru::test {

// The program clock, which the lock waits and the question timer read, stands still while
// the object lives, and moves only when the test moves `now`.
struct HandClock {
    HandClock() : previous_(setProgramClock([this] { return now; })) {}
    ~HandClock() { setProgramClock(std::move(previous_)); }
    HandClock(const HandClock &) = delete;
    HandClock &operator=(const HandClock &) = delete;

    std::chrono::steady_clock::time_point now{};

private:
    ProgramClock previous_;
};

} // namespace fudemaru::test
