#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

namespace fudemaru {

// An open file descriptor, closed with its owner; invalid (-1) when the open failed.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;
    ~FileDescriptor();

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

enum class OpenFor {
    Reading,
    Appending, // read, and written at the end; a missing file is created (not its folder)
    Updating,  // read and written in place; a missing file is created (not its folder), and
               // an existing one must be writable as it stands
};

// The one way the program opens a file a learner may have put in place (word lists,
// accepted answers, settings, the help and what it links to, sounds): the open never
// waits (a FIFO with no writer, a device), and only a regular file is kept. Anything else,
// a folder, a FIFO or a device, is refused as if it could not be opened. A symbolic link
// leads to its target. The path is a program path, in Shift-JIS.
FileDescriptor openLearnerFile(std::string_view cp932Path, OpenFor purpose);

// The same for a path as the file system spells it.
FileDescriptor openLearnerFileAt(const std::filesystem::path &path, OpenFor purpose);

// read() that goes on after an interrupting signal: the bytes read, 0 at the end, -1 on
// an error.
std::int64_t readSome(const FileDescriptor &file, char *buffer, std::size_t size);

// The size of an open file, or -1 when it cannot be told.
std::int64_t fileSize(const FileDescriptor &file);

// Opens the file as openLearnerFileAt does and locks it for the program's own appends and
// replaces, which lock it too, so that they take turns. A replace may put a new file in
// the path's place while this one waits: the one the path names once the lock is had is
// taken (where its symbolic links lead). A lock that some other program keeps is waited
// for lockPatience at most; nothing when it does not come then, nor when the file cannot
// be opened, and the caller then leaves the file alone.
FileDescriptor openLockedLearnerFile(const std::filesystem::path &path, OpenFor purpose);

// Long enough for another program to write a line or two, short enough for a learner
// who clicked to hear that the file is busy.
constexpr std::chrono::milliseconds lockPatience{2000};

// What the wait for a lock does between two tries: a short sleep, unless replaced. The
// windows replace it so that they repaint and their timers tick meanwhile. Returns the
// one it replaced. The wait reads its time from programNow(), which tests move by hand.
using LockPause = std::function<void()>;
LockPause setLockPause(LockPause pause);

// The path still names the open file (a replace, or a clean-up, may have taken it since):
// the path itself, or, with Links::Follow, where its symbolic links lead.
enum class Links { Own, Follow };
bool stillNamed(const FileDescriptor &file, const std::filesystem::path &path, Links links = Links::Own);

} // namespace fudemaru
