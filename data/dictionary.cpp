#include "data/dictionary.h"

#include "platform/library_error.h"
#include "platform/text_file.h"

#include <cstdint>
#include <optional>

namespace fudemaru {

std::int64_t countLines(std::string_view path)
{
    LineSplitter splitter([](std::string_view) { return false; }, UINT64_MAX);
    if (!readLines(path, splitter))
        throw FileOpenError(path);
    return splitter.lines();
}

std::int32_t countEntries(std::string_view path)
{
    return static_cast<std::int32_t>(countLines(path));
}

std::string entryLine(std::string_view path, std::int64_t index)
{
    LineSplitter splitter([](std::string_view) { return false; },
                          index < 0 ? UINT64_MAX : static_cast<std::uint64_t>(index));
    if (!readLines(path, splitter))
        throw FileOpenError(path);
    if (!splitter.stopped())
        throw ListIndexError(index);
    return splitter.takeStoppedLine();
}

bool appendEntry(std::string_view path, std::string_view line)
{
    return appendLine(path, line);
}

std::optional<std::int64_t> linesBeforeNul(std::string_view path)
{
    LineSplitter splitter([](std::string_view) { return false; }, UINT64_MAX);
    if (!readLines(path, splitter) || !splitter.endedAtNul())
        return std::nullopt;
    return splitter.lines();
}

} // namespace fudemaru
