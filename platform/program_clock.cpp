#include "platform/program_clock.h"

#include <utility>

namespace fudemaru {

namespace {

ProgramClock &programClock()
{
    static ProgramClock clock = [] { return std::chrono::steady_clock::now(); };
    return clock;
}

} // namespace

std::chrono::steady_clock::time_point programNow()
{
    return programClock()();
}

ProgramClock setProgramClock(ProgramClock clock)
{
    return std::exchange(programClock(), std::move(clock));
}

} // namespace fudemaru
