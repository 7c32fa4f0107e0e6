#pragma once

#include <cstdint>

namespace fudemaru {

// Where a word stands in the learner's reviews, as the scheduler (quiz/fsrs.h) moves it
// and the history keeps it. Times are seconds since 1970-01-01 UTC.
struct CardState {
    enum class Phase : std::int32_t { New = 0, Learning = 1, Review = 2, Relearning = 3 };

    Phase phase = Phase::New;
    double stability = 0;  // days until the chance of recall falls to 90%
    double difficulty = 0; // 1 (easy) to 10 (hard)
    std::int64_t due = 0;        // when the next review is due
    std::int64_t lastReview = 0; // when it was last answered; 0 for never
    std::int32_t reps = 0;       // answers so far
    std::int32_t lapses = 0;     // answers Again after it was learnt

    bool operator==(const CardState &) const = default;
};

} // namespace fudemaru
