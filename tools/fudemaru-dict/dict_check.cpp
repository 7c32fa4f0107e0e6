#include "tools/fudemaru-dict/dict_check.h"

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "quiz/entry.h"
#include "tools/fudemaru-dict/blank_field.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace fudemaru {

namespace {

// The first byte of each line that does not start a Shift-JIS character, found by one
// walk over the whole text that goes on from a line's start only past a byte found in an
// earlier line: lines end at bytes that are characters of their own, so a walk that goes
// on over them reads each line as a walk from its start would.
class ShiftJisScan {
public:
    explicit ShiftJisScan(std::string_view text) : text_(text) {}

    // Offset within the line of [start, start + size) of its first such byte.
    std::optional<std::size_t> firstInLine(std::size_t start, std::size_t size)
    {
        if (scanned_ <= start) {
            const std::size_t found = cp932::firstInvalid(text_.substr(start));
            invalid_ = found == std::string_view::npos ? text_.size() : start + found;
            scanned_ = invalid_ == text_.size() ? text_.size() : invalid_ + 1;
        }
        if (invalid_ < start + size)
            return invalid_ - start;
        return std::nullopt;
    }

private:
    std::string_view text_;
    std::size_t invalid_ = 0;  // the byte the last walk stopped at, or the text's size
    std::size_t scanned_ = 0;  // lines starting before this are known to the walk
};

std::string hexByte(char c)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned char>(c));
    return text;
}

// Bytes as ASCII, anything else as \xNN, so a message never carries raw bytes.
std::string shown(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        if (c >= 0x20 && c < 0x7F)
            text += c;
        else
            text += "\\x" + hexByte(c).substr(2);
    }
    return text;
}

// A byte that a terminal or window showing the line would act on rather than show:
// below a space, or DEL. Neither is ever the second byte of a Shift-JIS character.
bool isControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// The full-width space in Shift-JIS.
constexpr std::string_view fullWidthSpace = "\x81\x40";

// A stroke code is pairs of a horizontal digit 0-2 and a vertical digit 1-2.
void checkCode(std::string_view code, std::vector<std::string> &problems)
{
    if (code.size() % 2 != 0)
        problems.push_back("stroke code has an odd number of digits (" + std::to_string(code.size()) + ")");
    for (std::size_t at = 0; at + 1 < code.size(); at += 2) {
        const char horizontal = code[at];
        const char vertical = code[at + 1];
        if (horizontal < '0' || horizontal > '2' || (vertical != '1' && vertical != '2')) {
            problems.push_back("stroke code pair " + std::to_string(at / 2 + 1) + " \"" + shown(code.substr(at, 2))
                               + "\" is not a stroke (first digit 0-2, second 1-2)");
            return;
        }
    }
}

// An entry line as the drill splits it, with whether each separator is there.
struct SplitLine {
    EntryParts parts;
    bool hasEquals;
    bool hasStar; // a "*" after the first "=" (anywhere when there is no "=")
};

SplitLine splitAsTheDrill(std::string_view line)
{
    const std::size_t equals = line.find('=');
    const std::string_view rest = equals == std::string_view::npos ? line : line.substr(equals + 1);
    return {splitEntry(line), equals != std::string_view::npos, rest.find('*') != std::string_view::npos};
}

// The separators and fields of one non-empty line.
void checkFields(const SplitLine &split, ListKind kind, std::vector<std::string> &problems)
{
    const EntryParts &parts = split.parts;
    if (!split.hasEquals)
        problems.emplace_back("no \"=\" after the headword");
    else if (parts.headword.empty())
        problems.emplace_back("empty headword");
    else if (onlySpaces(parts.headword, fullWidthSpace))
        problems.emplace_back("headword of spaces only");
    if (!split.hasStar) {
        problems.emplace_back("no \"*\" after the reading");
        return;
    }
    if (parts.reading.empty())
        problems.emplace_back("empty reading");
    else if (onlySpaces(parts.reading, fullWidthSpace))
        problems.emplace_back("reading of spaces only");
    else if (parts.reading.find('=') != std::string_view::npos)
        problems.emplace_back("\"=\" in the reading would split the line the accepted answers (jukugo.ans) keep for it");
    if (parts.third.empty())
        problems.emplace_back(kind == ListKind::Compounds ? "empty stroke code" : "empty meaning");
    else if (kind == ListKind::Compounds)
        checkCode(parts.third, problems);
}

// Remembers where each line, and each headword with its reading, first stood, in about
// five bytes a non-empty line besides the text: one open-addressing table of line
// offsets, whose keys are read from the text itself, and the offset of every 64th line,
// from which the number of any line is found again. The bits of a slot that a text's
// offsets leave free (6 for a text of 50 MB) hold bits of the key's hash, so that a
// different key is mostly passed over without reading its line. A line keys under its
// headword and reading with their separators ("headword=reading*"), or whole when it
// lacks one of them; the two kinds of key never meet, as only the first kind has a "*"
// after an "=" and ends there.
class FirstLines {
public:
    // `lines` in all, of which `keyed` are not empty: only those are noted.
    FirstLines(std::string_view text, std::size_t lines, std::size_t keyed)
        : text_(text), offsetBits_(static_cast<unsigned>(std::bit_width(text.size() + 1))),
          slots_(keyed + keyed / 4 + 1, 0)
    {
        checkpoints_.reserve(lines / linesPerCheckpoint + 1);
    }

    // Line `index` starts at `start`; lines come in order, each once.
    // Every line, checked or not (an empty one), as it starts: every linesPerCheckpoint-th
    // start is kept, so that a line's number can be counted again from the one before it.
    void lineStarts(std::uint32_t index, std::size_t start)
    {
        if (index % linesPerCheckpoint == 0)
            checkpoints_.push_back(static_cast<std::uint32_t>(start));
    }

    // A line's key with its hash. Making it starts to fetch the key's slot, so that the
    // line's other checks run while the slot comes.
    struct Key {
        std::string_view text;
        bool whole;
        std::uint64_t hash;
    };

    Key keyOf(std::string_view line, const SplitLine &split) const
    {
        const bool whole = !split.hasEquals || !split.hasStar;
        const std::string_view text =
            whole ? line : line.substr(0, split.parts.headword.size() + 1 + split.parts.reading.size() + 1);
        const std::uint64_t hash = std::hash<std::string_view>()(text);
        __builtin_prefetch(&slots_[hash % slots_.size()]);
        return {text, whole, hash};
    }

    void check(const Key &key, std::size_t start, std::string_view line, std::vector<std::string> &problems)
    {
        const auto first = firstOrNote(key, static_cast<std::uint32_t>(start));
        if (!first)
            return;
        const std::string number = std::to_string(lineNumberAt(*first));
        if (lineAt(*first) == line)
            problems.push_back("same line as line " + number);
        else
            problems.push_back("same headword and reading as line " + number);
    }

private:
    static constexpr std::uint32_t linesPerCheckpoint = 64;

    // The line that starts at `start`: up to its line end, or the NUL or end of the text
    // that ends it.
    std::string_view lineAt(std::uint32_t start) const
    {
        const std::string_view rest = text_.substr(start);
        return rest.substr(0, rest.find_first_of(std::string_view("\r\n\0", 3)));
    }

    // The offset of the first line with this key, after noting `start` under it when it
    // is the first. A line holds a headword's key when it starts with it, as the key
    // ends at the separators that end the line's own headword and reading; a whole line's
    // key only when it is the line. A key holds no line end or NUL, so a text that starts
    // with it holds it within one line.
    std::optional<std::uint32_t> firstOrNote(const Key &key, std::uint32_t start)
    {
        const std::uint64_t hash = key.hash;
        // The top bits of the hash, where the slot comes from its remainder.
        const std::uint32_t tag =
            offsetBits_ >= 32 ? 0 : static_cast<std::uint32_t>(hash >> (64 - (32 - offsetBits_))) << offsetBits_;
        const std::uint32_t offsetMask = offsetBits_ >= 32 ? UINT32_MAX : (std::uint32_t{1} << offsetBits_) - 1;
        std::size_t slot = hash % slots_.size();
        for (;; slot = slot + 1 == slots_.size() ? 0 : slot + 1) {
            if (slots_[slot] == 0) {
                slots_[slot] = (start + 1) | tag;
                return std::nullopt;
            }
            if ((slots_[slot] & ~offsetMask) != tag)
                continue;
            const std::uint32_t noted = (slots_[slot] & offsetMask) - 1;
            const std::string_view rest = text_.substr(noted);
            if (rest.starts_with(key.text) && (!key.whole || endsLine(rest, key.text.size())))
                return noted;
        }
    }

    // Whether the text ends a line at `at`: a line end, a NUL or its end.
    static bool endsLine(std::string_view text, std::size_t at)
    {
        return at == text.size() || text[at] == '\r' || text[at] == '\n' || text[at] == '\0';
    }

    // The number (from 1) of the line that starts at `start`, counted on from the
    // checkpoint before it, over lines that end as the drill's reader ends them.
    std::size_t lineNumberAt(std::uint32_t start) const
    {
        const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), start);
        if (after == checkpoints_.begin())
            return 1;
        std::size_t index = static_cast<std::size_t>(after - checkpoints_.begin() - 1) * linesPerCheckpoint;
        for (std::size_t at = *(after - 1); at < start; ++index) {
            const std::size_t end = text_.find_first_of(std::string_view("\r\n\0", 3), at);
            if (end == std::string_view::npos)
                break;
            at = end + (text_.substr(end, 2) == "\r\n" ? 2 : 1);
        }
        return index + 1;
    }

    std::string_view text_;
    unsigned offsetBits_;                    // the low bits of a slot, which hold an offset + 1
    std::vector<std::uint32_t> slots_;       // line offset + 1 and hash bits; 0 for an empty slot
    std::vector<std::uint32_t> checkpoints_; // where lines 0, 64, 128... start
};

// What ends the line at offset `end` of the text, when it is not CR LF.
std::string lineEndProblem(std::string_view bytes, std::size_t end)
{
    if (end == bytes.size())
        return "no line end after the last line";
    if (bytes[end] == '\n')
        return "line ends in LF alone, not CR LF";
    if (bytes[end] == '\r' && (end + 1 == bytes.size() || bytes[end + 1] != '\n'))
        return "line ends in CR alone, not CR LF";
    return {};
}

} // namespace

bool checkList(std::string_view bytes, ListKind kind, const std::function<void(const Finding &)> &report)
{
    if (bytes.size() > maxCheckedSize)
        return false;
    // The drill's reader, once to count the lines and once to look at each.
    std::size_t keyed = 0;
    LineSplitter counter([&keyed](std::string_view line) {
        keyed += line.empty() ? 0 : 1;
        return true;
    });
    counter.feed(bytes);
    counter.finish();
    const std::size_t nul = bytes.find('\0');
    FirstLines firstLines(bytes, static_cast<std::size_t>(counter.lines()), keyed);
    ShiftJisScan shiftJis(bytes);
    std::uint32_t index = 0;
    std::size_t start = 0; // where the line begins in the text: lines follow each other
    bool nulEndsALine = false;
    std::vector<std::string> problems; // of the line at hand

    LineSplitter lines([&](std::string_view line) {
        const std::size_t number = index + 1;
        firstLines.lineStarts(index, start);
        problems.clear();
        std::optional<SplitLine> split;
        std::optional<FirstLines::Key> key;
        if (!line.empty()) {
            split = splitAsTheDrill(line);
            key = firstLines.keyOf(line, *split);
        }
        if (const auto offset = shiftJis.firstInLine(start, line.size()))
            problems.push_back("byte " + std::to_string(*offset + 1) + " (" + hexByte(line[*offset])
                               + ") is not Shift-JIS text");
        if (const auto control = std::find_if(line.begin(), line.end(), isControl); control != line.end())
            problems.push_back("byte " + std::to_string(control - line.begin() + 1) + " (" + hexByte(*control)
                               + ") is a control character, which a terminal or window would act on");
        if (!split) {
            problems.emplace_back("empty line: the drill counts it as an entry");
        } else {
            checkFields(*split, kind, problems);
            firstLines.check(*key, start, line, problems);
        }
        const std::size_t end = start + line.size();
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
        if (end == nul)
            nulEndsALine = true;
        else if (std::string problem = lineEndProblem(bytes, end); !problem.empty())
            problems.push_back(std::move(problem));

        for (std::string &problem : problems)
            report({number, std::move(problem)});
        ++index;
        return true;
    });
    lines.feed(bytes);
    lines.finish();

    if (nul != std::string_view::npos)
        report({index + (nulEndsALine ? 0u : 1u), "NUL byte: the drill reads nothing from here on"});
    return true;
}

int reportCheck(std::string_view label, std::string_view bytes, ListKind kind, std::ostream &out)
{
    bool found = false;
    const bool checked = checkList(bytes, kind, [&](const Finding &finding) {
        out << label << ':' << finding.line << ": " << finding.message << '\n';
        found = true;
    });
    if (!checked)
        return tooLargeToCheck;
    return found ? 1 : 0;
}

std::optional<ListKind> listKindOfFile(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name == "jyukugo.txt")
        return ListKind::Compounds;
    if (name == "yoji.txt")
        return ListKind::Idioms;
    return std::nullopt;
}

} // namespace fudemaru
