#include "tools/dictgen/dictgen.h"

#include "data/kanji_grades.h"
#include "handwriting/reference_strokes.h"
#include "handwriting/stroke_code.h"
#include "platform/cp932.h"
#include "quiz/entry.h"
#include "tools/dictgen/word_sources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace fudemaru::dictgen {

namespace {

[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

Stroke parseStroke(const nlohmann::json &value, const std::string &kanji)
{
    if (!value.is_array() || value.size() != 4)
        fail("stroke of " + kanji + " is not [x1, y1, x2, y2]");
    int coordinates[4];
    for (int i = 0; i < 4; ++i) {
        if (!value[i].is_number_integer())
            fail("stroke of " + kanji + " has a coordinate that is not a whole number");
        coordinates[i] = value[i].get<int>();
    }
    return {coordinates[0], coordinates[1], coordinates[2], coordinates[3]};
}

// Whether a direction (adjacent, opposite) lies within the snapping angle of the
// adjacent axis.
bool withinSnap(double adjacent, double opposite)
{
    const double degrees = std::atan2(std::abs(opposite), std::abs(adjacent)) * 180.0 / std::numbers::pi;
    return degrees <= kSnapDegrees;
}

std::vector<std::string> splitTabs(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

void appendLine(std::string &out, const std::string &utf8)
{
    out += cp932::fromUtf8(utf8);
    out += "\r\n";
}

// Takes the first character off `utf8`; nothing when it is not a well-formed UTF-8
// sequence, which loses its lead byte and the continuation bytes that follow it.
std::optional<char32_t> decodeUtf8(std::string_view &utf8)
{
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    // Length, the bits the lead byte gives and the least code point of that length.
    std::size_t length = 1;
    char32_t character = lead;
    char32_t least = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        least = 0x10000;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0x80) {
        utf8.remove_prefix(1);
        return std::nullopt;
    }
    std::size_t taken = 1;
    for (; taken < length; ++taken) {
        if (taken >= utf8.size() || (byte(taken) & 0xC0) != 0x80)
            break;
        character = (character << 6) | (byte(taken) & 0x3F);
    }
    utf8.remove_prefix(taken);
    if (taken != length || character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return character;
}

// 々 written out as the character it repeats.
std::u32string withRepeatsWrittenOut(std::u32string_view text)
{
    std::u32string out;
    for (const char32_t c : text)
        out += c == U'々' && !out.empty() ? out.back() : c;
    return out;
}

} // namespace

StrokeTable parseStrokeData(std::string_view json)
{
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded())
        fail("stroke data is not JSON");
    if (!document.is_object())
        fail("stroke data is not an object keyed by stroke count");

    StrokeTable table;
    for (const auto &[count, kanjiList] : document.items()) {
        if (!kanjiList.is_object())
            fail("stroke count " + count + " does not hold an object");
        for (const auto &[kanji, strokeList] : kanjiList.items()) {
            const std::u32string codePoints = toCodePoints(kanji);
            if (codePoints.size() != 1)
                fail("stroke data key " + kanji + " is not one character");
            if (!strokeList.is_array())
                fail("strokes of " + kanji + " are not a list");
            std::vector<Stroke> strokes;
            for (const nlohmann::json &stroke : strokeList)
                strokes.push_back(parseStroke(stroke, kanji));
            table[codePoints.front()] = std::move(strokes);
        }
    }
    return table;
}

double cellSide(int kanjiCount)
{
    if (kanjiCount < 1)
        throw std::invalid_argument("a headword has at least one kanji");
    return compoundCellSide(static_cast<std::size_t>(kanjiCount));
}

Movement scaledMovement(const Stroke &stroke, double side)
{
    // side is 97 or a multiple of 1/4, so the products are exact and a true half stays
    // a half for lround, which rounds it away from zero.
    const auto scale = [side](int delta) { return static_cast<int>(std::lround(delta * side / kDataBox)); };
    return {scale(stroke.x2 - stroke.x1), scale(stroke.y2 - stroke.y1)};
}

Movement padMovement(const Stroke &stroke, double side)
{
    Movement movement = scaledMovement(stroke, side);
    const int dataDx = stroke.x2 - stroke.x1;
    const int dataDy = stroke.y2 - stroke.y1;
    if (withinSnap(dataDx, dataDy))
        movement.dy = 0;
    if (withinSnap(dataDy, dataDx))
        movement.dx = 0;
    return movement;
}

namespace {

void appendPair(std::string &code, const Stroke &stroke, double side)
{
    const Movement move = padMovement(stroke, side);
    // The press point does not matter to the pair; the origin keeps it simple.
    code += strokePair(strokeDigits(0, 0, move.dx, move.dy));
}

} // namespace

std::optional<std::string> strokeCode(std::u32string_view headword, const StrokeTable &table)
{
    const double side = cellSide(static_cast<int>(headword.size()));
    std::string code;
    for (const char32_t kanji : headword) {
        const auto found = table.find(kanji);
        if (found == table.end())
            return std::nullopt;
        for (const Stroke &stroke : found->second)
            appendPair(code, stroke, side);
    }
    return code;
}

std::string strokeCode(const ReferenceKanji &kanji, std::size_t kanjiCount)
{
    const double side = cellSide(static_cast<int>(kanjiCount));
    std::string code;
    for (const ReferenceStroke &s : kanji.strokes)
        appendPair(code, {s.x1, s.y1, s.x2, s.y2}, side);
    return code;
}

std::string buildReferenceStrokeFile(const StrokeTable &table)
{
    std::vector<char32_t> kanji;
    for (const auto &[character, strokes] : table)
        kanji.push_back(character);
    std::sort(kanji.begin(), kanji.end());
    std::vector<ReferenceStrokes::Entry> entries;
    for (const char32_t character : kanji) {
        std::string bytes;
        try {
            bytes = cp932::fromUtf8(toUtf8(character));
        } catch (const cp932::EncodeError &) {
            continue;
        }
        const std::vector<Stroke> &strokes = table.at(character);
        if (bytes.size() != 2 || strokes.empty())
            continue;
        std::vector<ReferenceStroke> reference;
        for (const Stroke &s : strokes) {
            for (const int v : {s.x1, s.y1, s.x2, s.y2})
                if (v < 0 || v > referenceBox)
                    fail("a stroke of " + toUtf8(character) + " leaves the 0..255 box");
            const auto b = [](int v) { return static_cast<std::uint8_t>(v); };
            reference.push_back({b(s.x1), b(s.y1), b(s.x2), b(s.y2)});
        }
        entries.emplace_back(std::move(bytes), std::move(reference));
    }
    return ReferenceStrokes::encode(entries);
}

std::string buildKanjiGradeFile(const std::map<char32_t, int> &kanjidicGrades)
{
    std::vector<KanjiGrades::Entry> entries;
    for (const auto &[kanji, grade] : kanjidicGrades)
        if (isPrimaryGrade(grade))
            entries.emplace_back(cp932::fromUtf8(toUtf8(kanji)), grade);
    return KanjiGrades::encode(std::move(entries));
}

std::vector<SourceRow> parseSourceTable(std::string_view utf8, bool withMeaning)
{
    std::vector<SourceRow> rows;
    const std::size_t expectedFields = withMeaning ? 3 : 2;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        const auto where = [lineNumber](const char *what) {
            return "line " + std::to_string(lineNumber) + ": " + what;
        };
        std::vector<std::string> fields = splitTabs(line);
        if (fields.size() != expectedFields)
            fail(where(withMeaning ? "expected idiom TAB reading TAB meaning" : "expected headword TAB reading"));
        for (const std::string &field : fields) {
            if (field.empty())
                fail(where("empty field"));
        }
        if (entryFieldCut(fields[0], EntryField::Headword) != std::string::npos)
            fail(where("\"=\" in the headword"));
        if (entryFieldCut(fields[1], EntryField::Reading) != std::string::npos)
            fail(where("\"*\" or \"=\" in the reading"));

        SourceRow row;
        row.line = lineNumber;
        row.headword = std::move(fields[0]);
        row.reading = std::move(fields[1]);
        if (withMeaning)
            row.meaning = std::move(fields[2]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::map<std::string, std::string> parseRefusedTable(std::string_view utf8)
{
    std::map<std::string, std::string> reasons;
    for (SourceRow &row : parseSourceTable(utf8, false)) {
        if (!reasons.emplace(std::move(row.headword), std::move(row.reading)).second)
            fail("line " + std::to_string(row.line) + ": a headword listed twice");
    }
    return reasons;
}

namespace {

std::string joined(const std::vector<std::string> &readings)
{
    std::string text;
    for (const std::string &reading : readings)
        text += (text.empty() ? "" : ", ") + reading;
    return text;
}

// Why the row's headword has a second reading in common use; empty when it has none.
std::string secondReading(const SourceRow &row, const EdictWords &edict, const SkkDictionary &skk)
{
    const std::vector<std::string> &common = edict.commonReadings(row.headword);
    if (common.size() >= 2)
        return "EDICT marks it common under two readings: " + joined(common);
    if (common.size() == 1 && common.front() != row.reading)
        return "EDICT marks it common under another reading: " + common.front();
    if (!common.empty())
        return {};
    std::vector<std::string> others;
    for (const std::string &reading : edict.plainReadings(row.headword))
        if (reading != row.reading && skk.lists(reading, row.headword))
            others.push_back(reading);
    if (others.empty())
        return {};
    return "EDICT marks no reading common, and EDICT and SKK-JISYO.L both give it as " + joined(others);
}

} // namespace

std::vector<Refusal> refusals(const std::vector<SourceRow> &rows, const EdictWords &edict, const SkkDictionary &skk,
                              const std::map<std::string, std::string> &reviewed)
{
    std::vector<Refusal> refused;
    for (const SourceRow &row : rows) {
        if (const auto found = reviewed.find(row.headword); found != reviewed.end()) {
            refused.push_back({row.headword, "refused after review: " + found->second});
            continue;
        }
        if (std::string why = secondReading(row, edict, skk); !why.empty())
            refused.push_back({row.headword, std::move(why)});
    }
    return refused;
}

std::size_t idiomCharactersInMeaning(std::u32string_view idiom, std::u32string_view meaning)
{
    std::map<char32_t, std::size_t> left;
    for (const char32_t c : withRepeatsWrittenOut(idiom))
        ++left[c];
    std::size_t shared = 0;
    for (const char32_t c : withRepeatsWrittenOut(meaning)) {
        if (const auto found = left.find(c); found != left.end() && found->second > 0) {
            --found->second;
            ++shared;
        }
    }
    return shared;
}

std::string buildCompoundFile(const std::vector<SourceRow> &rows, const StrokeTable &table,
                              std::vector<std::string> *skipped)
{
    std::string out;
    for (const SourceRow &row : rows) {
        const std::optional<std::string> code = strokeCode(toCodePoints(row.headword), table);
        if (!code) {
            if (skipped)
                skipped->push_back(row.headword);
            continue;
        }
        appendLine(out, entryLine(row.headword, row.reading, *code));
    }
    return out;
}

std::string buildIdiomFile(const std::vector<SourceRow> &rows)
{
    std::string out;
    for (const SourceRow &row : rows)
        appendLine(out, entryLine(row.headword, row.reading, row.meaning));
    return out;
}

std::u32string toCodePoints(std::string_view utf8)
{
    std::u32string characters;
    while (!utf8.empty())
        characters += decodeUtf8(utf8).value_or(U'\uFFFD');
    return characters;
}

bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        if (!decodeUtf8(text))
            return false;
    }
    return true;
}

std::string toUtf8(char32_t character)
{
    std::string bytes;
    if (character < 0x80) {
        bytes += static_cast<char>(character);
    } else if (character < 0x800) {
        bytes += static_cast<char>(0xC0 | (character >> 6));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        bytes += static_cast<char>(0xE0 | (character >> 12));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (character >> 18));
        bytes += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
    return bytes;
}

} // namespace fudemaru::dictgen
