#include "tools/fudemaru-dict/dict_import.h"

#include "platform/cp932.h"
#include "tools/fudemaru-dict/blank_field.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace fudemaru {

namespace {

std::vector<std::string_view> splitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

std::string codePoint(char32_t character)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

// A character for a message: itself in quotes and its code point.
std::string describe(char32_t character)
{
    return "\"" + dictgen::toUtf8(character) + "\" (" + codePoint(character) + ")";
}

// The first control character of UTF-8 text other than NUL: C0 (below a space), DEL or
// C1 (U+0080 to U+009F, two bytes from 0xC2 0x80), which a terminal or window showing
// the list would act on rather than show.
std::optional<char32_t> firstControl(std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if ((byte != 0 && byte < 0x20) || byte == 0x7F)
            return byte;
        if (byte == 0xC2 && at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at + 1]) <= 0x9F)
            return static_cast<unsigned char>(utf8[at + 1]);
    }
    return std::nullopt;
}


class LineImport {
public:
    LineImport(std::size_t line, const RefusalReport &report) : line_(line), report_(report) {}

    void refuse(const char *field, std::string reason)
    {
        report_({line_, field, std::move(reason)});
        ++refusals_;
    }
    std::size_t refusals() const { return refusals_; }

    // The field in Shift-JIS, or nothing when it is refused. `separator` is the byte that
    // would end this field early in the drill's split (0 for none); a reading is also
    // refused an "=", since its line in the accepted answers is split at the first "=".
    // A headword or reading is what the learner types back: one of spaces only could
    // never be told from an empty answer.
    std::optional<std::string> field(const char *name, std::string_view text, char separator, bool reading = false)
    {
        const bool typed = std::string_view(name) != "meaning";
        const std::size_t before = refusals_;
        if (text.empty())
            refuse(name, "empty");
        else if (!dictgen::isUtf8(text))
            refuse(name, "not UTF-8 text");
        else if (typed && onlySpaces(text, "\u3000"))
            refuse(name, "spaces only");
        if (refusals_ != before)
            return std::nullopt;

        if (text.find('\0') != std::string_view::npos)
            refuse(name, "a NUL byte, where the drill would stop reading the list");
        // A control character is told once, and never as itself.
        const auto control = firstControl(text);
        if (control)
            refuse(name, "control character " + codePoint(*control) + ", which a terminal or window would act on");
        if (separator != 0 && text.find(separator) != std::string_view::npos)
            refuse(name, std::string("\"") + separator + "\" would end the " + name + " there in the drill's split");
        if (reading && text.find('=') != std::string_view::npos)
            refuse(name, "\"=\" would split the line the accepted answers (jukugo.ans) keep for it");
        if (control)
            return std::nullopt;
        try {
            std::string bytes = cp932::fromUtf8(text);
            if (refusals_ == before)
                return bytes;
        } catch (const cp932::EncodeError &error) {
            refuse(name, describe(error.character()) + " has no Shift-JIS form");
        }
        return std::nullopt;
    }

    // The stroke code of a headword, or nothing when a character has no stroke data.
    std::optional<std::string> strokeCode(std::string_view headword, const dictgen::StrokeTable &strokes)
    {
        const std::u32string characters = dictgen::toCodePoints(headword);
        bool complete = true;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (!strokes.contains(characters[i]) && characters.find(characters[i]) == i) {
                refuse("headword", describe(characters[i]) + " has no stroke data");
                complete = false;
            }
        }
        return complete ? dictgen::strokeCode(characters, strokes) : std::nullopt;
    }

private:
    std::size_t line_;
    const RefusalReport &report_;
    std::size_t refusals_ = 0;
};

} // namespace

ImportResult importList(std::string_view utf8, ListKind kind, const dictgen::StrokeTable &strokes,
                        const RefusalReport &report)
{
    const bool compounds = kind == ListKind::Compounds;
    const std::size_t fieldCount = compounds ? 2 : 3;
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    ImportResult result;
    std::size_t number = 0;
    while (!utf8.empty()) {
        if (result.refusals >= maxRefusals) {
            result.stopped = true;
            break;
        }
        const std::size_t end = utf8.find_first_of("\r\n");
        const std::string_view line = utf8.substr(0, end);
        std::size_t next = end == std::string_view::npos ? utf8.size() : end + 1;
        if (end != std::string_view::npos && utf8[end] == '\r' && next < utf8.size() && utf8[next] == '\n')
            ++next;
        utf8.remove_prefix(next);
        ++number;
        if (line.empty() || line.starts_with('#'))
            continue;

        LineImport import(number, report);
        const std::vector<std::string_view> fields = splitTabs(line);
        if (fields.size() != fieldCount) {
            import.refuse("", std::string(compounds ? "expected headword TAB reading" : "expected idiom TAB reading TAB meaning")
                                  + ", found " + std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields"));
        } else {
            const auto headword = import.field("headword", fields[0], '=');
            const auto reading = import.field("reading", fields[1], '*', true);
            const auto third = compounds ? (headword ? import.strokeCode(fields[0], strokes) : std::nullopt)
                                         : import.field("meaning", fields[2], 0);
            if (headword && reading && third && result.refusals == 0)
                result.entries += *headword + '=' + *reading + '*' + *third + "\r\n";
        }
        result.refusals += import.refusals();
    }
    if (result.refusals != 0)
        result.entries.clear();
    return result;
}

} // namespace fudemaru
