#include "tools/fudemaru-dict/dict_tool.h"

#include "data/dictionary.h"
#include "platform/cp932.h"
#include "platform/learner_file.h"
#include "platform/library_error.h"
#include "platform/text_file.h"
#include "tools/fudemaru-dict/dict_check.h"
#include "tools/fudemaru-dict/dict_import.h"
#include "tools/fudemaru-dict/spool.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace fudemaru {

namespace {

using Args = std::span<const char *const>;

constexpr int failed = 1;
constexpr int misused = 2;

constexpr std::string_view usageText = "usage: fudemaru-dict count FILE\n"
                                       "       fudemaru-dict line N FILE\n"
                                       "       fudemaru-dict check [--compounds|--idioms] FILE\n"
                                       "       fudemaru-dict import compounds|idioms FILE.tsv|-\n"
                                       "       fudemaru-dict --help | --version\n";

int usage(std::ostream &err)
{
    err << usageText;
    return misused;
}

bool parseIndex(std::string_view text, std::int64_t &index)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, index);
    return !text.empty() && error == std::errc() && stop == end;
}

// The reference strokes the program judges drawings with, which the shipped compound list
// was made from: those of the program folder beside the installed tool, else those of
// the build it comes from. Throws std::runtime_error when neither can be read whole.
ReferenceStrokes loadStrokes()
{
    std::vector<std::filesystem::path> places;
    std::error_code error;
    const std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        places.push_back(tool.parent_path() / FUDEMARU_INSTALLED_REFERENCE_STROKES);
    places.emplace_back(FUDEMARU_BUILT_REFERENCE_STROKES);
    for (const std::filesystem::path &path : places) {
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        const ReferenceStrokeFile file;
        if (const ReferenceStrokes *strokes = file.get(cp932::fromUtf8(path.string())))
            return *strokes;
        throw std::runtime_error(path.string() + ": not a whole reference-strokes file");
    }
    throw std::runtime_error(places.front().string() + ": cannot be opened");
}

// More than any word table (the shipped lists are under a megabyte); a larger input is
// refused rather than read without end.
constexpr std::uint64_t maxTableSize = std::uint64_t{64} << 20;

// The table to import, read whole from a regular file or, for "-", from standard input;
// throws std::runtime_error saying why it cannot be. A device or FIFO named as the file
// is refused, not read.
std::string readTable(std::string_view file)
{
    const std::string name(file);
    const FileDescriptor input = file == "-" ? FileDescriptor(::dup(STDIN_FILENO))
                                             : openLearnerFileAt(std::filesystem::path(name), OpenFor::Reading);
    if (!input) {
        std::error_code error;
        if (std::filesystem::exists(name, error))
            throw std::runtime_error(name + ": not a regular file (give a file, or - for standard input)");
        throw std::runtime_error(name + ": cannot be opened");
    }
    std::string bytes;
    if (!readWholeFile(input, bytes, maxTableSize))
        throw std::runtime_error(name + ": cannot be read");
    if (bytes.size() > maxTableSize)
        throw std::runtime_error(name + ": larger than " + std::to_string(maxTableSize >> 20)
                                 + " MB, far more than a word table; nothing imported");
    return bytes;
}

bool written(std::ostream &out, std::ostream &err)
{
    out.flush();
    if (!out)
        err << "fudemaru-dict: cannot write the output\n";
    return static_cast<bool>(out);
}

int lookUp(std::string_view command, Args args, std::ostream &out, std::ostream &err)
{
    std::int64_t index = 0;
    if (!(command == "count" && args.size() == 1)
        && !(command == "line" && args.size() == 2 && parseIndex(args[0], index)))
        return usage(err);

    const std::string_view file = args.back();
    try {
        // The program keeps its paths in Shift-JIS; file names come here in UTF-8.
        const std::string path = cp932::fromUtf8(file);
        if (command == "count")
            out << countLines(path) << '\n';
        else
            out << entryLine(path, index) << '\n';
        out.flush();
    } catch (const FileOpenError &) {
        // Named as given: its Shift-JIS form may read back as another name.
        err << "fudemaru-dict: Cannot open file " << file << '\n';
        return failed;
    } catch (const LibraryError &error) {
        err << "fudemaru-dict: " << cp932::toUtf8(error.what()) << '\n';
        return failed;
    } catch (const cp932::EncodeError &) {
        err << "fudemaru-dict: " << file << ": the name has no Shift-JIS form\n";
        return failed;
    }
    return written(out, err) ? 0 : failed;
}

int check(Args args, std::ostream &out, std::ostream &err)
{
    if (args.empty() || args.size() > 2)
        return usage(err);
    const std::string_view file = args.back();
    std::optional<ListKind> kind = listKindOfFile(file);
    if (args.size() == 2) {
        const std::string_view option = args[0];
        if (option != "--compounds" && option != "--idioms")
            return usage(err);
        kind = option == "--compounds" ? ListKind::Compounds : ListKind::Idioms;
    }
    if (!kind) {
        err << "fudemaru-dict: " << file
            << ": say --compounds or --idioms (only jyukugo.txt and yoji.txt tell by their name)\n";
        return misused;
    }

    std::string bytes;
    try {
        // The drill's own reader, which takes the path in Shift-JIS.
        const std::string path = cp932::fromUtf8(file);
        if (!readWholeFile(openLearnerFile(path, OpenFor::Reading), bytes, maxCheckedSize)) {
            err << "fudemaru-dict: Cannot open file " << file << '\n';
            return misused;
        }
        if (bytes.size() > maxCheckedSize) {
            err << "fudemaru-dict: " << file << ": larger than " << (maxCheckedSize >> 30)
                << " GB, far more than a word list; not checked\n";
            return misused;
        }
    } catch (const cp932::EncodeError &) {
        err << "fudemaru-dict: " << file << ": the name has no Shift-JIS form\n";
        return misused;
    }

    const int status = reportCheck(file, bytes, *kind, out);
    return written(out, err) ? status : misused;
}

int import(Args args, std::ostream &out, std::ostream &err)
{
    if (args.size() != 2 || (std::string_view(args[0]) != "compounds" && std::string_view(args[0]) != "idioms"))
        return usage(err);
    const ListKind kind = std::string_view(args[0]) == "compounds" ? ListKind::Compounds : ListKind::Idioms;
    const std::string_view file = args[1];

    ImportResult result;
    std::optional<Spool> spool;
    try {
        const std::string table = readTable(file);
        const std::optional<ReferenceStrokes> strokes =
            kind == ListKind::Compounds ? std::optional(loadStrokes()) : std::nullopt;
        spool.emplace();
        // Each refusal is told as soon as it is found, so none of them piles up; nor do the
        // entries, which wait in the spool.
        result = importList(
            table, kind, strokes ? &*strokes : nullptr,
            [&](const Refusal &refusal) {
                err << "fudemaru-dict: " << file << ':' << refusal.line << ": ";
                if (!refusal.field.empty())
                    err << refusal.field << ": ";
                err << refusal.reason << '\n';
            },
            [&](std::string_view entry) { spool->write(entry); });
    } catch (const std::runtime_error &error) {
        err << "fudemaru-dict: " << error.what() << '\n';
        return misused;
    }

    if (result.stopped) {
        err << "fudemaru-dict: stopped after " << result.refusals << " refusals; nothing written\n";
        return failed;
    }
    if (result.refusals != 0) {
        err << "fudemaru-dict: nothing written: " << result.refusals
            << (result.refusals == 1 ? " refusal" : " refusals") << '\n';
        return failed;
    }
    if (std::string why; !spool->copyTo(out, why)) {
        err << "fudemaru-dict: " << why << "; nothing written\n";
        return misused;
    }
    return written(out, err) ? 0 : misused;
}

} // namespace

int runDictTool(Args args, std::ostream &out, std::ostream &err)
{
    const std::string_view command = args.size() > 1 ? args[1] : "";
    const Args rest = args.size() > 2 ? args.subspan(2) : Args();
    if (command == "count" || command == "line")
        return lookUp(command, rest, out, err);
    if (command == "check")
        return check(rest, out, err);
    if (command == "import")
        return import(rest, out, err);
    if (command == "--help" || command == "--version") {
        if (command == "--help")
            out << usageText;
        else
            out << "fudemaru-dict " FUDEMARU_VERSION "\n";
        return written(out, err) ? 0 : failed;
    }
    return usage(err);
}

} // namespace fudemaru
