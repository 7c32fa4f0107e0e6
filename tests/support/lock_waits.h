#pragma once

#include "platform/learner_file.h"

#include <functional>
#include <utility>

namespace fudemaru::test {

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
