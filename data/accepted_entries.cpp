#include "data/accepted_entries.h"

#include "platform/file_replace.h"
#include "platform/learner_file.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace fudemaru {

namespace {

bool isCode(std::string_view code)
{
    return code.size() % 2 == 0 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void describe(AcceptedEntry &entry, std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == 0 || eq == std::string_view::npos || !isCode(line.substr(eq + 1)))
        return;
    entry.wellFormed = true;
    entry.question = line.substr(0, eq);
    entry.code = line.substr(eq + 1);
}

} // namespace

AcceptedEntries acceptedEntries(std::string text)
{
    AcceptedEntries list{std::move(text), {}};
    const std::string_view all = list.text;
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t lf = all.find('\n', start);
        AcceptedEntry entry;
        entry.start = start;
        entry.end = lf == std::string_view::npos ? all.size() : lf + 1;
        std::size_t contentEnd = lf == std::string_view::npos ? all.size() : lf;
        if (lf != std::string_view::npos && contentEnd > start && all[contentEnd - 1] == '\r')
            --contentEnd;
        entry.length = contentEnd - start;
        describe(entry, all.substr(start, entry.length));
        start = entry.end;
        list.entries.push_back(std::move(entry));
    }
    return list;
}

std::optional<AcceptedEntries> readAcceptedEntries(std::string_view path)
{
    struct stat info;
    if (::stat(nativePath(path).c_str(), &info) != 0 && errno == ENOENT)
        return AcceptedEntries{};
    std::string text;
    const FileDescriptor file = openLearnerFile(path, OpenFor::Reading);
    if (!file || !readWholeFile(file, text, acceptedFileSizeLimit) || text.size() > acceptedFileSizeLimit)
        return std::nullopt;
    return acceptedEntries(std::move(text));
}

std::optional<std::string> withoutEntry(std::string_view current, const AcceptedEntries &asRead, std::size_t index)
{
    if (index >= asRead.entries.size())
        return std::nullopt;
    const AcceptedEntry &entry = asRead.entries[index];
    const std::size_t contentEnd = entry.start + entry.length;
    if (current.substr(0, contentEnd) != std::string_view(asRead.text).substr(0, contentEnd))
        return std::nullopt;
    // The line must end where it ended: an LF, a CR LF, or the end of the text.
    std::size_t after = contentEnd;
    if (current.substr(after).starts_with("\r\n"))
        after += 2;
    else if (current.substr(after).starts_with('\n'))
        after += 1;
    else if (after != current.size())
        return std::nullopt;
    std::string rest(current.substr(0, entry.start));
    rest.append(current.substr(after));
    return rest;
}

Removal removeAcceptedEntry(std::string_view path, const AcceptedEntries &asRead, std::size_t index)
{
    bool changed = false;
    const ReplaceResult result = replaceWholeFile(path, acceptedFileSizeLimit, [&](const std::string *current) {
        std::optional<std::string> rest = current ? withoutEntry(*current, asRead, index) : std::nullopt;
        changed = !rest;
        return rest;
    });
    if (result == ReplaceResult::Replaced)
        return Removal::Removed;
    return result == ReplaceResult::Declined && changed ? Removal::Changed : Removal::Failed;
}

} // namespace fudemaru
