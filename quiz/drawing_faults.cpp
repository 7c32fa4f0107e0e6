#include "quiz/drawing_faults.h"

#include "platform/cp932.h"

namespace fudemaru {

namespace {

// The numbers of the strokes, in words: 「3 画目」「3 画目と 7 画目」「1 画目、2 画目と 5 画目」,
// the first three and a count of the rest beyond four.
std::string strokeList(const std::vector<std::size_t> &numbers)
{
    const auto name = [](std::size_t n) { return std::to_string(n) + " 画目"; };
    std::string text;
    if (numbers.size() > 4) {
        for (std::size_t i = 0; i < 3; ++i)
            text += name(numbers[i]) + "、";
        text.resize(text.size() - std::string("、").size());
        return text + "ほか " + std::to_string(numbers.size() - 3) + " 画";
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? "と " : "、";
        text += name(numbers[i]);
    }
    return text;
}

} // namespace

Misfits misfitsOf(const ReferenceJudgement &judgement)
{
    Misfits misfits;
    for (std::size_t i = 0; i < judgement.strokes.size(); ++i) {
        if (judgement.strokes[i] == StrokeFit::Direction)
            misfits.direction.push_back(i + 1);
        else if (judgement.strokes[i] == StrokeFit::Length)
            misfits.length.push_back(i + 1);
    }
    return misfits;
}

std::string strokeCountLine(std::size_t expected, std::size_t drawn)
{
    return cp932::fromUtf8("画数が違います（" + std::to_string(expected) + " 画のところ " + std::to_string(drawn) + " 画）");
}

std::string misfitLine(const Misfits &misfits)
{
    std::string parts;
    if (!misfits.direction.empty())
        parts = strokeList(misfits.direction) + "の向き";
    if (!misfits.length.empty())
        parts += (parts.empty() ? "" : "、") + strokeList(misfits.length) + "の長さ";
    return cp932::fromUtf8(parts.empty() ? "書き方が違います" : parts + "が違います");
}

} // namespace fudemaru
