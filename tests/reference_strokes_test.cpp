// The reference-strokes file: what is written, what is read, what counts as damaged.
#include "handwriting/reference_strokes.h"
#include "platform/cp932.h"
#include "tests/support/temp_dir.h"
#include "tools/dictgen/dictgen.h"

#include <gtest/gtest.h>

#include <QFile>


using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

// 十 (a level stroke, then a downward one) and 人 (down-left, then down-right).
std::vector<ReferenceStrokes::Entry> twoKanji()
{
    return {{sjis("十"), {{30, 120, 225, 120}, {128, 20, 128, 240}}},
            {sjis("人"), {{120, 30, 30, 230}, {110, 110, 230, 230}}}};
}

TEST(ReferenceStrokes, ReadsWhatItWritesAndNamesNoCompoundWithACharacterItLacks)
{
    const auto table = ReferenceStrokes::decode(ReferenceStrokes::encode(twoKanji()));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->kanjiCount(), 2u);
    const auto compound = table->compound(sjis("人十人"));
    ASSERT_TRUE(compound);
    ASSERT_EQ(compound->size(), 3u);
    EXPECT_EQ((*compound)[1].strokes[0], (ReferenceStroke{30, 120, 225, 120}));
    EXPECT_EQ((*compound)[2].strokes[1], (ReferenceStroke{110, 110, 230, 230}));
    EXPECT_EQ(strokeCount(*compound), 6u);
    for (const std::string &headword : {sjis("十山"), sjis("十の"), std::string("A"), sjis("十").substr(0, 1),
                                       sjis("十") + "\x81", std::string()})
        EXPECT_FALSE(table->compound(headword)) << cp932::toUtf8(headword);
}

TEST(ReferenceStrokes, AnyDamageMakesTheWholeFileUnreadable)
{
    const std::string good = ReferenceStrokes::encode(twoKanji());
    const auto changed = [&](std::size_t at, char to) {
        std::string bytes = good;
        bytes[at] = to;
        return bytes;
    };
    const struct {
        const char *name;
        std::string bytes;
    } rows[] = {
        {"empty", ""},
        {"header only", good.substr(0, 16)},
        {"cut short by a byte", good.substr(0, good.size() - 1)},
        {"cut after the first kanji", good.substr(0, 16 + 3 + 8)},
        {"a byte more", good + '\0'},
        {"another magic", changed(0, 'X')},
        {"a kanji more counted", changed(8, 3)},
        {"a point changed", changed(good.size() - 1, 7)},
        {"a stroke count changed", changed(18, 3)},
    };
    for (const auto &row : rows)
        EXPECT_FALSE(ReferenceStrokes::decode(row.bytes)) << row.name;
    EXPECT_TRUE(ReferenceStrokes::decode(good));
}

TEST(ReferenceStrokes, WritesOnlyWellFormedKanji)
{
    EXPECT_THROW(ReferenceStrokes::encode({{"A", {{0, 0, 1, 1}}}}), std::invalid_argument);
    EXPECT_THROW(ReferenceStrokes::encode({{sjis("十"), {}}}), std::invalid_argument);
    EXPECT_THROW(ReferenceStrokes::encode({{sjis("十"), {{0, 0, 1, 1}}}, {sjis("十"), {{0, 0, 1, 1}}}}),
                 std::invalid_argument);
}

TEST(ReferenceStrokeFile, IsReadOnceAndAMissingOrDamagedFileIsNone)
{
    test::TempDir dir;
    const std::string path = dir.dir() + "kanji-strokes.dat";
    ReferenceStrokeFile missing;
    EXPECT_EQ(missing.get(path), nullptr);
    dir.write("kanji-strokes.dat", ReferenceStrokes::encode(twoKanji()));
    EXPECT_EQ(missing.get(path), nullptr); // asked once already

    ReferenceStrokeFile present;
    const ReferenceStrokeFile copy = present;
    ASSERT_NE(present.get(path), nullptr);
    std::filesystem::remove(dir.path() / "kanji-strokes.dat");
    EXPECT_EQ(copy.get(path), present.get(path)); // copies share what was read
    EXPECT_TRUE(present.get(path)->compound(sjis("十人")));

    dir.write("kanji-strokes.dat", ReferenceStrokes::encode(twoKanji()).substr(0, 30));
    EXPECT_EQ(ReferenceStrokeFile{}.get(path), nullptr);
    std::filesystem::create_directory(dir.path() / "folder.dat");
    EXPECT_EQ(ReferenceStrokeFile{}.get(dir.dir() + "folder.dat"), nullptr);
}

// The file is read only up to a size no real one can pass: every kanji its reader takes,
// each of the most strokes a record can hold. That file is read.
TEST(ReferenceStrokeFile, TheLargestFileItsFormatAllowsIsRead)
{
    std::vector<ReferenceStrokes::Entry> everyKanji;
    const std::vector<ReferenceStroke> mostStrokes(255, ReferenceStroke{1, 2, 3, 4});
    for (int lead = 0; lead < 256; ++lead)
        if (cp932::isLeadByte(static_cast<unsigned char>(lead)))
            for (int trail = 0; trail < 256; ++trail)
                everyKanji.push_back({{static_cast<char>(lead), static_cast<char>(trail)}, mostStrokes});
    test::TempDir dir;
    dir.write("kanji-strokes.dat", ReferenceStrokes::encode(everyKanji));

    const ReferenceStrokeFile file;
    const ReferenceStrokes *read = file.get(dir.dir() + "kanji-strokes.dat");
    ASSERT_NE(read, nullptr);
    const auto last = read->compound("\xFC\xFF");
    ASSERT_TRUE(last);
    EXPECT_EQ((*last)[0].strokes.back(), (ReferenceStroke{1, 2, 3, 4}));
}

// The generated file against the stroke data: the same strokes, and as many for every
// compound of the shipped list as its stored code has pairs.
TEST(ReferenceStrokes, TheGeneratedFileHoldsTheStrokeDataOfEveryShippedCompound)
{
    QFile json(QStringLiteral(FUDEMARU_KANJIDRAW_DATA));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const dictgen::StrokeTable data = dictgen::parseStrokeData(json.readAll().toStdString());
    const auto table = ReferenceStrokes::decode(dictgen::buildReferenceStrokeFile(data));
    ASSERT_TRUE(table);
    const auto compound = table->compound(sjis("漢字"));
    ASSERT_TRUE(compound);
    const std::vector<dictgen::Stroke> &kan = data.at(U'漢');
    ASSERT_EQ((*compound)[0].size(), kan.size());
    EXPECT_EQ((*compound)[0].strokes.back(), (ReferenceStroke{static_cast<std::uint8_t>(kan.back().x1),
                                                      static_cast<std::uint8_t>(kan.back().y1),
                                                      static_cast<std::uint8_t>(kan.back().x2),
                                                      static_cast<std::uint8_t>(kan.back().y2)}));

    QFile shipped(QStringLiteral(FUDEMARU_GENERATED_JYUKUGO));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    int compounds = 0;
    for (const QByteArray &line : shipped.readAll().split('\n')) {
        const std::string entry = line.trimmed().toStdString();
        if (entry.empty())
            continue;
        const std::string headword = entry.substr(0, entry.find('='));
        const auto strokes = table->compound(headword);
        ASSERT_TRUE(strokes) << cp932::toUtf8(headword);
        EXPECT_EQ(2 * strokeCount(*strokes), entry.size() - entry.find('*') - 1) << cp932::toUtf8(headword);
        ++compounds;
    }
    EXPECT_GT(compounds, 2000);
}

// What fudemaru-dict import makes codes from: the shipped file gives every kanji of the
// stroke data that has a two-byte Shift-JIS form, in compounds of every length, the pairs
// the stroke data gives it.
TEST(ReferenceStrokes, TheShippedFileGivesEveryKanjiTheCodeOfTheStrokeData)
{
    QFile json(QStringLiteral(FUDEMARU_KANJIDRAW_DATA));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const dictgen::StrokeTable data = dictgen::parseStrokeData(json.readAll().toStdString());
    const ReferenceStrokeFile file;
    const ReferenceStrokes *shipped = file.get(FUDEMARU_REFERENCE_STROKES);
    ASSERT_NE(shipped, nullptr);
    std::size_t compared = 0;
    for (const auto &[character, strokes] : data) {
        std::string bytes;
        try {
            bytes = cp932::fromUtf8(dictgen::toUtf8(character));
        } catch (const cp932::EncodeError &) {
            continue;
        }
        const std::optional<ReferenceKanji> kanji = shipped->find(bytes);
        ASSERT_EQ(kanji.has_value(), bytes.size() == 2) << dictgen::toUtf8(character);
        if (!kanji)
            continue;
        for (const std::size_t count : {1u, 2u, 3u, 4u, 5u, 9u}) {
            std::string pairs;
            for (std::size_t i = 0; i < count; ++i)
                pairs += dictgen::strokeCode(*kanji, count);
            EXPECT_EQ(pairs, dictgen::strokeCode(std::u32string(count, character), data))
                << dictgen::toUtf8(character) << " x" << count;
        }
        ++compared;
    }
    EXPECT_GT(compared, 6000u);
}

} // namespace
