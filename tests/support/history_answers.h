#pragma once

#include "data/history.h"
#include "platform/cp932.h"

#include <cstdint>
#include <string>

namespace fudemaru::test {

// The word numbered n: a compound of Shift-JIS bytes whose second bytes include 0x5C
// (表, 能), which a re-encoding through a backslash-minded codec would mangle.
inline Word numberedWord(std::int64_t n)
{
    return {WordList::Compounds, cp932::fromUtf8("表能") + std::to_string(n), cp932::fromUtf8("ひょうのう")};
}

// Answer i of a run, about word i % words, typed, at time i.
inline ReviewRecord numberedAnswer(std::int64_t i, std::int64_t words)
{
    ReviewRecord review;
    review.time = i;
    review.word = numberedWord(i % words);
    review.question = QuestionType::Reading;
    review.verdict = i % 3 == 0 ? ReviewVerdict::Wrong : ReviewVerdict::Right;
    review.answerMilliseconds = 1000 + i;
    review.typed = std::to_string(i);
    review.grade = i % 3 == 0 ? 1 : 3;
    return review;
}

// A schedule whose card counts its answers, so that a card shows whether every answer
// about its word read the card the one before it wrote.
inline CardState oneMoreRep(const std::optional<CardState> &before)
{
    CardState card = before.value_or(CardState{});
    card.phase = CardState::Phase::Learning;
    ++card.reps;
    return card;
}

} // namespace fudemaru::test
