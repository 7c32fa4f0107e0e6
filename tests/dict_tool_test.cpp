/*
 * Runs the fudemaru-dict command on files in a temporary directory and checks its exit status, its
 * standard output and its error text. A table of cases drives one test body, which swaps
 * placeholder arguments for real paths just before the run. The rows fix a scheme of exit codes: 0
 * for an answer, 1 for a file or index that cannot be served, 2 for arguments that do not form a
 * command. Separate tests cover error messages for oddly named files and the help and version
 * options.
 */
#include "platform/cp932.h"
#include "tests/support/dict_tool_run.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <regex>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

// Four entries: the empty third line counts, and so does "last", which has no line end. Indexes
// therefore run from 0 to 3, and 4 is the first one out of bounds.
const std::string words = sjis("土産=みやげ*1212\r\n学校=がっこう*1202\r\n\r\nlast");

struct ToolCase {
    const char *name;
    // "MISSING" is a second placeholder, for a path in the same directory where no file is
    // written.
    std::vector<std::string> args; // "FILE" stands for the dictionary's path
    int status;
    std::string out;
    std::string err; // the start of what is written there
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToolCase.
void PrintTo(const ToolCase &row, std::ostream *out) { *out << row.name; }

class DictTool : public testing::TestWithParam<ToolCase> {};

TEST_P(DictTool, AnswersThroughTheProgramsReader)
{
    const ToolCase &row = GetParam();
    test::TempDir dir;
    dir.write("単語.txt", words);
    const std::string file = dir.path().string() + "/単語.txt";
    std::vector<std::string> args;
    for (const std::string &arg : row.args)
        args.push_back(arg == "FILE" ? file : arg == "MISSING" ? dir.path().string() + "/無い.txt" : arg);

    const test::ToolRun run = test::runTool(args);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err.substr(0, row.err.size()), row.err);
    // An empty expected prefix matches any error text, so this line is what makes a successful row
    // fail if the tool writes to standard error.
    EXPECT_EQ(run.err.empty(), row.err.empty());
}

// "-1" is a well-formed number and gets as far as the list error with status 1.
// "99999999999999999999" is above the 64-bit limit of about 1.8e19, so it counts as a bad argument
// with status 2.
INSTANTIATE_TEST_SUITE_P(
    Commands, DictTool,
    testing::Values(ToolCase{"count", {"count", "FILE"}, 0, "4\n", ""},
                    ToolCase{"line_as_stored", {"line", "1", "FILE"}, 0, sjis("学校=がっこう*1202") + "\n", ""},
                    ToolCase{"empty_line", {"line", "2", "FILE"}, 0, "\n", ""},
                    ToolCase{"last_line_without_line_end", {"line", "3", "FILE"}, 0, "last\n", ""},
                    ToolCase{"past_the_end", {"line", "4", "FILE"}, 1, "", "fudemaru-dict: List index out of bounds (4)\n"},
                    ToolCase{"negative_index", {"line", "-1", "FILE"}, 1, "", "fudemaru-dict: List index out of bounds (-1)\n"},
                    ToolCase{"missing_file", {"count", "MISSING"}, 1, "", "fudemaru-dict: Cannot open file /"},
                    ToolCase{"name_without_shift_jis_form", {"count", "\xF0\x9F\x98\x80.txt"}, 1, "", "fudemaru-dict: "},
                    ToolCase{"no_arguments", {}, 2, "", "usage: "},
                    ToolCase{"unknown_command", {"lines", "FILE"}, 2, "", "usage: "},
                    ToolCase{"index_not_a_number", {"line", "x", "FILE"}, 2, "", "usage: "},
                    ToolCase{"index_with_trailing_text", {"line", "1a", "FILE"}, 2, "", "usage: "},
                    ToolCase{"index_too_large", {"line", "99999999999999999999", "FILE"}, 2, "", "usage: "},
                    ToolCase{"count_with_an_index", {"count", "1", "FILE"}, 2, "", "usage: "},
                    ToolCase{"line_without_index", {"line", "FILE"}, 2, "", "usage: "}),
    [](const testing::TestParamInfo<ToolCase> &info) { return info.param.name; });

// Names whose Shift-JIS form reads back as another name (¥ as "\\", − as "－"): the
// messages name each file as it was given.
TEST(DictTool, MessagesNameTheFileAsGiven)
{
    test::TempDir dir;
    for (const char *name : {"a¥b.txt", "a−b.txt", "a‖b.txt", "a¬b.txt"}) {
        const std::string file = dir.dir() + name;
        // The whole message is compared here, not just its start, so a name changed by a trip
        // through Shift-JIS would show.
        EXPECT_EQ(test::runTool({"count", file}).err, "fudemaru-dict: Cannot open file " + file + "\n");
        EXPECT_EQ(test::runTool({"line", "0", file}).err, "fudemaru-dict: Cannot open file " + file + "\n");
        EXPECT_EQ(test::runTool({"check", "--idioms", file}).err, "fudemaru-dict: Cannot open file " + file + "\n");
    }
}

TEST(DictToolHelp, AnswersOnStandardOutput)
{
    // regex_match has to cover the complete output. The help needs at least one more line after
    // its usage line, and the version may be "1" as well as "1.2.3".
    for (const auto &[option, shape] : {std::pair{"--help", "usage: fudemaru-dict count FILE\n(.*\n)+"},
                                        std::pair{"--version", "fudemaru-dict [0-9]+(\\.[0-9]+)*\n"}}) {
        const test::ToolRun run = test::runTool({option});
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_TRUE(std::regex_match(run.out, std::regex(shape))) << option << ": " << run.out;
        EXPECT_EQ(run.err, "") << option;
    }
}

} // namespace
