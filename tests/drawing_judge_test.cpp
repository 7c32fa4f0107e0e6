// The one judge of a drawing: the exact code, the tolerant code rule, and the reference
// strokes' movement, place and look-alike rules.
#include "handwriting/drawing_judge.h"
#include "handwriting/look_alikes.h"
#include "handwriting/reference_strokes.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

// A drawing with its code, as the pad makes both.
struct Drawn {
    std::vector<StrokePath> strokes;
    std::string code;

    explicit Drawn(std::vector<StrokePath> paths) : strokes(std::move(paths))
    {
        for (const StrokePath &s : strokes)
            code += strokePair(strokeDigits(s.front().x, s.front().y, s.back().x, s.back().y));
    }
    Drawing drawing() const { return {code, strokes}; }
};

PadPoint at(double x, double y)
{
    return {static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))};
}

// Each kanji's reference strokes at its scale (pad pixels per unit of the reference box),
// kanji k in a cell of its own 100 pixels right of the one before.
std::vector<StrokePath> drawnAt(const CompoundStrokes &compound, const std::vector<double> &scales)
{
    std::vector<StrokePath> strokes;
    for (std::size_t k = 0; k < compound.size(); ++k)
        for (const ReferenceStroke &s : compound[k].strokes)
            strokes.push_back({at(100.0 * k + s.x1 * scales[k], s.y1 * scales[k]),
                               at(100.0 * k + s.x2 * scales[k], s.y2 * scales[k])});
    return strokes;
}

// 十 (a level stroke, then a downward one), 人 (down-left, then down-right) and 三 (three
// level strokes).
ReferenceStrokes threeKanji()
{
    return ReferenceStrokes::decode(
               ReferenceStrokes::encode({{sjis("十"), {{30, 120, 225, 120}, {128, 20, 128, 240}}},
                                         {sjis("人"), {{120, 30, 30, 230}, {110, 110, 230, 230}}},
                                         {sjis("三"), {{30, 40, 225, 40}, {60, 128, 195, 128}, {20, 220, 235, 220}}}}))
        .value();
}

const ReferenceStrokes &shipped()
{
    static const ReferenceStrokes table = [] {
        std::ifstream in(FUDEMARU_REFERENCE_STROKES, std::ios::binary);
        return ReferenceStrokes::decode(std::string(std::istreambuf_iterator<char>(in), {})).value();
    }();
    return table;
}

// A compound's reference strokes where the stored codes lay it out, each kanji scaled by
// `size` about its cell's centre.
std::vector<StrokePath> exactly(const ReferenceStrokes &table, const char *headword, double size = 1.0)
{
    const CompoundStrokes compound = table.compound(sjis(headword)).value();
    const double side = compoundCellSide(compound.size());
    std::vector<StrokePath> strokes = padLayout(compound);
    std::size_t stroke = 0;
    for (std::size_t k = 0; k < compound.size(); ++k)
        for (std::size_t s = 0; s < compound[k].size(); ++s, ++stroke)
            for (PadPoint &p : strokes[stroke]) {
                const double cx = side * (static_cast<double>(k) + 0.5), cy = padHeight / 2.0;
                p = at(cx + (p.x - cx) * size, cy + (p.y - cy) * size);
            }
    return strokes;
}

DrawingVerdict judged(const ReferenceStrokes &table, const char *headword, const std::vector<StrokePath> &strokes)
{
    const Drawn drawn(strokes);
    return judgeDrawing(drawn.drawing(), {sjis(headword), {}, &table}, DrawingRule::Tolerant);
}

// The fits of `strokes` strokes of which only one is off, and how.
std::vector<StrokeFit> onlyOff(std::size_t strokes, std::size_t off, StrokeFit fit)
{
    std::vector<StrokeFit> fits(strokes, StrokeFit::Fits);
    fits[off] = fit;
    return fits;
}

std::vector<StrokePath> changed(std::vector<StrokePath> strokes, std::size_t stroke, PadPoint from, PadPoint to)
{
    strokes.at(stroke) = {from, to};
    return strokes;
}

TEST(DrawingJudge, ByReferenceStrokesItTakesAnySizeAndSaysWhatIsOff)
{
    const ReferenceStrokes table = threeKanji();
    const CompoundStrokes compound = table.compound(sjis("十人")).value();
    const std::vector<StrokePath> full = drawnAt(compound, {0.38, 0.38});
    const auto fits = [](std::size_t n) { return std::vector<StrokeFit>(n, StrokeFit::Fits); };
    const auto only = [](std::size_t stroke, StrokeFit fit) { return onlyOff(4, stroke, fit); };
    const struct {
        const char *name;
        std::vector<StrokePath> drawn;
        bool right;
        std::vector<StrokeFit> strokes;
    } rows[] = {
        {"as the reference", full, true, fits(4)},
        {"the kanji at different sizes", drawnAt(compound, {0.15, 0.4}), true, fits(4)},
        {"the downward stroke leaning 8 degrees", changed(full, 1, {49, 8}, {36, 91}), true, fits(4)},
        {"the level stroke drawn leftwards", changed(full, 0, {86, 46}, {11, 46}), false, only(0, StrokeFit::Direction)},
        {"the downward stroke drawn upwards", changed(full, 1, {49, 91}, {49, 8}), false, only(1, StrokeFit::Direction)},
        {"the last stroke turned across", changed(full, 3, {142, 88}, {188, 42}), false, only(3, StrokeFit::Direction)},
        {"the level stroke far too short", changed(full, 0, {11, 46}, {21, 46}), false, only(0, StrokeFit::TooShort)},
        {"a stroke left out", {full.begin(), full.end() - 1}, false, {}},
        {"a stroke too many", [&] { auto s = full; s.push_back({{5, 5}, {9, 9}}); return s; }(), false, {}},
        {"nothing drawn", {}, false, {}},
    };
    for (const auto &row : rows) {
        const DrawingVerdict verdict = judged(table, "十人", row.drawn);
        EXPECT_TRUE(verdict.byReference) << row.name;
        EXPECT_EQ(verdict.right, row.right) << row.name;
        EXPECT_EQ(verdict.strokes, row.strokes) << row.name;
        EXPECT_EQ(verdict.expectedStrokes, 4u) << row.name;
        EXPECT_EQ(verdict.kanjiStrokes, (std::vector<std::size_t>{2, 2})) << row.name;
    }
}

// One stroke out of place among strokes in place is blamed alone.
TEST(DrawingJudge, AStrokeOutOfPlaceIsNamedAlone)
{
    const ReferenceStrokes table = threeKanji();
    const std::vector<StrokePath> full = drawnAt(table.compound(sjis("三")).value(), {0.38});
    const auto only = [](std::size_t stroke, StrokeFit fit) { return onlyOff(3, stroke, fit); };
    const struct {
        const char *name;
        std::vector<StrokePath> drawn;
        std::vector<StrokeFit> strokes;
    } rows[] = {
        {"as the reference", full, std::vector<StrokeFit>(3, StrokeFit::Fits)},
        {"the middle stroke far too long", changed(full, 1, {23, 49}, {150, 49}), only(1, StrokeFit::TooLong)},
        {"the middle stroke shifted a kanji's width left", changed(full, 1, {-77, 49}, {-26, 49}),
         only(1, StrokeFit::Start)},
        {"the last stroke drawn at the top", changed(full, 2, {8, 5}, {89, 5}), only(2, StrokeFit::Start)},
    };
    for (const auto &row : rows) {
        const DrawingVerdict verdict = judged(table, "三", row.drawn);
        EXPECT_EQ(verdict.right, row.strokes == std::vector<StrokeFit>(3, StrokeFit::Fits)) << row.name;
        EXPECT_EQ(verdict.strokes, row.strokes) << row.name;
    }
}

TEST(DrawingJudge, WithoutReferenceStrokesOrUnderTheExactRuleTheCodeJudges)
{
    const ReferenceStrokes table = threeKanji();
    const Drawn upwards({{{10, 50}, {84, 50}}, {{49, 91}, {49, 8}}});  // 1102, as stored
    const Drawn slanting({{{10, 50}, {84, 59}}, {{49, 8}, {49, 91}}}); // 1202, within the code rule's margins
    const Drawn backwards({{{84, 50}, {10, 50}}, {{49, 8}, {49, 91}}}); // 2102
    const struct {
        const char *name;
        const Drawn &drawn;
        const ReferenceStrokes *reference;
        DrawingRule rule;
        bool right;
        std::vector<StrokeFit> strokes;
    } rows[] = {
        {"equal code, strokes against the reference", upwards, &table, DrawingRule::Tolerant, false,
         {StrokeFit::Fits, StrokeFit::Direction}},
        {"equal code, no reference", upwards, nullptr, DrawingRule::Tolerant, true, {StrokeFit::Fits, StrokeFit::Fits}},
        {"equal code, exact", upwards, &table, DrawingRule::Exact, true, {StrokeFit::Fits, StrokeFit::Fits}},
        {"within the margins, no reference", slanting, nullptr, DrawingRule::Tolerant, true,
         {StrokeFit::Fits, StrokeFit::Fits}},
        {"within the margins, exact", slanting, nullptr, DrawingRule::Exact, false,
         {StrokeFit::Direction, StrokeFit::Fits}},
        {"backwards, no reference", backwards, nullptr, DrawingRule::Tolerant, false,
         {StrokeFit::Direction, StrokeFit::Fits}},
    };
    for (const auto &row : rows) {
        const DrawingVerdict verdict = judgeDrawing(row.drawn.drawing(), {sjis("十"), "1102", row.reference}, row.rule);
        EXPECT_EQ(verdict.right, row.right) << row.name;
        EXPECT_EQ(verdict.strokes, row.strokes) << row.name;
        EXPECT_EQ(verdict.byReference, row.reference && row.rule == DrawingRule::Tolerant) << row.name;
    }
    // A code without its strokes' points is judged by the code alone.
    EXPECT_TRUE(judgeDrawing({"1102", {}}, {sjis("十"), "1102", nullptr}, DrawingRule::Tolerant).right);
    EXPECT_FALSE(judgeDrawing({"1102", {}}, {sjis("十"), "1102", &table}, DrawingRule::Tolerant).right);
}

TEST(DrawingJudge, AKanjiThatFitsALookAlikeBetterIsRefusedAndNamed)
{
    const struct {
        const char *asked;
        const char *drawn;
        std::vector<std::size_t> telling;
    } rows[] = {
        {"未", "末", {1, 2}}, {"末", "未", {1, 2}}, {"土", "士", {1, 3}}, {"士", "土", {1, 3}},
        {"日", "曰", {1, 2, 3, 4}}, {"己", "已", {2, 3}}, {"刀", "力", {1, 2}}, {"天", "夫", {1, 3}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.drawn) + " for " + row.asked);
        EXPECT_TRUE(judged(shipped(), row.asked, exactly(shipped(), row.asked, 0.9)).right);
        const DrawingVerdict verdict = judged(shipped(), row.asked, exactly(shipped(), row.drawn, 0.9));
        EXPECT_FALSE(verdict.right);
        ASSERT_TRUE(verdict.lookAlike);
        EXPECT_EQ(verdict.lookAlike->character, sjis(row.drawn));
        EXPECT_EQ(verdict.lookAlike->kanji, 0u);
        EXPECT_EQ(verdict.lookAlike->strokes, row.telling);
    }
}

// Every kanji of the file with one to four strokes, drawn exactly at the size of a kanji
// alone and of one of four, is taken for itself and for no other kanji but a variant drawn
// with the same strokes (口 and 囗).
TEST(DrawingJudge, NoKanjiDrawnExactlyIsTakenForAnother)
{
    const auto sameDrawing = [](const std::string &a, const std::string &b) {
        return likeness(shipped().compound(sjis(a.c_str())).value()[0].strokes,
                        shipped().compound(sjis(b.c_str())).value()[0].strokes)
               == Likeness::Same;
    };
    std::map<std::size_t, std::vector<std::string>> byCount;
    for (unsigned lead = 0x88; lead <= 0x9F; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string kanji{static_cast<char>(lead), static_cast<char>(trail)};
            if (const auto strokes = shipped().compound(kanji); strokes && (*strokes)[0].size() <= 4)
                byCount[(*strokes)[0].size()].push_back(cp932::toUtf8(kanji));
        }
    ASSERT_GT(byCount[4].size(), 60u);
    for (const double size : {87.0 / 97, 67.0 / 97})
        for (const auto &[count, kanji] : byCount)
            for (const std::string &drawn : kanji) {
                const std::vector<StrokePath> strokes = exactly(shipped(), drawn.c_str(), size);
                for (const std::string &asked : kanji)
                    EXPECT_EQ(judged(shipped(), asked.c_str(), strokes).right,
                              asked == drawn || sameDrawing(asked, drawn))
                        << drawn << " for " << asked << " at " << size * 97 << " px";
            }
}

TEST(DrawingJudge, TheKanjiOfACompoundStandLeftToRight)
{
    EXPECT_TRUE(judged(shipped(), "女子", exactly(shipped(), "女子")).right);
    const DrawingVerdict merged = judged(shipped(), "女子", exactly(shipped(), "好"));
    EXPECT_FALSE(merged.right);
    EXPECT_TRUE(judged(shipped(), "重力", exactly(shipped(), "重力")).right);
    EXPECT_FALSE(judged(shipped(), "重力", exactly(shipped(), "動")).right);

    // 女 drawn in the right cell and 子 in the left one, in writing order.
    std::vector<StrokePath> swapped = exactly(shipped(), "女子");
    for (std::size_t s = 0; s < swapped.size(); ++s)
        for (PadPoint &p : swapped[s])
            p.x += s < 3 ? 97 : -97;
    const DrawingVerdict verdict = judged(shipped(), "女子", swapped);
    EXPECT_FALSE(verdict.right);
    EXPECT_EQ(verdict.outOfLine, std::optional<std::size_t>(2));
    EXPECT_EQ(verdict.strokes, std::vector<StrokeFit>(6, StrokeFit::Fits));
}

TEST(DrawingJudge, AHeadwordOfMoreKanjiThanThePadIsPixelsWideHasNoReference)
{
    const ReferenceStrokes table = threeKanji();
    std::string headword;
    for (int i = 0; i < 297; ++i)
        headword += sjis("十");
    EXPECT_TRUE(drawableCompound(&table, headword));
    EXPECT_FALSE(drawableCompound(&table, headword + sjis("十")));
    EXPECT_FALSE(drawableCompound(nullptr, sjis("十")));
}

} // namespace
