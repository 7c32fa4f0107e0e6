#include "tools/fudemaru-dict/dict_import.h"

#include "platform/cp932.h"
#include "tools/dictgen/dictgen.h"
#include "tools/fudemaru-dict/blank_field.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace fudemaru {

namespace {

// A line split at its TABs: its first fields and how many it has.
struct Fields {
    std::array<std::string_view, 3> first;
    std::size_t count = 0;
};

Fields splitTabs(std::string_view line)
{
    Fields fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        if (fields.count < fields.first.size())
            fields.first[fields.count] = line.substr(0, tab);
        ++fields.count;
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

// Takes the first line off the text: up to its first CR or LF, which goes too, with the LF
// of a CR LF.
std::string_view takeLine(std::string_view &text)
{
    const auto end = static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }) - text.begin());
    const std::string_view line = text.substr(0, end);
    std::size_t next = end == text.size() ? end : end + 1;
    if (end != text.size() && text[end] == '\r' && next < text.size() && text[next] == '\n')
        ++next;
    text.remove_prefix(next);
    return line;
}

// The whole lines at the start of the text, about `size` bytes of them (at least one line):
// up to a line end, never between the CR and LF of a CR LF.
std::string_view stretchOfLines(std::string_view text, std::size_t size)
{
    if (text.size() <= size)
        return text;
    const std::size_t last = text.find_last_of("\r\n", size - 1);
    if (last == std::string_view::npos) {
        std::string_view rest = text;
        takeLine(rest);
        return text.substr(0, text.size() - rest.size());
    }
    std::size_t end = last + 1;
    if (text[last] == '\r' && end < text.size() && text[end] == '\n')
        ++end;
    return text.substr(0, end);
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

// The pairs of each kanji at each number of kanji, worked out once from the reference
// strokes: a table of a million compounds is made of a few thousand kanji. Found by the
// two bytes of the kanji, for compounds of up to cachedCounts kanji.
class KanjiCodes {
public:
    explicit KanjiCodes(const ReferenceStrokes *strokes) : strokes_(strokes) {}

    // The pairs, or null when the character has no strokes; valid until the next call.
    const std::string *pairs(std::string_view character, std::size_t kanjiCount)
    {
        if (character.size() != 2)
            return nullptr;
        if (kanjiCount > cachedCounts)
            return work(character, kanjiCount, uncached_) ? &uncached_ : nullptr;
        std::vector<std::uint32_t> &places = places_[kanjiCount - 1];
        if (places.empty())
            places.resize(1 << 16);
        std::uint32_t &place = places[static_cast<unsigned char>(character[0]) << 8 | static_cast<unsigned char>(character[1])];
        if (place == unknown) {
            std::string code;
            place = noStrokes;
            if (work(character, kanjiCount, code)) {
                codes_.push_back(std::move(code));
                place = static_cast<std::uint32_t>(codes_.size() + 1);
            }
        }
        return place == noStrokes ? nullptr : &codes_[place - 2];
    }

private:
    static constexpr std::size_t cachedCounts = 8;
    static constexpr std::uint32_t unknown = 0, noStrokes = 1; // else the index in codes_ + 2

    bool work(std::string_view character, std::size_t kanjiCount, std::string &code) const
    {
        const std::optional<ReferenceKanji> kanji = strokes_->find(character);
        if (kanji)
            code = dictgen::strokeCode(*kanji, kanjiCount);
        return kanji.has_value();
    }

    const ReferenceStrokes *strokes_;
    std::array<std::vector<std::uint32_t>, cachedCounts> places_;
    std::deque<std::string> codes_;
    std::string uncached_;
};

class LineImport {
public:
    LineImport(std::size_t line, const RefusalReport &report) : line_(line), report_(report) {}

    void refuse(const char *field, std::string reason)
    {
        report_({line_, field, std::move(reason)});
        ++refusals_;
    }
    std::size_t refusals() const { return refusals_; }

    // The field in Shift-JIS into `bytes`; false when it is refused. `separator` is the byte that
    // would end this field early in the drill's split (0 for none); a reading is also
    // refused an "=", since its line in the accepted answers is split at the first "=".
    // A headword or reading is what the learner types back: one of spaces only could
    // never be told from an empty answer.
    // `converted` is the field in Shift-JIS when its whole line has been converted already.
    bool field(const char *name, std::string_view text, std::optional<std::string_view> converted, char separator,
               std::string &bytes, bool reading = false)
    {
        const bool typed = std::string_view(name) != "meaning";
        const std::size_t before = refusals_;
        if (text.empty())
            refuse(name, "empty");
        else if (!converted && !dictgen::isUtf8(text)) // a text that converts is UTF-8
            refuse(name, "not UTF-8 text");
        else if (typed && onlySpaces(text, "\u3000"))
            refuse(name, "spaces only");
        if (refusals_ != before)
            return false;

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
            return false;
        if (converted) {
            bytes.assign(*converted);
        } else {
            try {
                bytes = cp932::fromUtf8(text);
            } catch (const cp932::EncodeError &error) {
                refuse(name, describe(error.character()) + " has no Shift-JIS form");
            }
        }
        return refusals_ == before;
    }

    // The stroke code of a headword (as UTF-8 and as its Shift-JIS bytes); false when a
    // character has no reference strokes.
    bool strokeCode(std::string_view utf8, std::string_view bytes, KanjiCodes &codes, std::string &code)
    {
        const std::size_t count = cp932::characterCount(bytes);
        code.clear();
        std::u32string characters; // for the refusals only
        for (std::size_t at = 0, i = 0; at < bytes.size(); ++i) {
            const std::size_t size = cp932::isLeadByte(static_cast<unsigned char>(bytes[at])) ? 2 : 1;
            if (const std::string *pairs = codes.pairs(bytes.substr(at, size), count)) {
                code += *pairs;
            } else {
                if (characters.empty())
                    characters = dictgen::toCodePoints(utf8);
                if (characters.find(characters[i]) == i)
                    refuse("headword", describe(characters[i]) + " has no stroke data");
            }
            at += size;
        }
        return characters.empty();
    }

private:
    std::size_t line_;
    const RefusalReport &report_;
    std::size_t refusals_ = 0;
};

} // namespace

ImportResult importList(std::string_view utf8, ListKind kind, const ReferenceStrokes *strokes,
                        const RefusalReport &report, const EntryWrite &write)
{
    const bool compounds = kind == ListKind::Compounds;
    const std::size_t fieldCount = compounds ? 2 : 3;
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    ImportResult result;
    std::size_t number = 0;
    // The fields and the line at hand, used again for every line.
    std::string headword, reading, third, entry;
    KanjiCodes codes(strokes);
    // The table a stretch of lines at a time, also in Shift-JIS when the whole stretch has
    // that form: one conversion for all its lines, which costs less than one for each.
    // Line ends are the same bytes in both, and no other byte of Shift-JIS is one, so the
    // two split into the same lines.
    constexpr std::size_t stretchSize = 1 << 16;
    std::string stretchBytes;
    while (!utf8.empty() && !result.stopped) {
        std::string_view stretch = stretchOfLines(utf8, stretchSize);
        utf8.remove_prefix(stretch.size());
        std::optional<std::string_view> converted;
        try {
            stretchBytes = cp932::fromUtf8(stretch);
            converted = stretchBytes;
        } catch (const cp932::EncodeError &) {
        }
        while (!stretch.empty()) {
            if (result.refusals >= maxRefusals) {
                result.stopped = true;
                break;
            }
            const std::string_view line = takeLine(stretch);
            const std::optional<std::string_view> lineBytes =
                converted ? std::optional(takeLine(*converted)) : std::nullopt;
            ++number;
            if (line.empty() || line.starts_with('#'))
                continue;

            LineImport import(number, report);
            const Fields fields = splitTabs(line);
            const Fields fieldBytes = lineBytes ? splitTabs(*lineBytes) : Fields();
            const auto bytesOf = [&](std::size_t i) {
                return lineBytes ? std::optional(fieldBytes.first[i]) : std::nullopt;
            };
            if (fields.count != fieldCount) {
                import.refuse("", std::string(compounds ? "expected headword TAB reading"
                                                        : "expected idiom TAB reading TAB meaning")
                                      + ", found " + std::to_string(fields.count) + (fields.count == 1 ? " field" : " fields"));
            } else {
                const bool headwordGood = import.field("headword", fields.first[0], bytesOf(0), '=', headword);
                const bool readingGood = import.field("reading", fields.first[1], bytesOf(1), '*', reading, true);
                const bool thirdGood = compounds ? headwordGood && import.strokeCode(fields.first[0], headword, codes, third)
                                                 : import.field("meaning", fields.first[2], bytesOf(2), 0, third);
                if (headwordGood && readingGood && thirdGood && result.refusals == 0) {
                    entry.assign(headword).append(1, '=').append(reading).append(1, '*').append(third).append("\r\n");
                    write(entry);
                }
            }
            result.refusals += import.refusals();
        }
    }
    return result;
}

} // namespace fudemaru
