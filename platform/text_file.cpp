#include "platform/text_file.h"

#include "platform/cp932.h"
#include "platform/library_error.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace fudemaru {

namespace {

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

std::filesystem::path nativePath(std::string_view cp932Path)
{
    return std::filesystem::path(cp932::toUtf8(cp932Path));
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);

    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t size = bytes.size();
    while (start < size) {
        const char *begin = bytes.data() + start;
        std::size_t end = start;
        // memchr-based scan for the nearest CR or LF.
        const void *lf = std::memchr(begin, '\n', size - start);
        const std::size_t lfAt = lf ? static_cast<std::size_t>(static_cast<const char *>(lf) - bytes.data()) : size;
        const void *cr = std::memchr(begin, '\r', lfAt - start);
        end = cr ? static_cast<std::size_t>(static_cast<const char *>(cr) - bytes.data()) : lfAt;
        lines.emplace_back(bytes.substr(start, end - start));
        if (end == size)
            break;
        start = end + 1;
        if (bytes[end] == '\r' && start < size && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

bool readWholeFile(std::string_view cp932Path, std::string &bytes)
{
    std::error_code error;
    const auto path = nativePath(cp932Path);
    if (std::filesystem::is_directory(path, error))
        return false;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    bytes.clear();
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, got);
    return !std::ferror(file.get());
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
