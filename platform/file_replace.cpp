#include "platform/file_replace.h"

#include "platform/learner_file.h"
#include "platform/text_file.h"

#include <cerrno>
#include <filesystem>
#include <random>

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

// Writes the text over an open file from its start and cuts it to the text's length.
bool writeInPlace(const FileDescriptor &file, std::string_view text)
{
    return ::lseek(file.get(), 0, SEEK_SET) == 0 && writeAll(file.get(), text)
        && ::ftruncate(file.get(), static_cast<off_t>(text.size())) == 0 && ::fsync(file.get()) == 0;
}

// Writes the text to a new file beside the target and puts it in the target's place. It
// takes the mode (and, where allowed, the owner) of `old`, the target as it stands (open
// in `current`), or a new file's mode when there is none. When no new file can be made
// beside it (a read-only folder) or put in its place (a file mounted there), the text is
// written over the target itself, as a plain save does.
bool replaceFile(const fs::path &target, std::string_view text, const FileDescriptor &current, const struct stat *old)
{
    std::string temporary;
    const FileDescriptor file = newTemporary(target, temporary);
    if (!file)
        return old && writeInPlace(current, text);
    if (old) {
        // Giving the file away fails for an ordinary user unless it is already theirs.
        if (::fchown(file.get(), old->st_uid, old->st_gid) != 0)
            (void)::fchown(file.get(), static_cast<uid_t>(-1), old->st_gid);
        if (::fchmod(file.get(), old->st_mode & 07777) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
    }
    if (!writeAll(file.get(), text) || ::fsync(file.get()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    const int renameError = errno;
    ::unlink(temporary.c_str());
    return old && (renameError == EBUSY || renameError == EXDEV || renameError == EPERM) && writeInPlace(current, text);
}

} // namespace

ReplaceResult replaceWholeFile(std::string_view cp932Path, std::uint64_t sizeLimit, const Rewrite &rewrite)
{
    const fs::path target = linkTarget(nativePath(cp932Path));
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return ReplaceResult::Failed;
    std::string text;
    FileDescriptor current;
    if (exists) {
        // Opened for writing as it stands: a file this user may not write (mode 0444, say)
        // is refused, never replaced behind its back.
        current = openLearnerFileAt(target, OpenFor::Updating);
        if (!current)
            return ReplaceResult::Failed;
        if (!lockLearnerFile(current) || ::fstat(current.get(), &old) != 0)
            return ReplaceResult::Failed;
        if (old.st_size > static_cast<off_t>(sizeLimit))
            return ReplaceResult::TooLarge;
        if (!readWholeFile(current, text, sizeLimit))
            return ReplaceResult::Failed;
        if (text.size() > sizeLimit)
            return ReplaceResult::TooLarge;
    }
    const std::optional<std::string> rewritten = rewrite(exists ? &text : nullptr);
    if (!rewritten)
        return ReplaceResult::Declined;
    return replaceFile(target, *rewritten, current, exists ? &old : nullptr) ? ReplaceResult::Replaced
                                                                              : ReplaceResult::Failed;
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
