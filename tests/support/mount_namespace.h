#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fudemaru::test {

// Moves the calling process (a child forked for the purpose) into a mount namespace of
// its own, whose mounts no other process sees and none outlives it: as root a plain new
// namespace, otherwise inside a user namespace. False where none can be made (the test
// is then skipped).
inline bool enterOwnMountNamespace()
{
    return ::unshare(::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) == 0
           && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace fudemaru::test
