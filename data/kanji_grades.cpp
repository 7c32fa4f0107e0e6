#include "data/kanji_grades.h"

#include "platform/checked_table.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

#include <algorithm>
#include <stdexcept>

namespace fudemaru {

namespace {

constexpr std::string_view magic = "FDMRGRD1";
constexpr std::size_t recordSize = 3;
static_assert(largestKanjiGradeFile == checked_table::largestKanjiTable(recordSize));

std::uint16_t key(unsigned char lead, unsigned char trail)
{
    return static_cast<std::uint16_t>((lead << 8) | trail);
}

// Shift-JIS rows from lead byte 88 on hold kanji only (JIS levels 1 and 2 and CP932's
// extensions); the rows before them hold kana, 々, marks and letters.
constexpr bool isKanjiLead(unsigned char lead)
{
    return lead >= 0x88 && cp932::isLeadByte(lead);
}

} // namespace

std::string KanjiGrades::encode(std::vector<Entry> kanji)
{
    for (const auto &[character, grade] : kanji) {
        if (character.size() != 2 || !cp932::isLeadByte(static_cast<unsigned char>(character[0])))
            throw std::invalid_argument("a kanji of the grade table is not two Shift-JIS bytes");
        if (grade < 1 || grade > 6)
            throw std::invalid_argument("a grade of the grade table is outside 1..6");
    }
    const auto bytes = [](const Entry &entry) -> const std::string & { return entry.first; };
    std::ranges::sort(kanji, {}, bytes);
    if (std::ranges::adjacent_find(kanji, {}, bytes) != kanji.end())
        throw std::invalid_argument("a kanji is given twice in the grade table");
    std::string records;
    for (const auto &[character, grade] : kanji) {
        records += character;
        records += static_cast<char>(grade);
    }
    return checked_table::frame(magic, static_cast<std::uint32_t>(kanji.size()), records);
}

std::optional<KanjiGrades> KanjiGrades::decode(std::string_view bytes)
{
    const auto body = checked_table::open(bytes, magic);
    if (!body || body->records.size() != std::size_t{body->count} * recordSize)
        return std::nullopt;
    KanjiGrades table;
    int previous = -1;
    for (std::size_t at = 0; at < body->records.size(); at += recordSize) {
        const auto lead = static_cast<unsigned char>(body->records[at]);
        const std::uint16_t kanji = key(lead, static_cast<unsigned char>(body->records[at + 1]));
        const auto grade = static_cast<std::uint8_t>(body->records[at + 2]);
        if (!cp932::isLeadByte(lead) || kanji <= previous || grade < 1 || grade > 6)
            return std::nullopt;
        previous = kanji;
        table.grades_[kanji] = grade;
    }
    return table;
}

int KanjiGrades::gradeOf(std::string_view twoBytes) const
{
    if (twoBytes.size() != 2)
        return secondaryGrade;
    const std::uint8_t grade =
        grades_[key(static_cast<unsigned char>(twoBytes[0]), static_cast<unsigned char>(twoBytes[1]))];
    return grade == 0 ? secondaryGrade : grade;
}

int KanjiGrades::wordGrade(std::string_view headword) const
{
    int hardest = 1;
    for (std::size_t i = 0; i < headword.size();) {
        const auto lead = static_cast<unsigned char>(headword[i]);
        if (!cp932::isLeadByte(lead) || i + 1 == headword.size()) {
            ++i;
            continue;
        }
        if (isKanjiLead(lead))
            hardest = std::max(hardest, gradeOf(headword.substr(i, 2)));
        i += 2;
    }
    return hardest;
}

} // namespace fudemaru
