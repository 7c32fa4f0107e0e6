// Checks the shipped word lists: their format as the drill reads it, that every reading
// is a real one (found in SKK-JISYO.L), that compounds use jōyō kanji only and cover
// nearly all of them, that idioms are in their standard spelling, which the input method
// offers, and have meanings of their own that do not give them away, and that the
// committed files are exactly what the build generates.

#include "platform/cp932.h"
#include "quiz/idiom_spelling.h"
#include "tools/dictgen/dictgen.h"
#include "tools/dictgen/word_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fudemaru {
namespace {

const std::string kShippedDir = FUDEMARU_SHIPPED_DICTIONARY_DIR;

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a CR LF file, without their endings. A line that does not end CR LF, or
// a stray CR or LF inside one, makes the whole file fail.
std::vector<std::string> crLfLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            throw std::runtime_error("last line does not end with CR LF");
        std::string line = bytes.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos)
            throw std::runtime_error("stray CR or LF in line " + std::to_string(lines.size() + 1));
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

// One line split at its first "=" and the first "*" after it, as the drill does.
struct Line {
    std::string text;
    std::u32string headword;
    std::string headwordUtf8;
    std::u32string reading;
    std::string readingUtf8;
    std::string tail;
};

std::vector<Line> shippedLines(const std::string &fileName)
{
    const std::string bytes = readFile(kShippedDir + "/" + fileName);
    std::vector<Line> result;
    for (const std::string &raw : crLfLines(bytes)) {
        Line line;
        line.text = cp932::toUtf8(raw);
        const std::size_t equals = line.text.find('=');
        const std::size_t star = line.text.find('*', equals == std::string::npos ? 0 : equals);
        if (equals != std::string::npos && star != std::string::npos) {
            line.headwordUtf8 = line.text.substr(0, equals);
            line.readingUtf8 = line.text.substr(equals + 1, star - equals - 1);
            line.headword = dictgen::toCodePoints(line.headwordUtf8);
            line.reading = dictgen::toCodePoints(line.readingUtf8);
            line.tail = line.text.substr(star + 1);
        }
        result.push_back(std::move(line));
    }
    return result;
}

const std::vector<Line> &compounds()
{
    static const std::vector<Line> lines = shippedLines("jyukugo.txt");
    return lines;
}

const std::vector<Line> &idioms()
{
    static const std::vector<Line> lines = shippedLines("yoji.txt");
    return lines;
}

// The jōyō kanji and their school grades, with 叱 填 剥 頬 standing for 𠮟 塡 剝 頰, which
// CP932 lacks.
const std::map<char32_t, int> &joyoKanji()
{
    static const std::map<char32_t, int> kanji = dictgen::parseJoyoList(readFile(kShippedDir + "/joyo.txt"));
    return kanji;
}

const dictgen::SkkDictionary &skk()
{
    static const dictgen::SkkDictionary dictionary = [] {
        const std::string path = FUDEMARU_SKK_JISYO_L;
        if (!std::filesystem::is_regular_file(path))
            throw std::runtime_error("SKK-JISYO.L not found (" + path +
                                     "): install the Debian package skkdic, as tools/install-deps.sh does");
        return dictgen::SkkDictionary(readFile(path));
    }();
    return dictionary;
}

// The headwords EDICT gives with no tag of irregular, outdated or archaic use.
const std::set<std::string> &plainEdictHeadwords()
{
    static const std::set<std::string> headwords = [] {
        std::set<std::string> plain;
        dictgen::forEachEdictWord(readFile(FUDEMARU_EDICT), [&plain](const dictgen::EdictWord &word) {
            if (!word.rare)
                plain.insert(word.headword);
        });
        return plain;
    }();
    return headwords;
}

bool attestedInSkk(const Line &line)
{
    return skk().lists(line.readingUtf8, line.headwordUtf8);
}

bool isHiragana(char32_t c)
{
    return (c >= U'ぁ' && c <= U'ゖ') || c == U'ー';
}

// A kanji, or 々 repeating the one before it (正々堂々).
bool isKanjiOrRepeat(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c == U'々';
}

struct ShippedFile {
    const char *name;
    const char *fileName;
    const char *generatedPath;
};

void PrintTo(const ShippedFile &file, std::ostream *out)
{
    *out << file.fileName;
}

const ShippedFile kShippedFiles[] = {
    {"Jyukugo", "jyukugo.txt", FUDEMARU_GENERATED_JYUKUGO},
    {"Yoji", "yoji.txt", FUDEMARU_GENERATED_YOJI},
};

class ShippedFileTest : public testing::TestWithParam<ShippedFile> {};

TEST_P(ShippedFileTest, IsValidShiftJisWithCrLfLines)
{
    const std::string bytes = readFile(kShippedDir + "/" + GetParam().fileName);
    const std::string utf8 = cp932::toUtf8(bytes);
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << "bytes that are not CP932";
    EXPECT_EQ(cp932::fromUtf8(utf8), bytes);
    EXPECT_NO_THROW(crLfLines(bytes));
}

TEST_P(ShippedFileTest, IsWhatTheBuildGenerates)
{
    EXPECT_TRUE(readFile(kShippedDir + "/" + GetParam().fileName) == readFile(GetParam().generatedPath))
        << "regenerate: copy " << GetParam().generatedPath << " to resources/dictionary/";
}

TEST_P(ShippedFileTest, EveryLineHasOneEqualsOneStarAndUniqueHeadword)
{
    const auto &lines = std::string(GetParam().fileName) == "jyukugo.txt" ? compounds() : idioms();
    std::set<std::string> headwords;
    for (const Line &line : lines) {
        EXPECT_EQ(std::count(line.text.begin(), line.text.end(), '='), 1) << line.text;
        EXPECT_EQ(std::count(line.text.begin(), line.text.end(), '*'), 1) << line.text;
        EXPECT_FALSE(line.reading.empty()) << line.text;
        EXPECT_FALSE(line.tail.empty()) << line.text;
        EXPECT_TRUE(headwords.insert(line.headwordUtf8).second) << "twice: " << line.headwordUtf8;
        for (const char32_t c : line.reading)
            EXPECT_TRUE(isHiragana(c)) << "reading not in hiragana: " << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Dictionary, ShippedFileTest, testing::ValuesIn(kShippedFiles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(JyukugoTest, HasAtLeast1500Compounds)
{
    EXPECT_GE(compounds().size(), 1500u);
}

TEST(JyukugoTest, CompoundsAreTwoToFourJoyoKanji)
{
    ASSERT_EQ(joyoKanji().size(), 2136u);
    EXPECT_EQ(std::count_if(joyoKanji().begin(), joyoKanji().end(), [](const auto &k) { return dictgen::isPrimaryGrade(k.second); }),
              1026);
    for (const Line &line : compounds()) {
        EXPECT_GE(line.headword.size(), 2u) << line.text;
        EXPECT_LE(line.headword.size(), 4u) << line.text;
        for (const char32_t c : line.headword)
            EXPECT_TRUE(joyoKanji().contains(c)) << "not a jōyō kanji in " << line.headwordUtf8;
    }
}

// A learner drilling the compounds meets nearly every jōyō kanji.
TEST(JyukugoTest, CompoundsHoldAtLeast95PercentOfTheJoyoKanji)
{
    std::set<char32_t> used;
    for (const Line &line : compounds())
        used.insert(line.headword.begin(), line.headword.end());
    std::size_t held = 0;
    for (const auto &[kanji, grade] : joyoKanji())
        held += used.contains(kanji);
    EXPECT_GE(held * 100, joyoKanji().size() * 95) << held << " of " << joyoKanji().size();
}

TEST(JyukugoTest, NoWordIsAlsoAnIdiom)
{
    std::set<std::string> idiomWords;
    for (const Line &line : idioms())
        idiomWords.insert(line.headwordUtf8);
    for (const Line &line : compounds())
        EXPECT_FALSE(idiomWords.contains(line.headwordUtf8)) << "in both lists: " << line.headwordUtf8;
}

TEST(JyukugoTest, CodesAreEvenRunsOfValidPairs)
{
    static const std::set<std::string> kPairs = {"01", "02", "11", "12", "21", "22"};
    for (const Line &line : compounds()) {
        ASSERT_FALSE(line.tail.empty()) << line.text;
        ASSERT_EQ(line.tail.size() % 2, 0u) << line.text;
        for (std::size_t i = 0; i < line.tail.size(); i += 2)
            EXPECT_TRUE(kPairs.contains(line.tail.substr(i, 2))) << line.text;
    }
}

TEST(JyukugoTest, EveryCompoundReadingIsInSkkJisyo)
{
    for (const Line &line : compounds())
        EXPECT_TRUE(attestedInSkk(line)) << line.headwordUtf8 << " read " << line.readingUtf8;
}

// 「送り仮名の付け方」 (1973) writes a compound with the okurigana of its parts, and drops
// them by custom only in the nouns its 通則7 names. So no compound may be the bare form of
// a spelling with okurigana that SKK-JISYO.L offers for the same reading and EDICT gives
// as a plain headword (焼き肉 for 焼肉), unless 通則7 names it or the jōyō table's appendix
// (付表) writes it so. Where EDICT tags the form with okurigana as outdated or irregular
// (具合い, 植え木), the bare form is the standard.
TEST(JyukugoTest, NoCompoundDropsTheOkuriganaItTakes)
{
    static const std::set<std::string> kBareByTheNotices = {"受付", "割引", "待合室", "行方"};
    for (const Line &line : compounds()) {
        for (const std::string &candidate : skk().candidates(line.readingUtf8)) {
            std::u32string bare;
            for (const char32_t c : dictgen::toCodePoints(candidate))
                if (!isHiragana(c))
                    bare += c;
            if (candidate == line.headwordUtf8 || bare != line.headword || !plainEdictHeadwords().contains(candidate))
                continue;
            EXPECT_TRUE(kBareByTheNotices.contains(line.headwordUtf8)) << line.headwordUtf8 << " is written " << candidate;
        }
    }
}

TEST(YojiTest, HasAtLeast450FourKanjiIdioms)
{
    EXPECT_GE(idioms().size(), 450u);
    for (const Line &line : idioms()) {
        EXPECT_EQ(line.headword.size(), 4u) << line.text;
        for (const char32_t c : line.headword)
            EXPECT_TRUE(isKanjiOrRepeat(c)) << line.text;
    }
}

TEST(YojiTest, EveryIdiomReadingIsInSkkJisyo)
{
    for (const Line &line : idioms())
        EXPECT_TRUE(attestedInSkk(line)) << line.headwordUtf8 << " read " << line.readingUtf8;
}

// The drill takes a typed idiom in either standard spelling, so the list shows the standard
// one: jōyō kanji where the rewriting list gives them, 々 for a repeated kanji. The input
// method must offer it (EveryIdiomReadingIsInSkkJisyo), though not necessarily first.
TEST(YojiTest, EveryIdiomIsInItsStandardSpelling)
{
    for (const Line &line : idioms())
        EXPECT_TRUE(isStandardIdiomSpelling(line.headwordUtf8)) << line.headwordUtf8;
}

// Asked by meaning, the learner must be able to tell which idiom is meant.
TEST(YojiTest, NoTwoIdiomsShareAMeaning)
{
    std::map<std::string, std::string> byMeaning;
    for (const Line &line : idioms()) {
        const auto [at, added] = byMeaning.emplace(line.tail, line.headwordUtf8);
        EXPECT_TRUE(added) << line.headwordUtf8 << " and " << at->second << " share " << line.tail;
    }
}

// One idiom, one entry: no two idioms are spellings of each other.
TEST(YojiTest, NoTwoIdiomsAreSpellingsOfOneIdiom)
{
    std::map<std::string, std::string> byKey;
    for (const Line &line : idioms()) {
        const auto [at, added] = byKey.emplace(idiomSpellingKey(line.headwordUtf8), line.headwordUtf8);
        EXPECT_TRUE(added) << line.headwordUtf8 << " and " << at->second;
    }
}

// Every pair of spellings is one an idiom of the list needs, and a dictionary's pair is
// one EDICT gives: both spellings headwords of it, neither tagged as irregular or outdated.
TEST(YojiTest, EverySpellingPairIsNeededAndAsItsSourceGivesIt)
{
    const std::set<std::string> &plain = plainEdictHeadwords();
    for (const IdiomSpelling &pair : idiomSpellings()) {
        const std::string usual(pair.usual);
        EXPECT_TRUE(std::any_of(idioms().begin(), idioms().end(),
                                [&usual](const Line &line) { return line.headwordUtf8.find(usual) != std::string::npos; }))
            << "no idiom needs " << pair.other << " / " << usual;
        if (pair.source == SpellingSource::Edict) {
            EXPECT_TRUE(plain.contains(std::string(pair.other))) << pair.other;
            EXPECT_TRUE(plain.contains(usual)) << usual;
        }
    }
}

// Asked by meaning, the idiom must not stand in its own meaning: not even two of its kanji,
// in whatever order.
TEST(YojiTest, NoMeaningHoldsTwoOfItsIdiomsKanji)
{
    for (const Line &line : idioms())
        EXPECT_LT(dictgen::idiomCharactersInMeaning(line.headword, dictgen::toCodePoints(line.tail)), 2u)
            << line.headwordUtf8 << ": " << line.tail;
}

} // namespace
} // namespace fudemaru
