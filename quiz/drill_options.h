#pragma once

#include "data/kanji_grades.h"
#include "data/word.h"
#include "handwriting/drawing_judge.h"
#include "quiz/drill_state.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fudemaru {

// In which order a drill takes its words.
enum class DrillOrder {
    Usual, // at random, or in file order (ランダムに出題しない)
    Due,   // 復習: words due for review, the most overdue first, then words never asked
    Weak,  // 苦手: words asked before, the lowest chance of recall first
};

// The school grades whose kanji a drill's words may use: 1 to 6, and 7 for the kanji of
// secondary school and beyond. A word counts by its hardest kanji.
class GradeRange {
public:
    static constexpr int secondary = secondaryGrade;

    // Every grade: no word is left out.
    GradeRange() = default;

    bool contains(int grade) const { return (grades_ >> (grade - 1) & 1u) != 0; }
    void set(int grade, bool in) { grades_ = in ? grades_ | 1u << (grade - 1) : grades_ & ~(1u << (grade - 1)); }
    bool everyGrade() const { return grades_ == all; }
    bool none() const { return grades_ == 0; }

    bool operator==(const GradeRange &) const = default;

private:
    static constexpr unsigned all = (1u << secondary) - 1;
    unsigned grades_ = all;
};

// What a drill asks, read once at its start: the choices of the question-settings dialog
// as typed values.
struct DrillOptions {
    WordList list = WordList::Compounds;
    QuestionType type = QuestionType::Reading;
    DrillOrder order = DrillOrder::Usual;
    GradeRange range;
    DrawingRule judge = DrawingRule::Exact;
    enum class Replay { None, SameQuestions, MistakesOnly } replay = Replay::None;
    bool fileOrder = false;
    // Only these words of the list (the mistakes journal's); none: every word.
    std::optional<std::vector<Word>> words;

    // Whether the drill asks the words of its list as the dialog always has: every grade,
    // the usual order, or a replay of the last drill's lists.
    bool usualDrill() const
    {
        return replay != Replay::None || (order == DrillOrder::Usual && range.everyGrade() && !words);
    }
};

// The options the drill state's fields hold (yojiMode, writeMode, noRandom, sameQuestion,
// errorOnly, tolerantJudge), with the order and range given.
DrillOptions drillOptions(const DrillState &state, DrillOrder order, GradeRange range);

} // namespace fudemaru
