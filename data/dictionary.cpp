#include "data/dictionary.h"

#include "platform/library_error.h"
#include "platform/text_file.h"

#include <cstdint>
#include <fstream>
#include <optional>

namespace fudemaru {

namespace {

// True when the file exists, is not empty and its last byte is neither CR nor LF.
bool endsInsideALine(std::string_view path)
{
    std::ifstream file(nativePath(path), std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0)
        return false;
    file.seekg(-1, std::ios::end);
    char last = '\n';
    file.get(last);
    return file && last != '\n' && last != '\r';
}

} // namespace

std::int32_t countEntries(std::string_view path)
{
    LineSplitter splitter([](std::string_view) { return false; }, UINT64_MAX);
    if (!readLines(path, splitter))
        throw FileOpenError(path);
    return static_cast<std::int32_t>(splitter.lines());
}

std::string entryLine(std::string_view path, std::int64_t index)
{
    std::optional<std::string> found;
    LineSplitter splitter(
        [&found](std::string_view line) {
            found = line;
            return false;
        },
        index < 0 ? UINT64_MAX : static_cast<std::uint64_t>(index));
    if (!readLines(path, splitter))
        throw FileOpenError(path);
    if (!found)
        throw ListIndexError(index);
    return *found;
}

bool appendEntry(std::string_view path, std::string_view line)
{
    if (endsInsideALine(path))
        return appendLine(path, "\r\n" + std::string(line));
    return appendLine(path, line);
}

} // namespace fudemaru
