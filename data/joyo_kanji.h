#pragma once

#include <string>
#include <vector>

namespace fudemaru {

// A jōyō kanji and the school grade it is taught in.
struct JoyoKanji {
    std::string kanji; // its two Shift-JIS bytes
    int grade = 0;     // 1 to 6, or secondaryGrade (data/kanji_grades.h)
};

// The 2,136 jōyō kanji, built into the program from resources/dictionary/joyo.txt: by
// grade, and in code point order within a grade.
const std::vector<JoyoKanji> &joyoKanji();

} // namespace fudemaru
