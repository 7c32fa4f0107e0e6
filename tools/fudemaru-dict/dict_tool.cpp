#include "tools/fudemaru-dict/dict_tool.h"

#include "data/dictionary.h"
#include "platform/cp932.h"
#include "platform/library_error.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace fudemaru {

namespace {

constexpr int failed = 1;
constexpr int misused = 2;

int usage(std::ostream &err)
{
    err << "usage: fudemaru-dict count FILE\n"
           "       fudemaru-dict line N FILE\n";
    return misused;
}

bool parseIndex(std::string_view text, std::int64_t &index)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, index);
    return !text.empty() && error == std::errc() && stop == end;
}

} // namespace

int runDictTool(std::span<const char *const> args, std::ostream &out, std::ostream &err)
{
    const std::string_view command = args.size() > 1 ? args[1] : "";
    std::int64_t index = 0;
    if (!(command == "count" && args.size() == 3)
        && !(command == "line" && args.size() == 4 && parseIndex(args[2], index)))
        return usage(err);

    const std::string_view file = args.back();
    try {
        // The program keeps its paths in Shift-JIS; file names come here in UTF-8.
        const std::string path = cp932::fromUtf8(file);
        if (command == "count")
            out << countEntries(path) << '\n';
        else
            out << entryLine(path, index) << '\n';
        out.flush();
    } catch (const LibraryError &error) {
        err << "fudemaru-dict: " << cp932::toUtf8(error.what()) << '\n';
        return failed;
    } catch (const cp932::EncodeError &) {
        err << "fudemaru-dict: " << file << ": the name has no Shift-JIS form\n";
        return failed;
    }
    if (!out) {
        err << "fudemaru-dict: cannot write the output\n";
        return failed;
    }
    return 0;
}

} // namespace fudemaru
