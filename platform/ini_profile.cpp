#include "platform/ini_profile.h"

#include "platform/cp932.h"
#include "platform/integer_text.h"
#include "platform/learner_file.h"
#include "platform/library_error.h"
#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fudemaru {

namespace {

constexpr std::size_t maxValueLength = 2047;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

unsigned char foldAscii(unsigned char b) { return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 32) : b; }

// Compares names without regard to ASCII case, leaving the second byte of a Shift-JIS
// double-byte character unfolded.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (cp932::isLeadByte(ca)) {
            if (ca != cb || i + 1 >= a.size() || a[i + 1] != b[i + 1])
                return false;
            ++i;
        } else if (foldAscii(ca) != foldAscii(cb)) {
            return false;
        }
    }
    return true;
}

// One line of the text with its own line end, kept so unchanged lines are written back as read.
struct Line {
    std::string_view content;
    std::string_view ending;
};

std::vector<Line> linesOf(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        std::size_t next = end + 1;
        if (text[end] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        lines.push_back({text.substr(start, end - start), text.substr(end, next - end)});
        start = next;
    }
    return lines;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimmed(line.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing when the line has no "=".
std::optional<std::string_view> keyName(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return trimmed(line.substr(0, eq));
}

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

// The temporary files of a save are named after the file: "Setup.ini.fudemaru-" and six
// characters of its own.
constexpr std::string_view temporaryMark = ".fudemaru-";

bool isTemporaryOf(const fs::path &candidate, const fs::path &target)
{
    const std::string name = candidate.filename().string();
    const std::string prefix = target.filename().string() + std::string(temporaryMark);
    return name.size() == prefix.size() + 6 && name.starts_with(prefix);
}

// The path still names the open file (a clean-up, or a save, may have taken it since).
bool stillNamed(const FileDescriptor &file, const fs::path &path)
{
    struct stat opened, named;
    return ::fstat(file.get(), &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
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

// The whole text, or nothing when the file is missing, cannot be read or is too large.
std::optional<std::string> readText(const FileDescriptor &file)
{
    std::string text;
    if (fileSize(file) > static_cast<std::int64_t>(IniProfile::sizeLimit) || !readWholeFile(file, text, IniProfile::sizeLimit)
        || text.size() > IniProfile::sizeLimit)
        return std::nullopt;
    return text;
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

std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key)
{
    bool inSection = false;
    for (const Line &line : linesOf(text)) {
        if (const auto name = sectionName(line.content)) {
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        const auto name = keyName(line.content);
        if (name && sameName(*name, key)) {
            std::string_view value = trimmed(line.content.substr(line.content.find('=') + 1));
            if (value.size() > maxValueLength)
                value = trimmed(value.substr(0, maxValueLength));
            return std::string(value);
        }
    }
    return std::nullopt;
}

std::string iniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value)
{
    const std::vector<Line> lines = linesOf(text);
    const std::string newLine = std::string(key) + "=" + std::string(value);

    std::optional<std::size_t> replaceAt;
    std::optional<std::size_t> insertAfter; // last non-blank line of the section
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size() && !replaceAt; ++i) {
        if (const auto name = sectionName(lines[i].content)) {
            if (inSection)
                break;
            inSection = sameName(*name, section);
            if (inSection)
                insertAfter = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!trimmed(lines[i].content).empty())
            insertAfter = i;
        const auto name = keyName(lines[i].content);
        if (name && sameName(*name, key))
            replaceAt = i;
    }

    std::string out;
    out.reserve(text.size() + newLine.size() + section.size() + 8);
    auto appendLine = [&out](std::string_view content, std::string_view ending) {
        out.append(content);
        out.append(ending.empty() ? std::string_view("\r\n") : ending);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (replaceAt && i == *replaceAt) {
            appendLine(newLine, lines[i].ending);
            continue;
        }
        const bool last = i + 1 == lines.size();
        // A last line without its line end keeps it that way unless something follows it.
        if (last && lines[i].ending.empty() && (replaceAt || (insertAfter && *insertAfter != i)))
            out.append(lines[i].content);
        else
            appendLine(lines[i].content, lines[i].ending);
        if (!replaceAt && insertAfter && i == *insertAfter)
            appendLine(newLine, {});
    }
    if (!replaceAt && !insertAfter) {
        out += "[";
        out += section;
        out += "]\r\n";
        appendLine(newLine, {});
    }
    return out;
}

bool IniProfile::tooLarge() const
{
    return fileSize(openLearnerFile(path_, OpenFor::Reading)) > static_cast<std::int64_t>(sizeLimit);
}

void IniProfile::removeLeftovers() const
{
    const fs::path target = linkTarget(nativePath(path_));
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(target.parent_path(), error)) {
        if (!isTemporaryOf(entry.path(), target))
            continue;
        // Only a file no save holds, and still the one under that name once locked.
        const FileDescriptor file = openLearnerFileAt(entry.path(), OpenFor::Reading);
        if (file && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && stillNamed(file, entry.path()))
            fs::remove(entry.path(), error);
    }
}

std::string IniProfile::readString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    if (const auto text = readText(openLearnerFile(path_, OpenFor::Reading))) {
        if (auto value = iniValue(*text, section, key))
            return *value;
    }
    while (!defaultValue.empty() && isBlank(defaultValue.back()))
        defaultValue.remove_suffix(1);
    return std::string(defaultValue);
}

std::int32_t IniProfile::readInteger(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    return toInteger(readString(section, key, defaultValue));
}

void IniProfile::writeString(std::string_view section, std::string_view key, std::string_view value) const
{
    const fs::path target = linkTarget(nativePath(path_));
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        throw FileWriteError(path_);
    std::string text;
    FileDescriptor current;
    if (exists) {
        // Opened for writing as it stands: a file this user may not write (mode 0444, say)
        // is refused, never replaced behind its back.
        current = openLearnerFileAt(target, OpenFor::Updating);
        if (!current || ::fstat(current.get(), &old) != 0)
            throw FileWriteError(path_);
        if (old.st_size > static_cast<off_t>(sizeLimit))
            throw FileTooLargeError(path_, sizeLimit);
        const auto read = readText(current);
        if (!read)
            throw FileWriteError(path_);
        text = *read;
    }
    if (!replaceFile(target, iniWithValue(text, section, key, value), current, exists ? &old : nullptr))
        throw FileWriteError(path_);
}

} // namespace fudemaru
