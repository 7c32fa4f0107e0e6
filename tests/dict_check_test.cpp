#include "platform/cp932.h"
#include "tests/support/dict_tool_run.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

struct CheckCase {
    const char *name;
    const char *fileName; // jyukugo.txt or yoji.txt tells the kind
    std::string bytes;
    std::vector<std::string> findings; // "LINE: message", in order
    int status;
};

void PrintTo(const CheckCase &row, std::ostream *out) { *out << row.name; }

class DictCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(DictCheck, ReportsWhatTheDrillWouldMisread)
{
    const CheckCase &row = GetParam();
    test::TempDir dir;
    const std::string file = dir.write(row.fileName, row.bytes).string();

    const test::ToolRun run = test::runTool({"check", file});
    std::string expected;
    for (const std::string &finding : row.findings)
        expected += file + ":" + finding + "\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, row.status);
}

const std::string miyage = sjis("土産=みやげ*1212\r\n");
const std::string gakkou = sjis("学校=がっこう*1202\r\n");

// Line N (from 0) of a list of distinct compounds.
std::string numberedLine(int n, const char *end = "\r\n")
{
    static const std::string kana = sjis("あいうえおかきくけこ");
    return sjis("土産=") + kana.substr(2 * (n / 100), 2) + kana.substr(2 * (n / 10 % 10), 2) + kana.substr(2 * (n % 10), 2)
           + "*1212" + end;
}

std::string numberedLines(int from, int to)
{
    std::string lines;
    for (int n = from; n < to; ++n)
        lines += numberedLine(n);
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DictCheck,
    testing::Values(
        CheckCase{"clean_compounds", "jyukugo.txt", miyage + gakkou, {}, 0},
        CheckCase{"clean_idioms_with_separators_in_the_meaning", "yoji.txt",
                  sjis("一石二鳥=いっせきにちょう*一つで=二つ*得る 3\r\n"), {}, 0},
        CheckCase{"empty_file", "jyukugo.txt", "", {}, 0},
        CheckCase{"same_headword_with_another_reading", "jyukugo.txt",
                  miyage + sjis("土産=どさん*1212\r\n"), {}, 0},
        CheckCase{"byte_that_is_not_shift_jis", "jyukugo.txt", sjis("土産=みや") + "\x80" + sjis("げ*1212\r\n"),
                  {"1: byte 10 (0x80) is not Shift-JIS text"}, 1},
        CheckCase{"lead_byte_cut_off_at_the_line_end", "yoji.txt", "A=B*meaning\x82\r\n",
                  {"1: byte 12 (0x82) is not Shift-JIS text"}, 1},
        CheckCase{"bytes_that_are_not_shift_jis_in_several_lines", "yoji.txt",
                  "A=B*m\x80\r\nA=C*mm\r\nA=E*\x82\r\nA=D*m\xA0\r\n",
                  {"1: byte 6 (0x80) is not Shift-JIS text", "3: byte 5 (0x82) is not Shift-JIS text",
                   "4: byte 6 (0xA0) is not Shift-JIS text"},
                  1},
        CheckCase{"no_equals", "jyukugo.txt", gakkou + sjis("土産みやげ*1212\r\n"),
                  {"2: no \"=\" after the headword"}, 1},
        CheckCase{"no_star", "jyukugo.txt", sjis("土産=みやげ1212\r\n"), {"1: no \"*\" after the reading"}, 1},
        CheckCase{"neither_separator", "yoji.txt", "plain\r\n",
                  {"1: no \"=\" after the headword", "1: no \"*\" after the reading"}, 1},
        CheckCase{"empty_fields", "jyukugo.txt",
                  sjis("=みやげ*1212\r\n土産=*1212\r\n土産=みやげ*\r\n=*\r\n"),
                  {"1: empty headword", "2: empty reading", "3: empty stroke code", "4: empty headword",
                   "4: empty reading", "4: empty stroke code"},
                  1},
        CheckCase{"equals_in_the_reading", "jyukugo.txt", sjis("漢字=かん=じ*1212\r\n"),
                  {"1: \"=\" in the reading would split the line the accepted answers (jukugo.ans) keep for it"}, 1},
        CheckCase{"empty_meaning", "yoji.txt", sjis("一石二鳥=いっせきにちょう*\r\n"), {"1: empty meaning"}, 1},
        CheckCase{"odd_length_code", "jyukugo.txt", sjis("土産=みやげ*121\r\n"),
                  {"1: stroke code has an odd number of digits (3)"}, 1},
        CheckCase{"digit_3_in_a_code", "jyukugo.txt", sjis("土産=みやげ*1231\r\n"),
                  {"1: stroke code pair 2 \"31\" is not a stroke (first digit 0-2, second 1-2)"}, 1},
        CheckCase{"odd_length_code_with_a_bad_pair", "jyukugo.txt", sjis("土産=みやげ*12301\r\n"),
                  {"1: stroke code has an odd number of digits (5)",
                   "1: stroke code pair 2 \"30\" is not a stroke (first digit 0-2, second 1-2)"},
                  1},
        CheckCase{"vertical_digit_0", "jyukugo.txt", sjis("土産=みやげ*1210\r\n"),
                  {"1: stroke code pair 2 \"10\" is not a stroke (first digit 0-2, second 1-2)"}, 1},
        CheckCase{"full_width_digits", "jyukugo.txt", sjis("土産=みやげ*１２\r\n"),
                  {"1: stroke code pair 1 \"\\x82P\" is not a stroke (first digit 0-2, second 1-2)"}, 1},
        CheckCase{"digits_in_a_meaning_are_not_a_code", "yoji.txt", sjis("一石二鳥=いっせきにちょう*3\r\n"), {}, 0},
        CheckCase{"same_line_twice", "jyukugo.txt", miyage + gakkou + miyage, {"3: same line as line 1"}, 1},
        CheckCase{"same_headword_and_reading_twice", "jyukugo.txt", miyage + gakkou + sjis("土産=みやげ*2212\r\n"),
                  {"3: same headword and reading as line 1"}, 1},
        CheckCase{"no_final_line_end", "jyukugo.txt", miyage + sjis("学校=がっこう*1202"),
                  {"2: no line end after the last line"}, 1},
        CheckCase{"lf_only", "jyukugo.txt", sjis("土産=みやげ*1212\n学校=がっこう*1202\n"),
                  {"1: line ends in LF alone, not CR LF", "2: line ends in LF alone, not CR LF"}, 1},
        CheckCase{"cr_only", "jyukugo.txt", sjis("土産=みやげ*1212\r") + gakkou,
                  {"1: line ends in CR alone, not CR LF"}, 1},
        CheckCase{"cr_at_the_very_end", "jyukugo.txt", miyage + sjis("学校=がっこう*1202\r"),
                  {"2: line ends in CR alone, not CR LF"}, 1},
        CheckCase{"empty_line_in_the_middle", "jyukugo.txt", miyage + "\r\n" + gakkou,
                  {"2: empty line: the drill counts it as an entry"}, 1},
        // Every control character is told as its byte's value, never written out.
        CheckCase{"clear_screen_in_a_meaning", "yoji.txt", sjis("一石二鳥=いっせきにちょう*得") + "\x1b[2J\r\n",
                  {"1: byte 29 (0x1B) is a control character, which a terminal or window would act on"}, 1},
        CheckCase{"tab_in_a_reading", "jyukugo.txt", sjis("土産=みや") + "\t" + sjis("げ*1212\r\n"),
                  {"1: byte 10 (0x09) is a control character, which a terminal or window would act on"}, 1},
        CheckCase{"delete_after_a_kanji", "yoji.txt", sjis("一石二鳥=いっせきにちょう*得") + "\x7f\r\n",
                  {"1: byte 29 (0x7F) is a control character, which a terminal or window would act on"}, 1},
        CheckCase{"fields_of_spaces_only", "jyukugo.txt", sjis("　=みやげ*1212\r\n土産= 　*1212\r\n"),
                  {"1: headword of spaces only", "2: reading of spaces only"}, 1},
        // Earlier lines found again far back, past lines that end in LF or CR alone.
        CheckCase{"duplicates_far_apart", "jyukugo.txt",
                  numberedLines(0, 66) + numberedLine(66, "\n") + numberedLine(67, "\r") + numberedLines(68, 130)
                      + numberedLine(69) + sjis("漢字=かんじ*1212\r\n") + numberedLine(129) + "A=B\r\n"
                      + sjis("漢字=かんじ*1202\r\n") + "A=B\r\n",
                  {"67: line ends in LF alone, not CR LF", "68: line ends in CR alone, not CR LF",
                   "131: same line as line 70", "133: same line as line 130", "134: no \"*\" after the reading",
                   "135: same headword and reading as line 132", "136: no \"*\" after the reading",
                   "136: same line as line 134"},
                  1},
        // An empty first line is checked for nothing, yet a repeat after it is numbered.
        CheckCase{"a_repeat_after_an_empty_first_line", "jyukugo.txt", "\r\n" + miyage + miyage,
                  {"1: empty line: the drill counts it as an entry", "3: same line as line 2"}, 1},
        CheckCase{"nul_inside_a_line", "jyukugo.txt", miyage + std::string("AB\0=C*11\r\n", 10),
                  {"2: no \"=\" after the headword", "2: no \"*\" after the reading",
                   "2: NUL byte: the drill reads nothing from here on"},
                  1},
        CheckCase{"nul_at_the_start_of_a_line", "jyukugo.txt", miyage + std::string("\0", 1) + gakkou,
                  {"2: NUL byte: the drill reads nothing from here on"}, 1}),
    [](const testing::TestParamInfo<CheckCase> &info) { return info.param.name; });

struct UsageCase {
    const char *name;
    std::vector<std::string> args; // "DIR/" stands for the temporary folder
    int status;
    std::string out; // with the temporary folder in place of "DIR/"
    std::string err; // the start of what is written there
};

void PrintTo(const UsageCase &row, std::ostream *out) { *out << row.name; }

class DictCheckUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(DictCheckUsage, TellsTheKindOrRefuses)
{
    const UsageCase &row = GetParam();
    test::TempDir dir;
    dir.write("list.txt", sjis("一石二鳥=いっせきにちょう*一つで二つ\r\n"));
    dir.write("jyukugo.txt", sjis("一石二鳥=いっせきにちょう*一つで二つ\r\n"));
    const auto resolved = [&](std::string text) {
        for (std::size_t at; (at = text.find("DIR/")) != std::string::npos;)
            text.replace(at, 4, dir.dir());
        return text;
    };
    std::vector<std::string> args;
    for (const std::string &arg : row.args)
        args.push_back(resolved(arg));

    const test::ToolRun run = test::runTool(args);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.out, resolved(row.out));
    EXPECT_EQ(run.err.substr(0, resolved(row.err).size()), resolved(row.err));
    EXPECT_EQ(run.err.empty(), row.err.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, DictCheckUsage,
    testing::Values(
        UsageCase{"idioms_by_option", {"check", "--idioms", "DIR/list.txt"}, 0, "", ""},
        UsageCase{"option_over_the_name", {"check", "--idioms", "DIR/jyukugo.txt"}, 0, "", ""},
        UsageCase{"compounds_by_name",
                  {"check", "DIR/jyukugo.txt"},
                  1,
                  "DIR/jyukugo.txt:1: stroke code pair 1 \"\\x88\\xEA\" is not a stroke (first digit 0-2, second 1-2)\n",
                  ""},
        UsageCase{"name_tells_no_kind", {"check", "DIR/list.txt"}, 2, "",
                  "fudemaru-dict: DIR/list.txt: say --compounds or --idioms"},
        UsageCase{"missing_file", {"check", "DIR/yoji.txt"}, 2, "", "fudemaru-dict: Cannot open file DIR/yoji.txt\n"},
        UsageCase{"folder_in_place_of_the_file", {"check", "--idioms", "DIR/"}, 2, "",
                  "fudemaru-dict: Cannot open file DIR/\n"},
        UsageCase{"unknown_option", {"check", "--yoji", "DIR/list.txt"}, 2, "", "usage: "},
        UsageCase{"no_file", {"check"}, 2, "", "usage: "},
        UsageCase{"too_many_arguments", {"check", "--idioms", "DIR/list.txt", "DIR/list.txt"}, 2, "", "usage: "}),
    [](const testing::TestParamInfo<UsageCase> &info) { return info.param.name; });

} // namespace
