#pragma once

#include "data/card.h"

#include <cstdint>

namespace fudemaru {

// The learner's answer to a review, as FSRS grades it.
enum class Grade : std::int32_t { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// Review scheduling by FSRS-6 with its published default weights, desired retention 0.9,
// intervals of at most 36500 days and no fuzz. It agrees with ts-fsrs 5.4.2 run with
// `enable_short_term: false` (its long-term scheduler) on every review of the table that
// tools/fsrs-reference/make-cases.mjs writes. That tool's --short-term-figures says why
// not the short-term one: on the same answers it puts half of them into learning steps
// of minutes, which a drill of whole sessions has no place for.
//
// So every interval is a whole number of days, and a card is New until its first answer
// and in Review from then on (Learning and Relearning never come out of here; a card in
// them is taken as in Review). The intervals the four grades would give are kept in
// order, each from Hard up at least a day longer than the one below it, which can carry
// Good and Easy a day or two past the maximum, as in ts-fsrs.
//
// Days between two reviews are counted as ts-fsrs counts them: the difference of their
// UTC calendar dates, not of 86,400-second spans, so answers at 23:59 and 00:01 UTC
// (08:59 and 09:01 in Japan) are a day apart and answers 23 hours apart on one UTC date
// are not. A time before the last review (a clock put back) counts as the same day.

// The card after it was answered `grade` at nowSeconds (seconds since 1970-01-01 UTC):
// its new stability and difficulty, due nowSeconds plus the interval's days, lastReview
// nowSeconds, one more rep, and one more lapse for Again on a card no longer new.
CardState schedule(const CardState &card, Grade grade, std::int64_t nowSeconds);

// The chance that the learner recalls the card at nowSeconds, 0 to 1, by FSRS-6's
// forgetting curve over the fractional days since its last review (unlike ts-fsrs's
// get_retrievability, which floors them to whole 24-hour spans), so that cards answered
// on the same day still sort apart. 0.9 at exactly `stability` days; 1 at the review
// itself and for a time before it; 0 for a New card, of which nothing is remembered yet.
double retrievability(const CardState &card, std::int64_t nowSeconds);

} // namespace fudemaru
