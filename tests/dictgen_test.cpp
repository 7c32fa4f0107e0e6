#include "data/kanji_grades.h"
#include "platform/cp932.h"
#include "tools/dictgen/dictgen.h"
#include "tools/dictgen/word_sources.h"

#include <gtest/gtest.h>

#include <QFile>

#include <iconv.h>

#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fudemaru::dictgen {
namespace {

const StrokeTable &kanjidrawTable()
{
    static const StrokeTable table = [] {
        QFile file(QStringLiteral(FUDEMARU_KANJIDRAW_DATA));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " FUDEMARU_KANJIDRAW_DATA);
        return parseStrokeData(file.readAll().toStdString());
    }();
    return table;
}

struct GoldenCode {
    const char *name;
    const char *headword;
    const char *code;
};

// Kanji whose strokes are plain enough to check by eye against the pair rules.
const GoldenCode kGoldenCodes[] = {
    // A long, slightly rising stroke: level under the 8° rule.
    {"One", "一", "11"},
    // Level, then upright although the data leans 4 units over 205.
    {"Ten", "十", "1102"},
    {"Person", "人", "2212"},
    // The short middle stroke rises 7 units over 53: level, not a slant.
    {"Above", "上", "021111"},
    // 右 starts with the sweep down-left, 左 with the level stroke.
    {"Right", "右", "2211021211"},
    {"Left", "左", "1122110211"},
    // Four kanji share the pad in 74.25 px cells: 鳥's last three dots move 6 px across
    // in 97 px cells but only 5 px here, so they count as straight down.
    {"FourKanjiCells", "一石二鳥", "11112202121111112202121111111202020202"},
};

void PrintTo(const GoldenCode &row, std::ostream *out)
{
    *out << row.headword;
}

class GoldenCodeTest : public testing::TestWithParam<GoldenCode> {};

TEST_P(GoldenCodeTest, MatchesHandCheckedCode)
{
    const GoldenCode &row = GetParam();
    EXPECT_EQ(strokeCode(toCodePoints(row.headword), kanjidrawTable()), std::optional<std::string>(row.code));
}

INSTANTIATE_TEST_SUITE_P(Kanjidraw, GoldenCodeTest, testing::ValuesIn(kGoldenCodes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StrokeCodeTest, CharacterWithoutStrokeDataGivesNoCode)
{
    EXPECT_EQ(strokeCode(U"学あ", kanjidrawTable()), std::nullopt);
}

struct MovementCase {
    const char *name;
    Stroke stroke;
    double side;
    Movement expected;
};

const MovementCase kMovementCases[] = {
    // 35 over 255 is 7.8°: level, the 13 px rise is dropped.
    {"LevelJustInside8Degrees", {0, 100, 255, 135}, 97, {97, 0}},
    // 37 over 255 is 8.3°: a slant, the 14 px rise is kept.
    {"SlantJustOutside8Degrees", {0, 100, 255, 137}, 97, {97, 14}},
    {"UprightJustInside8Degrees", {100, 255, 65, 0}, 97, {0, -97}},
    {"SlantJustOutsideUpright", {100, 255, 63, 0}, 97, {-14, -97}},
    // 170 * 74.25 / 255 = 49.5: halves round away from zero, both ways.
    {"HalfRoundsAwayFromZero", {0, 0, 170, 100}, 74.25, {50, 29}},
    {"NegativeHalfRoundsAwayFromZero", {170, 100, 0, 0}, 74.25, {-50, -29}},
    // 17 units: 6 px in a 97 px cell but 5 px (4.95) in a 74.25 px cell.
    {"ShortStrokeIn97PxCell", {0, 0, 17, 40}, 97, {6, 15}},
    {"ShortStrokeIn74PxCell", {0, 0, 17, 40}, 74.25, {5, 12}},
    {"Dot", {10, 10, 10, 10}, 97, {0, 0}},
};

void PrintTo(const MovementCase &row, std::ostream *out)
{
    *out << row.name;
}

class PadMovementTest : public testing::TestWithParam<MovementCase> {};

TEST_P(PadMovementTest, ScalesRoundsAndSnaps)
{
    const MovementCase &row = GetParam();
    EXPECT_EQ(padMovement(row.stroke, row.side), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, PadMovementTest, testing::ValuesIn(kMovementCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CellSideTest, FillsThePadWidthUpToItsHeight)
{
    EXPECT_EQ(cellSide(1), 97.0);
    EXPECT_EQ(cellSide(2), 97.0);
    EXPECT_EQ(cellSide(3), 97.0);
    EXPECT_EQ(cellSide(4), 74.25);
}

TEST(ParseStrokeDataTest, ReadsStrokesOfEveryCountGroup)
{
    const StrokeTable table = parseStrokeData(R"({"1": {"一": [[25, 126, 226, 116]]},
                                                  "2": {"十": [[27, 119, 224, 107], [122, 27, 126, 232]]}})");
    ASSERT_EQ(table.size(), 2u);
    ASSERT_EQ(table.at(U'十').size(), 2u);
    EXPECT_EQ(table.at(U'十')[1].y2, 232);
    EXPECT_EQ(table.at(U'一')[0].x1, 25);
}

struct BadJson {
    const char *name;
    const char *json;
};

const BadJson kBadJson[] = {
    {"NotJson", "{"},
    {"TopLevelList", "[]"},
    {"GroupNotObject", R"({"1": []})"},
    {"StrokesNotList", R"({"1": {"一": 5}})"},
    {"ThreeCoordinates", R"({"1": {"一": [[1, 2, 3]]}})"},
    {"TextCoordinate", R"({"1": {"一": [[1, 2, 3, "4"]]}})"},
    {"FractionalCoordinate", R"({"1": {"一": [[1, 2, 3, 4.5]]}})"},
    {"KeyOfTwoCharacters", R"({"1": {"一二": [[1, 2, 3, 4]]}})"},
};

class ParseStrokeDataErrorTest : public testing::TestWithParam<BadJson> {};

TEST_P(ParseStrokeDataErrorTest, Throws)
{
    EXPECT_THROW(parseStrokeData(GetParam().json), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ParseStrokeDataErrorTest, testing::ValuesIn(kBadJson),
                         [](const auto &info) { return std::string(info.param.name); });

struct Utf8Case {
    const char *name;
    std::string text;
    std::u32string codePoints; // U+FFFD for each ill-formed sequence
};

const Utf8Case kUtf8Cases[] = {
    {"Ascii", "a=b", U"a=b"},
    {"TwoThreeAndFourBytes", "\u00E9\u6F22\U0001F642", U"\u00E9\u6F22\U0001F642"},
    {"Empty", "", U""},
    {"LoneContinuationByte", "a\x80" "b", U"a\uFFFDb"},
    {"OverlongSlash", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"OverlongThreeBytes", "\xE0\x80\xAF", U"\uFFFD"},
    {"Surrogate", "\xED\xA0\x80", U"\uFFFD"},
    {"PastU10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
    {"CutShortAtTheEnd", "\xE6\xBC", U"\uFFFD"},
    {"CutShortBeforeAscii", "\xE6\xBC" "a", U"\uFFFDa"},
    {"InvalidLeadByte", "\xFF", U"\uFFFD"},
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesWellFormedTextAndMarksTheRest)
{
    const Utf8Case &row = GetParam();
    EXPECT_EQ(toCodePoints(row.text), row.codePoints);
    EXPECT_EQ(isUtf8(row.text), row.codePoints.find(U'\uFFFD') == std::u32string::npos);
    std::string encoded;
    for (const char32_t character : row.codePoints)
        encoded += toUtf8(character);
    if (isUtf8(row.text)) {
        EXPECT_EQ(encoded, row.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Test, testing::ValuesIn(kUtf8Cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ParseSourceTableTest, SkipsCommentsAndBlankLinesAndStripsCarriageReturns)
{
    const auto rows = parseSourceTable("# headword\treading\n\n学校\tがっこう\r\n電車\tでんしゃ", false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].headword, "学校");
    EXPECT_EQ(rows[0].reading, "がっこう");
    EXPECT_EQ(rows[0].line, 3);
    EXPECT_EQ(rows[1].reading, "でんしゃ");
}

struct BadRow {
    const char *name;
    const char *text;
    bool withMeaning;
};

const BadRow kBadRows[] = {
    {"MissingReading", "学校\n", false},
    {"ExtraField", "学校\tがっこう\tschool\n", false},
    {"MissingMeaning", "一石二鳥\tいっせきにちょう\n", true},
    {"EmptyReading", "学校\t\n", false},
    {"EqualsInHeadword", "学=校\tがっこう\n", false},
    {"StarInReading", "学校\tがっ*こう\n", false},
};

class ParseSourceTableErrorTest : public testing::TestWithParam<BadRow> {};

TEST_P(ParseSourceTableErrorTest, Throws)
{
    EXPECT_THROW(parseSourceTable(GetParam().text, GetParam().withMeaning), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Rows, ParseSourceTableErrorTest, testing::ValuesIn(kBadRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BuildCompoundFileTest, WritesShiftJisLinesWithCrLfAndSkipsKanjiWithoutStrokes)
{
    const StrokeTable table = parseStrokeData(R"({"1": {"一": [[25, 126, 226, 116]]},
                                                  "2": {"十": [[27, 119, 224, 107], [122, 27, 126, 232]]}})");
    const std::vector<SourceRow> rows = {{1, "十一", "じゅういち", ""}, {2, "十万", "じゅうまん", ""}};
    std::vector<std::string> skipped;
    const std::string bytes = buildCompoundFile(rows, table, &skipped);
    EXPECT_EQ(bytes, cp932::fromUtf8("十一=じゅういち*110211") + "\r\n");
    EXPECT_EQ(skipped, std::vector<std::string>{"十万"});
}

TEST(BuildCompoundFileTest, RefusesCharactersShiftJisCannotHold)
{
    const StrokeTable table = parseStrokeData(R"({"1": {"一": [[25, 126, 226, 116]]}})");
    EXPECT_THROW(buildCompoundFile({{1, "一一", "いち🙂", ""}}, table), cp932::EncodeError);
}

TEST(BuildIdiomFileTest, WritesIdiomReadingAndMeaning)
{
    const std::string bytes = buildIdiomFile({{1, "一石二鳥", "いっせきにちょう", "一度に二つ得をすること。"},
                                              {2, "十人十色", "じゅうにんといろ", "人それぞれ違うこと。"}});
    EXPECT_EQ(bytes, cp932::fromUtf8("一石二鳥=いっせきにちょう*一度に二つ得をすること。\r\n"
                                     "十人十色=じゅうにんといろ*人それぞれ違うこと。\r\n"));
}

TEST(ParseJoyoListTest, ReadsEachKanjiWithItsGrade)
{
    const auto grades = parseJoyoList("# grades\n1\t一右\n\n6\t胃\r\n8\t亜\n");
    EXPECT_EQ(grades, (std::map<char32_t, int>{{U'一', 1}, {U'右', 1}, {U'胃', 6}, {U'亜', 8}}));
    EXPECT_TRUE(isPrimaryGrade(grades.at(U'胃')));
    EXPECT_FALSE(isPrimaryGrade(grades.at(U'亜')));
}

TEST(ParseJoyoListTest, RefusesMalformedLines)
{
    for (const char *text : {"一右\n", "7\t一\n", "1\t\n", "1\t一\n2\t一\n", "1\tab\n", "12\t一\n"})
        EXPECT_THROW(parseJoyoList(text), std::runtime_error) << text;
}

// An SKK dictionary in EUC-JP, written out byte for byte: an okuri-ari line that must not
// count, then an okuri-nasi entry whose first candidate carries an annotation.
TEST(SkkDictionaryTest, KeepsCandidatesInOrderWithoutAnnotations)
{
    const std::string eucJp = ";; okuri-ari entries.\n"
                              "\xA4\xA2\xA4\xABi /\xC0\xD6/\n"
                              ";; okuri-nasi entries.\n"
                              "\xA4\xA2\xA4\xAB /\xC0\xD6;red/\xBC\xEB/\n";
    const SkkDictionary skk(eucJp);
    EXPECT_EQ(skk.candidates("あか"), (std::vector<std::string>{"赤", "朱"}));
    EXPECT_EQ(skk.first("あか"), "赤");
    EXPECT_TRUE(skk.lists("あか", "朱"));
    EXPECT_FALSE(skk.lists("あかi", "赤"));
    EXPECT_EQ(skk.first("あお"), "");
}

TEST(SkkDictionaryTest, RefusesTextWithoutOkuriNasiEntries)
{
    EXPECT_THROW(SkkDictionary(";; okuri-ari entries.\n"), std::runtime_error);
}

std::string eucJp(const char *utf8)
{
    const std::unique_ptr<void, int (*)(iconv_t)> cd(iconv_open("EUC-JP", "UTF-8"), iconv_close);
    std::string in(utf8), out(in.size() * 2, '\0');
    char *inPtr = in.data(), *outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    if (iconv(cd.get(), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        throw std::runtime_error("not EUC-JP");
    out.resize(out.size() - outLeft);
    return out;
}

// EDICT lines: 文字 common as もじ and もんじ, 墓石 common as ぼせき only, 竹林 common as
// neither reading, 春雨 also read しゅんう but only in an archaic sense, すし written in
// kana alone, and a line that is not EUC-JP.
const std::string kEdict = eucJp("文字 [もじ] /(n) letter/(P)/\n"
                                 "文字 [もんじ] /(n) writing/(P)/\n"
                                 "墓石 [ぼせき] /(n) tombstone/(P)/\n"
                                 "墓石 [はかいし] /(n) tombstone/\n"
                                 "竹林 [ちくりん] /(n) bamboo grove/\n"
                                 "竹林 [たけばやし] /(n) bamboo grove/\n"
                                 "春雨 [はるさめ] /(n) spring rain/\n"
                                 "春雨 [しゅんう] /(n) (arch) spring rain/\n"
                                 "すし /(n) sushi/(P)/\n")
                           + "\xFF\xFF [\xA4\xA2] /(n) broken/(P)/\n";

TEST(EdictWordsTest, KeepsTheReadingsMarkedCommonAndThosePlainlyGiven)
{
    const EdictWords edict(kEdict);
    EXPECT_EQ(edict.commonReadings("文字"), (std::vector<std::string>{"もじ", "もんじ"}));
    EXPECT_EQ(edict.commonReadings("墓石"), std::vector<std::string>{"ぼせき"});
    EXPECT_TRUE(edict.isCommon("墓石", "ぼせき"));
    EXPECT_FALSE(edict.isCommon("墓石", "はかいし"));
    EXPECT_TRUE(edict.isCommon("すし", "すし"));
    EXPECT_TRUE(edict.commonReadings("学校").empty());
    EXPECT_EQ(edict.plainReadings("墓石"), (std::vector<std::string>{"ぼせき", "はかいし"}));
    EXPECT_EQ(edict.plainReadings("春雨"), std::vector<std::string>{"はるさめ"});
}

TEST(EdictWordsTest, RefusesTextWithoutCommonWords)
{
    EXPECT_THROW(EdictWords(eucJp("墓石 [はかいし] /(n) tombstone/\n")), std::runtime_error);
}

// KANJIDIC lines as the file has them (EUC-JP): 学 G1, 亜 G8, 弘 G9, 丑 G10, 唖 with no
// grade but a "G5" inside its meanings, and a comment that names a grade.
const std::string kKanjidic = "# KANJIDIC G1 header\n"
                              "\xB3\xD8 3358 U5b66 B39 G1 S8 \xA5\xAC\xA5\xAF \xA4\xDE\xA4\xCA.\xA4\xD6 {study}\n"
                              "\xB0\xA1 3021 U4e9c B1 G8 S7 \xA5\xA2 {Asia}\n"
                              "\xB9\xB0 3930 U5f18 B57 G9 S5 \xA5\xB3\xA5\xA6 {vast}\n"
                              "\xB1\xAF 3134 U4e11 B1 G10 S4 \xA5\xC1\xA5\xE5\xA5\xA6 {sign of the ox}\n"
                              "\xB0\xA2 3022 U5516 B30 S10 \xA5\xA2 {mute} {G5 dumb}\n";

TEST(ParseKanjidicGradesTest, ReadsTheGradeFieldOnly)
{
    EXPECT_EQ(parseKanjidicGrades(kKanjidic), (std::map<char32_t, int>{{U'学', 1}, {U'亜', 8}, {U'弘', 9}, {U'丑', 10}}));
}

TEST(ParseKanjidicGradesTest, RefusesTextWithoutGrades)
{
    EXPECT_THROW(parseKanjidicGrades("\xB0\xA2 3022 U5516 B30 S10 \xA5\xA2 {mute}\n"), std::runtime_error);
}

// The grade table keeps the primary-school grades, and leaves the secondary and jinmeiyō
// kanji to the table's default.
TEST(BuildKanjiGradeFileTest, KeepsPrimarySchoolGrades)
{
    const auto table = KanjiGrades::decode(buildKanjiGradeFile(parseKanjidicGrades(kKanjidic)));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->gradeOf("\x8A\x77"), 1);              // 学
    EXPECT_EQ(table->gradeOf("\x88\x9F"), secondaryGrade); // 亜
    EXPECT_EQ(table->gradeOf("\x8D\x4F"), secondaryGrade); // 弘
    EXPECT_EQ(table->gradeOf("\x89\x4E"), secondaryGrade); // 丑
}

// SKK-JISYO.L lists 竹林 under both readings and 墓石 under はかいし; 春雨's other reading is
// archaic in EDICT.
const std::string kSkkForRefusals = eucJp(";; okuri-nasi entries.\n"
                                          "たけばやし /竹林/\n"
                                          "はかいし /墓石/\n"
                                          "しゅんう /春雨/\n");

TEST(RefusalsTest, RefusesReviewedHeadwordsAndThoseWithASecondCommonReading)
{
    const EdictWords edict(kEdict);
    const SkkDictionary skk(kSkkForRefusals);
    const auto reviewed = parseRefusedTable("# reviewed\n\n一度\tread ひとたび as well as いちど\n");
    const std::vector<SourceRow> rows = {{1, "文字", "もじ", ""},     {2, "墓石", "ぼせき", ""},
                                         {3, "一度", "いちど", ""},   {4, "学校", "がっこう", ""},
                                         {5, "竹林", "ちくりん", ""}, {6, "春雨", "はるさめ", ""},
                                         {7, "墓石", "はかいし", ""}};
    const std::vector<Refusal> refused = refusals(rows, edict, skk, reviewed);
    ASSERT_EQ(refused.size(), 4u);
    EXPECT_EQ(refused[0].headword, "文字");
    EXPECT_EQ(refused[0].reason, "EDICT marks it common under two readings: もじ, もんじ");
    EXPECT_EQ(refused[1].headword, "一度");
    EXPECT_EQ(refused[1].reason, "refused after review: read ひとたび as well as いちど");
    EXPECT_EQ(refused[2].headword, "竹林");
    EXPECT_EQ(refused[2].reason, "EDICT marks no reading common, and EDICT and SKK-JISYO.L both give it as たけばやし");
    EXPECT_EQ(refused[3].headword, "墓石");
    EXPECT_EQ(refused[3].reason, "EDICT marks it common under another reading: ぼせき");
}

TEST(RefusalsTest, RefusedTableNamesEachHeadwordOnce)
{
    EXPECT_THROW(parseRefusedTable("一度\tone\n一度\ttwo\n"), std::runtime_error);
    EXPECT_THROW(parseRefusedTable("一度\n"), std::runtime_error);
}

struct MeaningCase {
    const char *name;
    const char32_t *idiom;
    const char32_t *meaning;
    std::size_t shared;
};

const MeaningCase kMeaningCases[] = {
    {"AllFour", U"半信半疑", U"半分信じて半分疑っていること", 4},
    {"OutOfOrder", U"無我夢中", U"夢中で我を忘れること", 3},
    {"Reversed", U"温故知新", U"新しいことを知る", 2},
    {"OneKanjiTwiceInTheIdiom", U"三日三晩", U"三つの昼と三つの夜", 2},
    {"KanjiTwiceInTheMeaningCountsOnce", U"一石二鳥", U"一つの石で二羽の鳥を一度に", 4},
    {"RepeatMarkInTheIdiom", U"年々歳々", U"来る年も来る年も", 2},
    {"RepeatMarkInTheMeaning", U"子孫繁栄", U"子々孫々まで栄えること", 3},
    {"OneKanji", U"一石二鳥", U"ただ一度の手間で、ふたつの得をすること", 1},
    {"None", U"東西南北", U"あらゆる方角", 0},
};

void PrintTo(const MeaningCase &row, std::ostream *out)
{
    *out << row.name;
}

class IdiomInMeaningTest : public testing::TestWithParam<MeaningCase> {};

TEST_P(IdiomInMeaningTest, CountsTheIdiomsCharactersInAnyOrder)
{
    EXPECT_EQ(idiomCharactersInMeaning(GetParam().idiom, GetParam().meaning), GetParam().shared);
}

INSTANTIATE_TEST_SUITE_P(Meanings, IdiomInMeaningTest, testing::ValuesIn(kMeaningCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace fudemaru::dictgen
