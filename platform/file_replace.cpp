#include "platform/file_replace.h"

#include "platform/learner_file.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fudemaru {

namespace {

namespace fs = std::filesystem;

// Where writing the file really goes: the end of a chain of symbolic links, which need
// not exist yet.
fs::path linkTarget(fs::path path)
{
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            break;
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

constexpr std::string_view temporaryMark = ".fudemaru-";

bool isTemporaryOf(const fs::path &candidate, const fs::path &target)
{
    const std::string name = candidate.filename().string();
    const std::string prefix = target.filename().string() + std::string(temporaryMark);
    return name.size() == prefix.size() + 6 && name.starts_with(prefix);
}

// A new temporary file beside the target, locked before a byte is written, so that the
// clean-up of another start (which removes only what it can lock) never takes it while
// it is written. It is created with the mode of any new file (the umask applied by the
// open itself). A file that a clean-up took between its creation and the lock is let go
// and another made. Nothing when none can be made (a read-only folder, say).
FileDescriptor newTemporary(const fs::path &target, std::string &name)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.string() + std::string(temporaryMark);
        for (int i = 0; i < 6; ++i)
            name += letters[random() % (sizeof letters - 1)];
        FileDescriptor file(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return {};
        }
        while (::flock(file.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
        if (stillNamed(file, name))
            return file;
    }
    return {};
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

InPlaceStepHook &inPlaceStepHook()
{
    static InPlaceStepHook hook = [](InPlaceStep) {};
    return hook;
}

bool writeAllAt(int fd, std::string_view bytes, off_t at)
{
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

// Writes the text over an open file where it stands so that, wherever the save stops (a
// kill, a full disk), the file reads as the old text or as the new one:
// 1. The room the new text needs is taken first, with blank lines after the old text
//    (which read as nothing), and made sure of on disk; when it cannot be had, they are
//    cut off again and the old text stands as it was.
// 2. The new text, followed by blank lines over whatever of the old text lies beyond it,
//    goes over the old one in a single write into that room, which needs no new space,
//    so no old tail and no cut line can show.
// 3. Only once that is on disk is the file cut to the new text's length.
// The one step that changes what the file reads as is the single write of step 2: a
// settings file lies in one page or a few, which the kernel fills in one copy, so a kill
// lands before it or after it (a power cut in its middle can still mix pages).
ReplaceResult writeInPlace(const FileDescriptor &file, off_t oldSize, std::string_view text)
{
    const int fd = file.get();
    const auto newSize = static_cast<off_t>(text.size());
    const off_t room = std::max(oldSize, newSize);
    if (newSize > oldSize) {
        if (!writeAllAt(fd, std::string(static_cast<std::size_t>(newSize - oldSize), '\n'), oldSize)
            || ::fsync(fd) != 0) {
            (void)::ftruncate(fd, oldSize);
            return ReplaceResult::Failed;
        }
        inPlaceStepHook()(InPlaceStep::RoomTaken);
    }
    std::string padded(text);
    padded.resize(static_cast<std::size_t>(room), '\n');
    const ssize_t written = ::pwrite(fd, padded.data(), padded.size(), 0);
    if (written < 0) {
        (void)::ftruncate(fd, oldSize);
        return ReplaceResult::Failed;
    }
    if (written != static_cast<ssize_t>(padded.size()) || ::fsync(fd) != 0)
        return ReplaceResult::Unsure;
    inPlaceStepHook()(InPlaceStep::Written);
    // A file left uncut reads as the new text all the same: the blank lines read as nothing.
    if (::ftruncate(fd, newSize) == 0) {
        (void)::fsync(fd);
        inPlaceStepHook()(InPlaceStep::Cut);
    }
    return ReplaceResult::Replaced;
}

// Writes the text to a new file beside the target and puts it in the target's place. It
// takes the mode (and, where allowed, the owner) of `old`, the target as it stands (open
// and locked in `current`), or a new file's mode when there is none. When no new file can
// be made beside it (a read-only folder) or put in its place (a file mounted there), the
// text is written over the target itself, as a plain save does.
ReplaceResult replaceFile(const fs::path &target, std::string_view text, const FileDescriptor &current,
                          const struct stat *old)
{
    std::string temporary;
    const FileDescriptor file = newTemporary(target, temporary);
    if (!file)
        return old ? writeInPlace(current, old->st_size, text) : ReplaceResult::Failed;
    if (old) {
        // Giving the file away fails for an ordinary user unless it is already theirs.
        if (::fchown(file.get(), old->st_uid, old->st_gid) != 0)
            (void)::fchown(file.get(), static_cast<uid_t>(-1), old->st_gid);
        if (::fchmod(file.get(), old->st_mode & 07777) != 0) {
            ::unlink(temporary.c_str());
            return ReplaceResult::Failed;
        }
    }
    if (!writeAll(file.get(), text) || ::fsync(file.get()) != 0) {
        ::unlink(temporary.c_str());
        return ReplaceResult::Failed;
    }
    if (::rename(temporary.c_str(), target.c_str()) == 0)
        return ReplaceResult::Replaced;
    const int renameError = errno;
    ::unlink(temporary.c_str());
    if (old && (renameError == EBUSY || renameError == EXDEV || renameError == EPERM))
        return writeInPlace(current, old->st_size, text);
    return ReplaceResult::Failed;
}

} // namespace

InPlaceStepHook setInPlaceStepHook(InPlaceStepHook hook)
{
    return std::exchange(inPlaceStepHook(), std::move(hook));
}

ReplaceResult replaceWholeFile(std::string_view cp932Path, std::uint64_t sizeLimit, const Rewrite &rewrite)
{
    const fs::path target = linkTarget(nativePath(cp932Path));
    // Opened for writing as it stands, so that a file this user may not write (mode 0444,
    // say) is refused, never replaced behind its back; and locked over the whole of
    // reading, changing and writing, so that two saves take turns.
    struct stat before;
    const bool missing = ::stat(target.c_str(), &before) != 0;
    if (missing && errno != ENOENT)
        return ReplaceResult::Failed;
    const FileDescriptor current = openLockedLearnerFile(target, OpenFor::Updating);
    struct stat old;
    if (!current || ::fstat(current.get(), &old) != 0)
        return ReplaceResult::Failed;
    // This call made the file (unless another run made and filled it meanwhile); when it
    // then leaves it alone, the file goes again.
    const bool created = missing && old.st_size == 0;
    const auto dropCreated = [&](ReplaceResult result) {
        if (created && result != ReplaceResult::Replaced && fileSize(current) == 0)
            ::unlink(target.c_str());
        return result;
    };
    if (old.st_size > static_cast<off_t>(sizeLimit))
        return ReplaceResult::TooLarge;
    std::string text;
    if (!readWholeFile(current, text, sizeLimit))
        return dropCreated(ReplaceResult::Failed);
    if (text.size() > sizeLimit)
        return ReplaceResult::TooLarge;
    const std::optional<std::string> rewritten = rewrite(created ? nullptr : &text);
    if (!rewritten)
        return dropCreated(ReplaceResult::Declined);
    return dropCreated(replaceFile(target, *rewritten, current, created ? nullptr : &old));
}

void removeReplaceLeftovers(std::string_view cp932Path)
{
    const fs::path target = linkTarget(nativePath(cp932Path));
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(target.parent_path(), error)) {
        if (!isTemporaryOf(entry.path(), target))
            continue;
        // Only a file no replace holds, and still the one under that name once locked.
        const FileDescriptor file = openLearnerFileAt(entry.path(), OpenFor::Reading);
        if (file && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && stillNamed(file, entry.path()))
            fs::remove(entry.path(), error);
    }
}

} // namespace fudemaru
