#include "quiz/fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fudemaru {

namespace {

// FSRS-6's published default weights w0..w20, as ts-fsrs 5.4.2 ships them (its
// `default_w`; w20 is the decay of the forgetting curve, w17 to w19 serve only the
// short-term scheduler), and the options we run it with. The stability bounds are
// ts-fsrs's S_MIN and S_MAX.
constexpr std::array<double, 21> w = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};
constexpr double desiredRetention = 0.9;
constexpr std::int64_t maximumInterval = 36500;
constexpr double minStability = 0.001;
constexpr double maxStability = 36500;
constexpr std::int64_t secondsPerDay = 86400;

// JavaScript's Math.round: the nearest integer, halves upward. std::round takes a
// negative half away from zero, and the damping of an Easy answer's difficulty meets
// such halves.
double jsRound(double x)
{
    const double low = std::floor(x);
    return x - low >= 0.5 ? low + 1 : low;
}

// ts-fsrs rounds every state it computes to 8 decimals; the next step starts from that.
double round8(double x)
{
    return jsRound(x * 1e8) / 1e8;
}

struct Memory {
    double stability;
    double difficulty;
};

struct Curve {
    double decay;
    double factor;         // makes the curve pass 0.9 at t = stability
    double intervalFactor; // days per day of stability at the desired retention
};

// The forgetting curve R(t) = (1 + factor * t / S) ^ decay, with its constants rounded
// where ts-fsrs rounds them.
const Curve &curve()
{
    static const Curve c = [] {
        const double decay = -w[20];
        const double factor = round8(std::exp(std::pow(decay, -1) * std::log(0.9)) - 1);
        return Curve{decay, factor, round8((std::pow(desiredRetention, 1 / decay) - 1) / factor)};
    }();
    return c;
}

double forgettingCurve(double elapsedDays, double stability)
{
    return round8(std::pow(1 + curve().factor * elapsedDays / stability, curve().decay));
}

double initialDifficulty(int g)
{
    return round8(w[4] - std::exp((g - 1) * w[5]) + 1);
}

Memory initialMemory(int g)
{
    return {w[g - 1], std::clamp(initialDifficulty(g), 1.0, 10.0)};
}

// Difficulty moves by grade, damped towards 10, then reverts a little to that of a
// first Easy.
double nextDifficulty(double d, int g)
{
    const double delta = -w[6] * (g - 3);
    const double next = d + round8(delta * (10 - d) / 9);
    return std::clamp(round8(w[7] * initialDifficulty(4) + (1 - w[7]) * next), 1.0, 10.0);
}

double recallStability(double d, double s, double r, int g)
{
    const double hardPenalty = g == 2 ? w[15] : 1;
    const double easyBonus = g == 4 ? w[16] : 1;
    const double grown = s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) *
                                      (std::exp((1 - r) * w[10]) - 1) * hardPenalty * easyBonus);
    return round8(std::min(grown, maxStability));
}

// After a lapse; never above the stability the card had.
double forgetStability(double d, double s, double r)
{
    const double after = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) *
                         std::exp((1 - r) * w[14]);
    return std::min(s, round8(std::max(after, minStability)));
}

Memory nextMemory(const Memory &m, std::int64_t elapsedDays, int g)
{
    const double r = forgettingCurve(static_cast<double>(elapsedDays), m.stability);
    const double s = g == 1 ? forgetStability(m.difficulty, m.stability, r)
                            : recallStability(m.difficulty, m.stability, r, g);
    return {s, nextDifficulty(m.difficulty, g)};
}

std::int64_t interval(double stability)
{
    const auto days = static_cast<std::int64_t>(jsRound(stability * curve().intervalFactor));
    return std::min(std::max<std::int64_t>(1, days), maximumInterval);
}

// The UTC calendar day a time falls on, counted from 1970-01-01.
std::int64_t utcDay(std::int64_t seconds)
{
    return seconds / secondsPerDay - (seconds % secondsPerDay < 0 ? 1 : 0);
}

} // namespace

CardState schedule(const CardState &card, Grade grade, std::int64_t nowSeconds)
{
    const bool isNew = card.phase == CardState::Phase::New;
    const std::int64_t elapsedDays =
        isNew ? 0 : std::max<std::int64_t>(0, utcDay(nowSeconds) - utcDay(card.lastReview));

    // The memory and interval each grade would give: the intervals are then put in
    // order, each grade from Hard up at least a day longer than the one below it, as
    // ts-fsrs does. Again's is never longer than Hard's: a lapse never raises stability
    // and a recall never lowers it.
    std::array<Memory, 4> memory{};
    std::array<std::int64_t, 4> days{};
    for (int g = 1; g <= 4; ++g) {
        memory[g - 1] = isNew ? initialMemory(g) : nextMemory({card.stability, card.difficulty}, elapsedDays, g);
        days[g - 1] = interval(memory[g - 1].stability);
    }
    for (int i = 1; i < 4; ++i)
        days[i] = std::max(days[i], days[i - 1] + 1);

    const int g = static_cast<int>(grade);
    CardState next = card;
    next.phase = CardState::Phase::Review;
    next.stability = memory[g - 1].stability;
    next.difficulty = memory[g - 1].difficulty;
    next.due = nowSeconds + days[g - 1] * secondsPerDay;
    next.lastReview = nowSeconds;
    next.reps = card.reps + 1;
    if (grade == Grade::Again && !isNew)
        ++next.lapses;
    return next;
}

double retrievability(const CardState &card, std::int64_t nowSeconds)
{
    if (card.phase == CardState::Phase::New)
        return 0;
    const auto elapsed = std::max<std::int64_t>(0, nowSeconds - card.lastReview);
    return forgettingCurve(static_cast<double>(elapsed) / secondsPerDay, card.stability);
}

} // namespace fudemaru
