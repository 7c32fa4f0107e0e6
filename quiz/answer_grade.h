#pragma once

#include "data/word.h"
#include "quiz/drill_options.h"
#include "quiz/fsrs.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fudemaru {

// One judged answer, as the history keeps it.
struct JudgedAnswer {
    Word word;
    QuestionType type = QuestionType::Reading;
    bool right = false;
    bool accepted = false;     // judged wrong, then taken with 正解にする
    bool timedOut = false;     // the time limit gave the Result command
    bool onlyTolerant = false; // a drawing only the tolerant rules took
    std::int64_t answerMs = 0; // from the question shown to the Result command
    std::string typed;         // a typed answer as typed (Shift-JIS); empty for a drawing
    // The size of the expected answer: characters of the text to type, or strokes of the
    // compound to draw.
    std::size_t expectedSize = 0;
    struct Strokes {
        std::int32_t drawn = 0;
        std::int32_t fitting = 0;
    };
    std::optional<Strokes> strokes; // a drawing's strokes and how many fit
};

// How quick a right answer must be to count as Easy: base plus so much per character to
// type, or per stroke to draw. Typing a reading through the input method costs about half
// a second a character with its conversion; a stroke drawn with the mouse about as much.
struct QuickAnswer {
    std::int64_t baseMs;
    std::int64_t perCharacterMs;
    std::int64_t perStrokeMs;
};
inline constexpr QuickAnswer quickAnswer{1500, 600, 500};

// The grade of an answer, by the first row that applies:
//   wrong, or the time ran out                 Again
//   wrong, then taken with 正解にする             Hard
//   a drawing only the tolerant rules took     Hard
//   right within the quick time (quickAnswer)  Easy
//   right                                      Good
Grade gradeOf(const JudgedAnswer &answer);

} // namespace fudemaru
