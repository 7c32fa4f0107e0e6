#include "platform/text_file.h"

#include "platform/cp932.h"
#include "platform/library_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fudemaru {

namespace {

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// read() that goes on after an interrupting signal.
ssize_t readSome(int fd, char *buffer, std::size_t size)
{
    ssize_t got;
    do
        got = ::read(fd, buffer, size);
    while (got < 0 && errno == EINTR);
    return got;
}

} // namespace

std::filesystem::path nativePath(std::string_view cp932Path)
{
    return std::filesystem::path(cp932::toUtf8(cp932Path));
}

std::vector<std::string_view> lineViews(std::string_view bytes)
{
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);

    // The next CR and the next LF are each searched for once and kept until the split
    // passes them, so every byte is scanned once whichever line end the text uses.
    const char *const data = bytes.data();
    const std::size_t size = bytes.size();
    const auto nextOf = [&](char c, std::size_t from) {
        const void *hit = std::memchr(data + from, c, size - from);
        return hit ? static_cast<std::size_t>(static_cast<const char *>(hit) - data) : size;
    };

    std::vector<std::string_view> lines;
    lines.reserve(size / 32 + 1);
    std::size_t start = 0;
    std::size_t cr = nextOf('\r', 0);
    std::size_t lf = nextOf('\n', 0);
    while (start < size) {
        const std::size_t end = cr < lf ? cr : lf;
        lines.emplace_back(data + start, end - start);
        if (end == size)
            break;
        start = end + 1;
        // CR LF is one line end; lf == size only says that no LF is left.
        if (end == cr && start < size && start == lf)
            ++start;
        if (cr < start)
            cr = nextOf('\r', start);
        if (lf < start)
            lf = nextOf('\n', start);
    }
    return lines;
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    const std::vector<std::string_view> views = lineViews(bytes);
    return {views.begin(), views.end()};
}

bool readWholeFile(std::string_view cp932Path, std::string &bytes)
{
    const Descriptor file{::open(nativePath(cp932Path).c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat info;
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    // One read into a buffer of the file's size. A file that has grown since, or whose
    // size the file system does not report, is read on to its end.
    bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = readSome(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (got <= 0) {
            bytes.resize(filled);
            return got == 0;
        }
        filled += static_cast<std::size_t>(got);
    }
    char more[65536];
    ssize_t got;
    while ((got = readSome(file.fd, more, sizeof more)) > 0)
        bytes.append(more, static_cast<std::size_t>(got));
    return got == 0;
}

std::vector<std::string> loadLines(std::string_view cp932Path)
{
    std::string bytes;
    if (!readWholeFile(cp932Path, bytes))
        throw FileOpenError(cp932Path);
    return splitLines(bytes);
}

bool appendLine(std::string_view cp932Path, std::string_view line)
{
    File file(std::fopen(nativePath(cp932Path).c_str(), "ab"));
    if (!file)
        return false;
    const bool written = std::fwrite(line.data(), 1, line.size(), file.get()) == line.size()
        && std::fwrite("\r\n", 1, 2, file.get()) == 2 && std::fflush(file.get()) == 0;
    return std::fclose(file.release()) == 0 && written;
}

} // namespace fudemaru
