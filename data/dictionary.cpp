#include "data/dictionary.h"

#include "platform/library_error.h"
#include "platform/text_file.h"

#include <fstream>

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

Dictionary::Dictionary(std::unique_ptr<const std::string> bytes)
    : bytes_(std::move(bytes))
    , lines_(lineViews(*bytes_))
{
}

Dictionary Dictionary::load(std::string_view path)
{
    auto bytes = std::make_unique<std::string>();
    if (!readWholeFile(path, *bytes))
        throw FileOpenError(path);
    return Dictionary(std::move(bytes));
}

std::string_view Dictionary::line(std::int64_t index) const
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= lines_.size())
        throw ListIndexError(index);
    return lines_[static_cast<std::size_t>(index)];
}

bool appendEntry(std::string_view path, std::string_view line)
{
    if (endsInsideALine(path))
        return appendLine(path, "\r\n" + std::string(line));
    return appendLine(path, line);
}

} // namespace fudemaru
