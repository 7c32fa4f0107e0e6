#pragma once

#include "data/card.h"
#include "data/word.h"
#include "quiz/drill_options.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru {

// The word an entry line of a list stands for.
Word wordOf(WordList list, std::string_view entryLine);

// What the history knows of the words of a list: each word asked before with its card.
using KnownCards = std::unordered_map<Word, CardState, WordHash, WordEqual>;

// The chance of recall of a card now (the scheduler's retrievability).
using RecallOf = std::function<double(const CardState &)>;

// The grade of a word by its hardest kanji (1 to 6, or GradeRange::secondary).
using WordGradeOf = std::function<int(std::string_view headword)>;

// The words a drill with a grade range or an order of its own may ask.
struct QuestionPool {
    // Entry lines of the list that qualify, in the order they are asked: file order for
    // the usual order, the most overdue first then words never asked for 復習, the lowest
    // chance of recall first for 苦手.
    std::vector<std::string> lines;
    std::size_t qualifying = 0; // words of the list within the range, whatever the order
    std::size_t due = 0;        // of those, words due by dueBy
};

// The pool of a list's entry lines under the options: words within the range (and among
// the options' words when it names some); for 復習
// those due by dueBy (seconds since 1970, UTC) and those never asked, for 苦手 those asked
// before. Ties keep file order.
QuestionPool questionPool(std::vector<std::string> entryLines, const DrillOptions &options,
                          const WordGradeOf &gradeOf, const KnownCards &cards, std::int64_t dueBy,
                          const RecallOf &recall);

} // namespace fudemaru
