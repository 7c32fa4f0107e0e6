// The grade table: what is written, what is read, what counts as damaged, the grade of a
// kanji and of a word, and the generated table against KANJIDIC and the shipped lists.
#include "data/kanji_grades.h"
#include "platform/checked_table.h"
#include "platform/cp932.h"
#include "tests/support/temp_dir.h"
#include "tools/dictgen/dictgen.h"
#include "tools/dictgen/word_sources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// 校 1, 学 1, 強 2, 勉 3, given out of order.
std::vector<KanjiGrades::Entry> fourKanji()
{
    return {{sjis("校"), 1}, {sjis("勉"), 3}, {sjis("学"), 1}, {sjis("強"), 2}};
}

TEST(KanjiGrades, ReadsWhatItWrites)
{
    const auto table = KanjiGrades::decode(KanjiGrades::encode(fourKanji()));
    ASSERT_TRUE(table);
    for (const auto &[kanji, grade] : fourKanji())
        EXPECT_EQ(table->gradeOf(kanji), grade) << cp932::toUtf8(kanji);
    EXPECT_EQ(table->gradeOf(sjis("鬱")), secondaryGrade);
    EXPECT_EQ(table->gradeOf(sjis("学校")), secondaryGrade);
    EXPECT_EQ(table->gradeOf(""), secondaryGrade);
}

TEST(KanjiGrades, AnyDamageMakesTheWholeFileUnreadable)
{
    const std::string good = KanjiGrades::encode(fourKanji());
    const auto changed = [&](std::size_t at, char to) {
        std::string bytes = good;
        bytes[at] = to;
        return bytes;
    };
    // Records framed with a hash that fits them, so only the record check can refuse them.
    const auto framed = [](std::uint32_t count, const std::string &records) {
        return checked_table::frame("FDMRGRD1", count, records);
    };
    const std::string gaku = sjis("学"), kou = sjis("校");
    const struct {
        const char *name;
        std::string bytes;
    } rows[] = {
        {"empty", ""},
        {"header only", good.substr(0, 16)},
        {"cut short by a byte", good.substr(0, good.size() - 1)},
        {"cut after the first kanji", good.substr(0, 16 + 3)},
        {"a byte more", good + '\1'},
        {"another magic", changed(7, '2')},
        {"a kanji more counted", changed(8, 5)},
        {"a grade changed", changed(good.size() - 1, 4)},
        {"the reference strokes' magic", checked_table::frame("FDMRSTK1", 1, gaku + '\1')},
        {"grade 0", framed(1, gaku + '\0')},
        {"grade 7", framed(1, gaku + '\7')},
        {"a kanji twice", framed(2, gaku + '\1' + gaku + '\2')},
        {"out of order", framed(2, kou + '\1' + gaku + '\1')},
        {"not a lead byte", framed(1, std::string("A\x40\x01"))},
        {"a kanji fewer counted", framed(1, gaku + '\1' + kou + '\1')},
    };
    for (const auto &row : rows)
        EXPECT_FALSE(KanjiGrades::decode(row.bytes)) << row.name;
    EXPECT_TRUE(KanjiGrades::decode(good));
    EXPECT_TRUE(KanjiGrades::decode(framed(0, "")));
}

TEST(KanjiGrades, WritesOnlyWellFormedKanjiAndPrimaryGrades)
{
    const std::vector<KanjiGrades::Entry> rows[] = {
        {{"A", 1}},
        {{sjis("学校"), 1}},
        {{sjis("学"), 0}},
        {{sjis("学"), secondaryGrade}},
        {{sjis("学"), 1}, {sjis("校"), 1}, {sjis("学"), 2}},
    };
    for (const auto &row : rows)
        EXPECT_THROW(KanjiGrades::encode(row), std::invalid_argument) << cp932::toUtf8(row.front().first);
}

TEST(KanjiGradeFile, IsReadOnceAndAMissingOrDamagedFileIsNone)
{
    test::TempDir dir;
    const std::string path = dir.dir() + "kanji-grades.dat";
    KanjiGradeFile missing;
    EXPECT_EQ(missing.get(path), nullptr);
    dir.write("kanji-grades.dat", KanjiGrades::encode(fourKanji()));
    EXPECT_EQ(missing.get(path), nullptr); // asked once already

    KanjiGradeFile present;
    const KanjiGradeFile copy = present;
    ASSERT_NE(present.get(path), nullptr);
    std::filesystem::remove(dir.path() / "kanji-grades.dat");
    EXPECT_EQ(copy.get(path), present.get(path)); // copies share what was read
    EXPECT_EQ(present.get(path)->gradeOf(sjis("勉")), 3);

    dir.write("kanji-grades.dat", KanjiGrades::encode(fourKanji()).substr(0, 20));
    EXPECT_EQ(KanjiGradeFile{}.get(path), nullptr);
    std::filesystem::create_directory(dir.path() / "folder.dat");
    EXPECT_EQ(KanjiGradeFile{}.get(dir.dir() + "folder.dat"), nullptr);
}

// The file is read only up to a size no real one can pass: a grade for every kanji its
// reader takes. That file is read.
TEST(KanjiGradeFile, TheLargestFileItsFormatAllowsIsRead)
{
    std::vector<KanjiGrades::Entry> everyKanji;
    for (int lead = 0; lead < 256; ++lead)
        if (cp932::isLeadByte(static_cast<unsigned char>(lead)))
            for (int trail = 0; trail < 256; ++trail)
                everyKanji.push_back({{static_cast<char>(lead), static_cast<char>(trail)}, 6});
    test::TempDir dir;
    dir.write("kanji-grades.dat", KanjiGrades::encode(everyKanji));

    const KanjiGradeFile file;
    const KanjiGrades *read = file.get(dir.dir() + "kanji-grades.dat");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->gradeOf("\xFC\xFF"), 6);
}

const KanjiGrades &generatedTable()
{
    static const KanjiGrades table = [] {
        const auto decoded = KanjiGrades::decode(readFile(FUDEMARU_KANJI_GRADES));
        if (!decoded)
            throw std::runtime_error("the generated grade table is damaged: " FUDEMARU_KANJI_GRADES);
        return *decoded;
    }();
    return table;
}

struct WordCase {
    const char *name;
    const char *word; // UTF-8, written as Shift-JIS for the table
    int grade;
};

// Grades as KANJIDIC gives them (the curriculum of 2020, which moved the kanji of
// prefecture names to grade 4).
const WordCase kWords[] = {
    {"both_grade_1", "学校", 1},
    {"the_harder_kanji_first", "勉強", 3},
    {"the_harder_kanji_last", "名字", 1},
    {"grade_6_among_lower", "天皇陛下", 6},
    {"prefecture_kanji_in_grade_4", "茨城", 4},
    {"prefecture_kanji_beside_grade_1", "大阪", 4},
    {"secondary_jouyou_kanji", "憂鬱", secondaryGrade},
    {"secondary_beside_grade_1", "一緒", secondaryGrade},
    {"jinmeiyou_kanji", "弘法", secondaryGrade},
    {"kanji_without_a_kanjidic_grade", "頬紅", secondaryGrade},
    {"kanji_outside_jouyou_and_jinmeiyou", "蒟蒻", secondaryGrade},
    {"okurigana_do_not_count", "読む", 2},
    {"repeat_mark_takes_nothing", "時々", 2},
    {"small_ke_is_no_kanji", "一ヶ月", 1},
    {"hiragana_alone", "ひらがな", 1},
    {"katakana_alone", "カタカナ", 1},
    {"half_width_katakana_alone", "ｶﾀｶﾅ", 1},
    {"latin_letters_and_marks", "ABC・ー", 1},
    {"empty", "", 1},
};

void PrintTo(const WordCase &row, std::ostream *out) { *out << row.name; }

class WordGradeTest : public testing::TestWithParam<WordCase> {};

TEST_P(WordGradeTest, IsTheGradeOfTheHardestKanji)
{
    EXPECT_EQ(generatedTable().wordGrade(sjis(GetParam().word)), GetParam().grade);
}

INSTANTIATE_TEST_SUITE_P(Words, WordGradeTest, testing::ValuesIn(kWords),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KanjiGrades, AStrayByteOfAHeadwordCountsForNothing)
{
    EXPECT_EQ(generatedTable().wordGrade(sjis("勉") + "\x8A"), 3);  // a lead byte cut off at the end
    EXPECT_EQ(generatedTable().wordGrade("\xFF" + sjis("学")), 1);  // a byte Shift-JIS never uses
}

// Every kanji of the shipped lists is read from the generated table with the grade
// KANJIDIC gives it, and with the grade joyo.txt gives it, where joyo.txt holds it.
TEST(KanjiGrades, TheGeneratedTableAgreesWithKanjidicOnEveryKanjiOfTheShippedLists)
{
    const std::map<char32_t, int> kanjidic = dictgen::parseKanjidicGrades(readFile(FUDEMARU_KANJIDIC));
    const std::map<char32_t, int> joyo = dictgen::parseJoyoList(readFile(FUDEMARU_JOYO_LIST));
    const auto expected = [](const std::map<char32_t, int> &grades, char32_t kanji) {
        const auto found = grades.find(kanji);
        return found != grades.end() && dictgen::isPrimaryGrade(found->second) ? found->second : secondaryGrade;
    };
    int kanjiSeen = 0;
    for (const char *list : {FUDEMARU_GENERATED_JYUKUGO, FUDEMARU_GENERATED_YOJI}) {
        std::istringstream lines(readFile(list));
        for (std::string line; std::getline(lines, line);) {
            const std::string headword = line.substr(0, line.find('='));
            for (const char32_t c : dictgen::toCodePoints(cp932::toUtf8(headword))) {
                if (c < 0x4E00)
                    continue; // kana and 々
                ++kanjiSeen;
                const int grade = generatedTable().gradeOf(cp932::fromUtf8(dictgen::toUtf8(c)));
                EXPECT_EQ(grade, expected(kanjidic, c)) << dictgen::toUtf8(c) << " in " << cp932::toUtf8(headword);
                if (joyo.contains(c)) {
                    EXPECT_EQ(grade, expected(joyo, c)) << dictgen::toUtf8(c) << " (joyo.txt)";
                }
            }
        }
    }
    EXPECT_GT(kanjiSeen, 0);
}

} // namespace
