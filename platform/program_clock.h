#pragma once

#include <chrono>
#include <functional>

namespace fudemaru {

// The time the program's waits and its question timer read: the steady clock, unless a
// test has put a clock of its own in place, which it then moves by hand.
using ProgramClock = std::function<std::chrono::steady_clock::time_point()>;

std::chrono::steady_clock::time_point programNow();

// Puts the clock in place and returns the one it replaced.
ProgramClock setProgramClock(ProgramClock clock);

} // namespace fudemaru
