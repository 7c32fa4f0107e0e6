#pragma once

#include "platform/checked_table.h"
#include "platform/table_file.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fudemaru {

// The school grade a kanji is taught in: 1 to 6 in primary school, and this for the
// rest (中学以上): the jōyō kanji of secondary school, the jinmeiyō kanji and any other.
inline constexpr int secondaryGrade = 7;

// The grade table: the primary-school grade of each kanji taught there, from KANJIDIC's
// grade field. The file is "FDMRGRD1", the number of kanji and an FNV-1a hash of the
// records (platform/checked_table.h), then three bytes per kanji: its two Shift-JIS bytes
// and its grade (1..6), in ascending order of the two bytes. Anything else, and any change
// to a record, makes it damaged.
class KanjiGrades {
public:
    // Two Shift-JIS bytes and a grade 1..6.
    using Entry = std::pair<std::string, int>;

    // The file's bytes for the kanji given, in any order; throws std::invalid_argument for
    // a kanji that is not two Shift-JIS bytes, one given twice, or a grade outside 1..6.
    static std::string encode(std::vector<Entry> kanji);
    // Nothing when the bytes are not a whole, undamaged file.
    static std::optional<KanjiGrades> decode(std::string_view bytes);

    // The grade of a kanji given as its two Shift-JIS bytes: 1..6, or secondaryGrade for a
    // kanji (or anything else) the table does not hold.
    int gradeOf(std::string_view twoBytes) const;

    // The grade of a Shift-JIS headword: that of its hardest kanji. Kana, 々, marks and
    // other characters that are no kanji do not count, so a word of kana alone is grade 1.
    int wordGrade(std::string_view headword) const;

private:
    // Two bytes of a kanji, as one number, to its grade; 0 for a kanji the table lacks. A
    // flat table: a drill's words are graded by the hundred thousand.
    std::vector<std::uint8_t> grades_ = std::vector<std::uint8_t>(0x10000, 0);
};

// The grade table of a program folder (a record for every kanji at most: anything larger
// is not read).
inline constexpr std::uint64_t largestKanjiGradeFile = checked_table::largestKanjiTable(3);
using KanjiGradeFile = TableFile<KanjiGrades, largestKanjiGradeFile>;

} // namespace fudemaru
