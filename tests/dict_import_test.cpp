#include "data/dictionary.h"
#include "platform/cp932.h"
#include "quiz/entry.h"
#include "tests/support/dict_tool_run.h"
#include "tests/support/temp_dir.h"
#include "tools/fudemaru-dict/dict_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

struct RefusalCase {
    const char *name;
    const char *kind;
    std::string table;                 // UTF-8, with a good line before the bad one
    std::vector<std::string> refusals; // "LINE: field: reason", in order
};

void PrintTo(const RefusalCase &row, std::ostream *out) { *out << row.name; }

class DictImportRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(DictImportRefusal, NamesLineAndFieldAndWritesNothing)
{
    const RefusalCase &row = GetParam();
    test::TempDir dir;
    const std::string file = dir.write("words.tsv", row.table).string();

    const test::ToolRun run = test::runTool({"import", row.kind, file});
    std::string expected;
    for (const std::string &refusal : row.refusals)
        expected += "fudemaru-dict: " + file + ":" + refusal + "\n";
    expected += "fudemaru-dict: nothing written: " + std::to_string(row.refusals.size())
                + (row.refusals.size() == 1 ? " refusal\n" : " refusals\n");
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DictImportRefusal,
    testing::Values(
        RefusalCase{"equals_in_headword", "compounds", "一\tいち\n土=産\tみやげ\n",
                    {"2: headword: \"=\" would end the headword there in the drill's split"}},
        RefusalCase{"star_in_reading", "idioms", "一石二鳥\tいっせきにちょう\t得\n一石二鳥\tいっせき*にちょう\t得\n",
                    {"2: reading: \"*\" would end the reading there in the drill's split"}},
        RefusalCase{"equals_in_reading", "compounds", "一\tいち\n漢字\tかん=じ\n",
                    {"2: reading: \"=\" would split the line the accepted answers (jukugo.ans) keep for it"}},
        RefusalCase{"emoji_in_reading", "compounds", "一\tいち\n土産\tみやげ😀\n",
                    {"2: reading: \"😀\" (U+1F600) has no Shift-JIS form"}},
        RefusalCase{"emoji_in_meaning", "idioms", "一石二鳥\tいっせきにちょう\t得😀\n",
                    {"1: meaning: \"😀\" (U+1F600) has no Shift-JIS form"}},
        // 髙 has a Shift-JIS form but no stroke data.
        RefusalCase{"unknown_kanji", "compounds", "一\tいち\n髙橋\tたかはし\n",
                    {"2: headword: \"髙\" (U+9AD9) has no stroke data"}},
        RefusalCase{"every_unknown_character_once", "compounds", "お茶々\tおちゃちゃ\n",
                    {"1: headword: \"お\" (U+304A) has no stroke data", "1: headword: \"々\" (U+3005) has no stroke data"}},
        RefusalCase{"every_bad_field_of_a_line", "compounds", "土=産\tみ*やげ\n",
                    {"1: headword: \"=\" would end the headword there in the drill's split",
                     "1: reading: \"*\" would end the reading there in the drill's split"}},
        RefusalCase{"every_bad_line", "compounds", "一\tいち\n土=産\tみやげ\n二\tに\n学校\t\n",
                    {"2: headword: \"=\" would end the headword there in the drill's split", "4: reading: empty"}},
        RefusalCase{"compound_with_a_meaning", "compounds", "土産\tみやげ\tおみやげ\n",
                    {"1: expected headword TAB reading, found 3 fields"}},
        RefusalCase{"idiom_without_a_meaning", "idioms", "一石二鳥\tいっせきにちょう\n",
                    {"1: expected idiom TAB reading TAB meaning, found 2 fields"}},
        RefusalCase{"no_tab", "compounds", "土産 みやげ\n", {"1: expected headword TAB reading, found 1 field"}},
        RefusalCase{"not_utf8", "compounds", "一\tいち\n" + sjis("土産") + "\tみやげ\n", {"2: headword: not UTF-8 text"}},
        RefusalCase{"a_cr_ends_a_line", "idioms", "一石二鳥\tいっせきにちょう\t一つ\rで二つ\r\n",
                    {"2: expected idiom TAB reading TAB meaning, found 1 field"}},
        // Terminal escapes: clearing the screen, setting the window's title, the one-byte
        // form of the escape; each would act on whatever shows the list later.
        RefusalCase{"clear_screen_in_a_meaning", "idioms", "一石二鳥\tいっせきにちょう\t得\x1b[2J\n",
                    {"1: meaning: control character U+001B, which a terminal or window would act on"}},
        RefusalCase{"window_title_in_a_meaning", "idioms", "一石二鳥\tいっせきにちょう\t\x1b]0;得\x07\n",
                    {"1: meaning: control character U+001B, which a terminal or window would act on"}},
        RefusalCase{"c1_escape_in_a_meaning", "idioms", "一石二鳥\tいっせきにちょう\t得\u009b2J\n",
                    {"1: meaning: control character U+009B, which a terminal or window would act on"}},
        RefusalCase{"bell_in_a_headword", "compounds", "一\tいち\n土\a産\tみやげ\n",
                    {"2: headword: control character U+0007, which a terminal or window would act on"}},
        RefusalCase{"delete_in_a_reading", "compounds", "土産\tみや\x7fげ\n",
                    {"1: reading: control character U+007F, which a terminal or window would act on"}},
        RefusalCase{"headword_of_one_space", "compounds", "一\tいち\n \tいち\n", {"2: headword: spaces only"}},
        RefusalCase{"idiom_of_full_width_spaces", "idioms", "\u3000\u3000\tよみ\t意味\n", {"1: headword: spaces only"}},
        RefusalCase{"reading_of_mixed_spaces", "compounds", "一\t \u3000 \n", {"1: reading: spaces only"}},
        RefusalCase{"nul_inside_a_field", "idioms", "一石二鳥\tいっせきにちょう\t得" + std::string(1, '\0') + "る\n",
                    {"1: meaning: a NUL byte, where the drill would stop reading the list"}}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

struct Entry {
    std::string headword;
    std::string reading;
    std::string third;
};

// Imports a table, checks the result as the program folder's file and reads it back
// through the drill's reader and split.
std::vector<Entry> roundTrip(const char *kind, const std::string &table, const char *listName)
{
    test::TempDir dir;
    const test::ToolRun imported = test::runTool({"import", kind, dir.write("words.tsv", table).string()});
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.err, "");

    const std::string list = dir.write(listName, imported.out).string();
    const test::ToolRun checked = test::runTool({"check", list});
    EXPECT_EQ(checked.status, 0) << checked.out;

    std::vector<Entry> entries;
    const std::int32_t count = countEntries(list);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string line = entryLine(list, i);
        const EntryParts parts = splitEntry(line);
        entries.push_back({std::string(parts.headword), std::string(parts.reading), std::string(parts.third)});
    }
    return entries;
}

void expectEntries(const std::vector<Entry> &entries, const std::vector<Entry> &expected)
{
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].headword, expected[i].headword) << "entry " << i;
        EXPECT_EQ(entries[i].reading, expected[i].reading) << "entry " << i;
        EXPECT_EQ(entries[i].third, expected[i].third) << "entry " << i;
    }
}

TEST(DictImport, CompoundsComeBackWithTheirStrokeCodes)
{
    // Codes checked by eye against the stroke rules (as in the generator's tests).
    const auto entries = roundTrip("compounds", "# my words\n一\tいち\r\n\n上\tうえ\n人\tひと \n", "jyukugo.txt");
    expectEntries(entries, {{sjis("一"), sjis("いち"), "11"},
                            {sjis("上"), sjis("うえ"), "021111"},
                            {sjis("人"), sjis("ひと "), "2212"}});
}

TEST(DictImport, IdiomsKeepSeparatorsInTheMeaning)
{
    const auto entries = roundTrip("idioms",
                                   "一石二鳥\tいっせきにちょう\t一つ=二つ*得る\n"
                                   "十人十色\tじゅうにんといろ\t人それぞれ～①",
                                   "yoji.txt");
    expectEntries(entries, {{sjis("一石二鳥"), sjis("いっせきにちょう"), sjis("一つ=二つ*得る")},
                            {sjis("十人十色"), sjis("じゅうにんといろ"), sjis("人それぞれ～①")}});
}

// Tables as editors save them: a byte order mark, lines ending in CR alone.
TEST(DictImport, ABomIsSkippedAndEveryLineEndReads)
{
    const auto entries = roundTrip("compounds", "\xEF\xBB\xBF一\tいち\r上\tうえ\r\n人\tひと\n\r\r上\tじょう\r", "jyukugo.txt");
    expectEntries(entries, {{sjis("一"), sjis("いち"), "11"},
                            {sjis("上"), sjis("うえ"), "021111"},
                            {sjis("人"), sjis("ひと"), "2212"},
                            {sjis("上"), sjis("じょう"), "021111"}});
}

// A table of nothing but bad lines: the refusals are not gathered without end, the
// import stops after a few hundred.
TEST(DictImport, StopsAfterAFewHundredRefusals)
{
    test::TempDir dir;
    std::string table;
    for (int i = 0; i < 100000; ++i)
        table += "\t\n";
    const std::string file = dir.write("tabs.tsv", table).string();
    const test::ToolRun run = test::runTool({"import", "compounds", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), static_cast<long>(maxRefusals) + 1);
    EXPECT_TRUE(run.err.starts_with("fudemaru-dict: " + file + ":1: headword: empty\n"));
    EXPECT_TRUE(run.err.ends_with("fudemaru-dict: stopped after " + std::to_string(maxRefusals)
                                  + " refusals; nothing written\n"));
}

// A table longer than the stretch of lines converted at once (64 KiB), with a CR LF whose
// CR is the stretch's last byte: the lines are numbered on as in one piece, and a bad
// line far in still keeps every entry out.
TEST(DictImport, NumbersTheLinesOfALongTableOnAcrossItsStretches)
{
    test::TempDir dir;
    std::string table = "#abc\n"; // 5 bytes, then lines of 12: the CR of line 5462 is byte 65536
    for (int i = 0; i < 5461; ++i)
        table += "一\tいち\r\n";
    table += "\n土=産\tみやげ\n";
    const std::string file = dir.write("long.tsv", table).string();
    const test::ToolRun run = test::runTool({"import", "compounds", file});
    EXPECT_EQ(run.err, "fudemaru-dict: " + file + ":5464: headword: \"=\" would end the headword there in the drill's split\n"
                       "fudemaru-dict: nothing written: 1 refusal\n");
    EXPECT_EQ(run.out, "");
}

TEST(DictImport, WritesCrLfShiftJis)
{
    test::TempDir dir;
    const test::ToolRun run = test::runTool({"import", "compounds", dir.write("words.tsv", "一\tいち\n").string()});
    EXPECT_EQ(run.out, sjis("一=いち*11\r\n"));
}

TEST(DictImport, ADashReadsStandardInput)
{
    test::TempDir dir;
    const int table = ::open(dir.write("words.tsv", "一\tいち\n").c_str(), O_RDONLY);
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(table, STDIN_FILENO);
    const test::ToolRun run = test::runTool({"import", "compounds", "-"});
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
    ::close(table);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, sjis("一=いち*11\r\n"));
}

TEST(DictImport, ATableOverTheLimitIsRefusedWithItsSize)
{
    test::TempDir dir;
    // Sparse: it takes no room on the disk.
    const std::string huge = dir.write("huge.tsv", "").string();
    std::filesystem::resize_file(huge, (std::uintmax_t{64} << 20) + 1);
    const test::ToolRun run = test::runTool({"import", "compounds", huge});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "fudemaru-dict: " + huge + ": larger than 64 MB, far more than a word table; nothing imported\n");
}

struct ImportUsageCase {
    const char *name;
    std::vector<std::string> args; // "TSV" stands for a good table, "FIFO" for a FIFO
    std::string err;               // the start of what is written there
};

class DictImportUsage : public testing::TestWithParam<ImportUsageCase> {};

TEST_P(DictImportUsage, RefusesWithStatus2)
{
    const ImportUsageCase &row = GetParam();
    test::TempDir dir;
    const std::string tsv = dir.write("words.tsv", "一\tいち\n").string();
    const std::string fifo = dir.dir() + "fifo.tsv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> args;
    for (const std::string &arg : row.args)
        args.push_back(arg == "TSV"       ? tsv
                       : arg == "MISSING" ? dir.dir() + "none.tsv"
                       : arg == "FIFO"    ? fifo
                                          : arg);

    const test::ToolRun run = test::runTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, row.err.size()), row.err);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, DictImportUsage,
    testing::Values(ImportUsageCase{"unknown_kind", {"import", "kanji", "TSV"}, "usage: "},
                    ImportUsageCase{"no_kind", {"import", "TSV"}, "usage: "},
                    ImportUsageCase{"no_table", {"import", "idioms"}, "usage: "},
                    ImportUsageCase{"missing_table", {"import", "idioms", "MISSING"}, "fudemaru-dict: /"},
                    ImportUsageCase{"a_device_without_end", {"import", "idioms", "/dev/zero"},
                                    "fudemaru-dict: /dev/zero: not a regular file (give a file, or - for standard input)\n"},
                    ImportUsageCase{"a_fifo_without_a_writer", {"import", "idioms", "FIFO"}, "fudemaru-dict: /"}),
    [](const testing::TestParamInfo<ImportUsageCase> &info) { return info.param.name; });

} // namespace
