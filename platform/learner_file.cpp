#include "platform/learner_file.h"

#include "platform/program_clock.h"
#include "platform/text_file.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fudemaru {

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileDescriptor openLearnerFileAt(const std::filesystem::path &path, OpenFor purpose)
{
    // O_NONBLOCK: opening a FIFO or a device returns at once instead of waiting for the
    // other end; the type is told right after, before a byte is read or written.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (purpose) {
    case OpenFor::Reading: flags |= O_RDONLY; break;
    case OpenFor::Appending: flags |= O_RDWR | O_APPEND | O_CREAT; break;
    case OpenFor::Updating: flags |= O_RDWR | O_CREAT; break;
    }
    int fd;
    do
        fd = ::open(path.c_str(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    FileDescriptor file(fd);
    struct stat info;
    if (!file || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return file;
}

FileDescriptor openLearnerFile(std::string_view cp932Path, OpenFor purpose)
{
    return openLearnerFileAt(nativePath(cp932Path), purpose);
}

std::int64_t readSome(const FileDescriptor &file, char *buffer, std::size_t size)
{
    ssize_t got;
    do
        got = ::read(file.get(), buffer, size);
    while (got < 0 && errno == EINTR);
    return got;
}

std::int64_t fileSize(const FileDescriptor &file)
{
    struct stat info;
    if (!file || ::fstat(file.get(), &info) != 0)
        return -1;
    return info.st_size;
}

namespace {

LockPause &lockPause()
{
    static LockPause pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    return pause;
}

} // namespace

LockPause setLockPause(LockPause pause)
{
    return std::exchange(lockPause(), std::move(pause));
}

FileDescriptor openLockedLearnerFile(const std::filesystem::path &path, OpenFor purpose)
{
    // One patience for the whole wait, however often the file is replaced meanwhile.
    const auto giveUp = programNow() + lockPatience;
    for (;;) {
        FileDescriptor file = openLearnerFileAt(path, purpose);
        if (!file)
            return {};
        while (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || programNow() >= giveUp)
                return {};
            lockPause()();
        }
        if (stillNamed(file, path, Links::Follow))
            return file;
        if (programNow() >= giveUp)
            return {};
    }
}

bool stillNamed(const FileDescriptor &file, const std::filesystem::path &path, Links links)
{
    struct stat opened, named;
    const int found = links == Links::Follow ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named);
    return ::fstat(file.get(), &opened) == 0 && found == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

} // namespace fudemaru
