#include "tools/dictgen/dictgen.h"

#include "handwriting/stroke_code.h"
#include "platform/cp932.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace fudemaru::dictgen {

namespace {

[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

Stroke parseStroke(const QJsonValue &value, const QString &kanji)
{
    const QJsonArray points = value.toArray();
    if (!value.isArray() || points.size() != 4)
        fail("stroke of " + kanji.toStdString() + " is not [x1, y1, x2, y2]");
    int coordinates[4];
    for (int i = 0; i < 4; ++i) {
        if (!points[i].isDouble())
            fail("stroke of " + kanji.toStdString() + " has a non-numeric coordinate");
        coordinates[i] = points[i].toInt();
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

} // namespace

StrokeTable parseStrokeData(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        fail("stroke data is not JSON: " + error.errorString().toStdString());
    if (!document.isObject())
        fail("stroke data is not an object keyed by stroke count");

    StrokeTable table;
    const QJsonObject byCount = document.object();
    for (auto group = byCount.begin(); group != byCount.end(); ++group) {
        if (!group.value().isObject())
            fail("stroke count " + group.key().toStdString() + " does not hold an object");
        const QJsonObject kanjiList = group.value().toObject();
        for (auto entry = kanjiList.begin(); entry != kanjiList.end(); ++entry) {
            const QList<uint> codePoints = entry.key().toUcs4();
            if (codePoints.size() != 1)
                fail("stroke data key " + entry.key().toStdString() + " is not one character");
            if (!entry.value().isArray())
                fail("strokes of " + entry.key().toStdString() + " are not a list");
            std::vector<Stroke> strokes;
            for (const QJsonValue &stroke : entry.value().toArray())
                strokes.push_back(parseStroke(stroke, entry.key()));
            table[codePoints.front()] = std::move(strokes);
        }
    }
    return table;
}

double cellSide(int kanjiCount)
{
    if (kanjiCount < 1)
        throw std::invalid_argument("a headword has at least one kanji");
    return std::min<double>(kPadHeight, static_cast<double>(kPadWidth) / kanjiCount);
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

std::optional<std::string> strokeCode(std::u32string_view headword, const StrokeTable &table)
{
    const double side = cellSide(static_cast<int>(headword.size()));
    std::string code;
    for (const char32_t kanji : headword) {
        const auto found = table.find(kanji);
        if (found == table.end())
            return std::nullopt;
        for (const Stroke &stroke : found->second) {
            const Movement move = padMovement(stroke, side);
            // The press point does not matter to the pair; the origin keeps it simple.
            code += strokePair(strokeDigits(0, 0, move.dx, move.dy));
        }
    }
    return code;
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
        if (fields[0].find('=') != std::string::npos)
            fail(where("\"=\" in the headword"));
        if (fields[1].find('*') != std::string::npos || fields[1].find('=') != std::string::npos)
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
        appendLine(out, row.headword + '=' + row.reading + '*' + *code);
    }
    return out;
}

std::string buildIdiomFile(const std::vector<SourceRow> &rows)
{
    std::string out;
    for (const SourceRow &row : rows)
        appendLine(out, row.headword + '=' + row.reading + '*' + row.meaning);
    return out;
}

std::u32string toCodePoints(std::string_view utf8)
{
    const QList<uint> ucs4 = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

} // namespace fudemaru::dictgen
