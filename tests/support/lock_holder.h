#pragma once

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fudemaru::test {

// Another program that keeps a file locked (created when missing): a child process that
// locks it, says so through a pipe, and ends when told, its lock going with it. The
// constructor returns once the child holds the lock, or has failed to.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path &file)
    {
        int ready[2], told[2];
        if (::pipe(ready) != 0 || ::pipe(told) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(told[1]);
            const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0666);
            char byte = 'L';
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(ready[1], &byte, 1) != 1)
                ::_exit(1);
            // Until the test writes or closes its end.
            (void)::read(told[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(told[0]);
        toChild_ = told[1];
        char byte = 0;
        holding_ = child_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    bool holding() const { return holding_; }

    // Tells the child to end and waits until it has: the lock is free then.
    void release()
    {
        if (toChild_ >= 0)
            ::close(toChild_);
        toChild_ = -1;
        int status;
        if (child_ > 0)
            ::waitpid(child_, &status, 0);
        child_ = -1;
        holding_ = false;
    }

private:
    pid_t child_ = -1;
    int toChild_ = -1;
    bool holding_ = false;
};

} // namespace fudemaru::test
