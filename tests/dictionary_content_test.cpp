// Checks the shipped word lists: their format as the drill reads it, that every reading
// is a real one (found in SKK-JISYO.L), that compounds use jōyō kanji only, and that the
// committed files are exactly what the build generates.

#include "platform/cp932.h"
#include "tools/dictgen/dictgen.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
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

// The jōyō kanji, with 叱 填 剥 頬 standing for 𠮟 塡 剝 頰, which CP932 lacks.
const std::set<char32_t> &joyoKanji()
{
    static const std::set<char32_t> kanji = [] {
        std::set<char32_t> set;
        std::istringstream in(readFile(kShippedDir + "/joyo.txt"));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line.front() == '#')
                continue;
            for (const char32_t c : dictgen::toCodePoints(line)) {
                if (c != U' ' && c != U'\r')
                    set.insert(c);
            }
        }
        return set;
    }();
    return kanji;
}

// SKK-JISYO.L's okuri-nasi entries: reading -> candidates, annotations stripped.
const std::map<std::string, std::set<std::string>> &skkCandidates()
{
    static const std::map<std::string, std::set<std::string>> entries = [] {
        const std::string bytes = readFile(FUDEMARU_SKK_JISYO_L);
        iconv_t cd = iconv_open("UTF-8", "EUC-JP");
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot read EUC-JP");
        std::map<std::string, std::set<std::string>> map;
        bool okuriNasi = false;
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos)
                end = bytes.size();
            std::string raw = bytes.substr(start, end - start);
            start = end + 1;
            if (raw.starts_with(";; okuri-nasi entries")) {
                okuriNasi = true;
                continue;
            }
            if (!okuriNasi || raw.empty() || raw.front() == ';')
                continue;
            std::string line(raw.size() * 2 + 4, '\0');
            char *in = raw.data();
            std::size_t inLeft = raw.size();
            char *out = line.data();
            std::size_t outLeft = line.size();
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
                continue; // a line with a character outside EUC-JP holds nothing we ship
            line.resize(line.size() - outLeft);

            const std::size_t space = line.find(" /");
            if (space == std::string::npos)
                continue;
            std::set<std::string> &candidates = map[line.substr(0, space)];
            std::size_t pos = space + 2;
            while (pos < line.size()) {
                std::size_t slash = line.find('/', pos);
                if (slash == std::string::npos)
                    slash = line.size();
                const std::string candidate = line.substr(pos, slash - pos);
                candidates.insert(candidate.substr(0, candidate.find(';')));
                pos = slash + 1;
            }
        }
        iconv_close(cd);
        if (map.empty())
            throw std::runtime_error("no okuri-nasi entries in " FUDEMARU_SKK_JISYO_L);
        return map;
    }();
    return entries;
}

bool attestedInSkk(const Line &line)
{
    const auto found = skkCandidates().find(line.readingUtf8);
    return found != skkCandidates().end() && found->second.contains(line.headwordUtf8);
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
    for (const Line &line : compounds()) {
        EXPECT_GE(line.headword.size(), 2u) << line.text;
        EXPECT_LE(line.headword.size(), 4u) << line.text;
        for (const char32_t c : line.headword)
            EXPECT_TRUE(joyoKanji().contains(c)) << "not a jōyō kanji in " << line.headwordUtf8;
    }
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

TEST(YojiTest, HasAtLeast400FourKanjiIdioms)
{
    EXPECT_GE(idioms().size(), 400u);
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

} // namespace
} // namespace fudemaru
