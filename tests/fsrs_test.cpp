#include "quiz/fsrs.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fudemaru {
namespace {

constexpr std::int64_t day = 86400;
// 2026-03-14 00:00:00 UTC.
constexpr std::int64_t midnight = 1773446400;

// One review of the reference table: the answer and what ts-fsrs made of it.
struct Reference {
    int line;
    std::int64_t time;
    int grade;
    double recallBefore;
    double stability;
    double difficulty;
    int state;
    std::int64_t scheduledDays;
    std::int64_t due;
};

template <typename T> T field(std::istringstream &in)
{
    std::string text;
    std::getline(in, text, '\t');
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        throw std::runtime_error("not a number: '" + text + "'");
    return value;
}

// The table's review sequences by their number, each in the order answered.
std::map<int, std::vector<Reference>> readReferenceTable()
{
    std::ifstream file(FUDEMARU_FSRS_CASES);
    if (!file)
        throw std::runtime_error("cannot open " FUDEMARU_FSRS_CASES);
    std::map<int, std::vector<Reference>> sequences;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.starts_with('#'))
            continue;
        std::istringstream in(text);
        const int sequence = field<int>(in);
        Reference r{};
        r.line = line;
        r.time = field<std::int64_t>(in);
        r.grade = field<int>(in);
        r.recallBefore = field<double>(in);
        r.stability = field<double>(in);
        r.difficulty = field<double>(in);
        r.state = field<int>(in);
        r.scheduledDays = field<std::int64_t>(in);
        r.due = field<std::int64_t>(in);
        sequences[sequence].push_back(r);
    }
    return sequences;
}

// Each sequence replayed from a new card: every review agrees with ts-fsrs, and so does
// the chance of recall just before it. A sequence stops at its first disagreement, as
// the ones after it follow from it.
TEST(FsrsTest, AgreesWithTsFsrsOnEveryReviewOfTheTable)
{
    const auto sequences = readReferenceTable();
    ASSERT_GE(sequences.size(), 1000u);
    for (const auto &[number, reviews] : sequences) {
        CardState card;
        for (const Reference &r : reviews) {
            SCOPED_TRACE("sequence " + std::to_string(number) + ", line " + std::to_string(r.line));
            const double recall = retrievability(card, r.time);
            card = schedule(card, static_cast<Grade>(r.grade), r.time);
            const bool agrees = std::abs(recall - r.recallBefore) <= 1e-4 &&
                                std::abs(card.stability - r.stability) <= 1e-4 &&
                                std::abs(card.difficulty - r.difficulty) <= 1e-4 &&
                                static_cast<int>(card.phase) == r.state && card.due == r.due &&
                                card.due - card.lastReview == r.scheduledDays * day;
            if (!agrees) {
                EXPECT_NEAR(recall, r.recallBefore, 1e-4);
                EXPECT_NEAR(card.stability, r.stability, 1e-4);
                EXPECT_NEAR(card.difficulty, r.difficulty, 1e-4);
                EXPECT_EQ(static_cast<int>(card.phase), r.state);
                EXPECT_EQ(card.due - card.lastReview, r.scheduledDays * day);
                EXPECT_EQ(card.due, r.due);
                break;
            }
        }
    }
}

// A new card's first answer takes the grade's initial stability and difficulty, and the
// intervals are put in order: Hard's one day becomes two and Good's two days three.
TEST(FsrsTest, FirstAnswerOfANewCard)
{
    struct Case {
        const char *name;
        Grade grade;
        double stability;
        double difficulty;
        std::int64_t days;
    };
    const Case cases[] = {
        {"again", Grade::Again, 0.212, 6.4133, 1},
        {"hard", Grade::Hard, 1.2931, 5.11217071, 2},
        {"good", Grade::Good, 2.3065, 2.11810397, 3},
        {"easy", Grade::Easy, 8.2956, 1, 8},
    };
    const std::int64_t now = midnight + 9 * 3600;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CardState card = schedule(CardState{}, c.grade, now);
        EXPECT_EQ(card.phase, CardState::Phase::Review);
        EXPECT_DOUBLE_EQ(card.stability, c.stability);
        EXPECT_DOUBLE_EQ(card.difficulty, c.difficulty);
        EXPECT_EQ(card.due, now + c.days * day);
        EXPECT_EQ(card.lastReview, now);
        EXPECT_EQ(card.reps, 1);
        EXPECT_EQ(card.lapses, 0) << "a new card cannot lapse";
    }
}

CardState reviewed(double stability, double difficulty, std::int64_t lastReview)
{
    CardState card;
    card.phase = CardState::Phase::Review;
    card.stability = stability;
    card.difficulty = difficulty;
    card.lastReview = lastReview;
    card.due = lastReview + static_cast<std::int64_t>(stability) * day;
    card.reps = 5;
    card.lapses = 1;
    return card;
}

// Again after a long gap is a lapse: stability falls far, the card comes back in a few
// days, still in Review, and difficulty rises. (Figures from ts-fsrs.)
TEST(FsrsTest, AgainAfterALongGapCountsALapse)
{
    const CardState before = reviewed(40, 5, midnight);
    const std::int64_t now = midnight + 120 * day + 3600;
    const CardState after = schedule(before, Grade::Again, now);
    EXPECT_EQ(after.phase, CardState::Phase::Review);
    EXPECT_EQ(after.lapses, 2);
    EXPECT_EQ(after.reps, 6);
    EXPECT_NEAR(after.stability, 3.04449838, 1e-8);
    EXPECT_NEAR(after.difficulty, 8.34176237, 1e-8);
    EXPECT_EQ(after.due, now + 3 * day);
}

// A new card answered Again over and over within an hour: each Again after the first is a
// lapse, and stability falls until it stops at its floor of 0.001 days, the interval
// staying one day. (Figures from ts-fsrs.)
TEST(FsrsTest, AgainOverAndOverInOneDay)
{
    const double stabilities[] = {0.212, 0.06862175, 0.02284716, 0.0076912, 0.00259923, 0.001, 0.001};
    CardState card;
    std::int64_t now = midnight + 3600;
    for (int i = 0; i < 7; ++i, now += 600) {
        SCOPED_TRACE(i);
        card = schedule(card, Grade::Again, now);
        EXPECT_DOUBLE_EQ(card.stability, stabilities[i]);
        EXPECT_EQ(card.lapses, i);
        EXPECT_EQ(card.due, now + day);
    }
    EXPECT_DOUBLE_EQ(card.difficulty, 9.97350032);
}

// ts-fsrs rounds each step to 8 decimals with halves upward, negative ones too: the
// damped step of an Easy answer from difficulty 7.000975 is exactly -1.006139565, which
// becomes -1.00613956 and not -1.00613957. (Figure from ts-fsrs.)
TEST(FsrsTest, HalvesRoundUpAsInTsFsrs)
{
    const CardState card = reviewed(10, 7.000975, midnight);
    EXPECT_DOUBLE_EQ(schedule(card, Grade::Easy, midnight + 10 * day).difficulty, 5.98406897);
}

// Days are UTC calendar dates: an answer a minute before midnight is the same day as the
// review (nothing forgotten, stability kept), two minutes later it is the next day.
TEST(FsrsTest, ElapsedDaysAreUtcDates)
{
    const CardState card = reviewed(10, 5, midnight + 60);
    const CardState sameDay = schedule(card, Grade::Good, midnight + day - 60);
    const CardState nextDay = schedule(card, Grade::Good, midnight + day + 60);
    EXPECT_DOUBLE_EQ(sameDay.stability, 10);
    EXPECT_NEAR(nextDay.stability, 13.04717575, 1e-8);
}

// An answer timed before the last review, as after a clock put back, counts as the same
// day instead of a negative gap.
TEST(FsrsTest, AnswerBeforeTheLastReviewCountsAsTheSameDay)
{
    const CardState card = reviewed(10, 5, midnight + 5 * day);
    const CardState early = schedule(card, Grade::Good, midnight);
    const CardState sameDay = schedule(card, Grade::Good, midnight + 5 * day + 60);
    EXPECT_DOUBLE_EQ(early.stability, sameDay.stability);
    EXPECT_DOUBLE_EQ(early.difficulty, sameDay.difficulty);
    EXPECT_EQ(early.due - early.lastReview, sameDay.due - sameDay.lastReview);
    EXPECT_DOUBLE_EQ(retrievability(card, midnight), 1);
}

// Stability stops at 36500 days and so does an interval, but the order of the grades
// wins over that bound: Good and Easy come a day and two days later than Hard, as in
// ts-fsrs.
TEST(FsrsTest, AtTheMaximumIntervalTheGradesKeepTheirOrder)
{
    const CardState card = reviewed(36000, 1, midnight);
    const std::int64_t now = midnight + 10000 * day;
    for (const auto &[grade, days] : {std::pair{Grade::Hard, 36500}, {Grade::Good, 36501}, {Grade::Easy, 36502}}) {
        SCOPED_TRACE(static_cast<int>(grade));
        const CardState after = schedule(card, grade, now);
        EXPECT_EQ(after.stability, 36500);
        EXPECT_EQ(after.due, now + days * day);
    }
}

// The chance of recall: 0 for a new card, 1 at the review, 0.9 at exactly `stability`
// days and falling in fractions of a day.
TEST(FsrsTest, Retrievability)
{
    EXPECT_EQ(retrievability(CardState{}, midnight), 0);
    const CardState card = reviewed(10.5, 5, midnight);
    EXPECT_DOUBLE_EQ(retrievability(card, midnight), 1);
    EXPECT_NEAR(retrievability(card, midnight + 10 * day + day / 2), 0.9, 1e-8);
    EXPECT_LT(retrievability(card, midnight + 3600 * 3), retrievability(card, midnight + 3600 * 2));
}

} // namespace
} // namespace fudemaru
