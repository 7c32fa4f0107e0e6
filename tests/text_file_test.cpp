#include "platform/library_error.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace fudemaru;
using Lines = std::vector<std::string>;

namespace {

struct LineCase {
    const char *name;
    std::string bytes;
    Lines lines;
};

class LineEnds : public testing::TestWithParam<LineCase> {};

TEST_P(LineEnds, SplitIntoLines)
{
    EXPECT_EQ(splitLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineEnds,
    testing::Values(LineCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                    LineCase{"lf", "a\nb\n", {"a", "b"}},
                    LineCase{"cr", "a\rb\r", {"a", "b"}},
                    // Held outside the string object, so a read past its end is caught.
                    LineCase{"cr_at_the_end_of_a_long_text", "a line too long for the string itself\r",
                             {"a line too long for the string itself"}},
                    LineCase{"no_final_line_end", "a\r\nb", {"a", "b"}},
                    LineCase{"nul_in_the_middle", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
                    LineCase{"empty_middle_line", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                    LineCase{"lf_cr_is_two_ends", "a\n\rb", {"a", "", "b"}},
                    LineCase{"only_a_line_end", "\r\n", {""}},
                    LineCase{"empty", "", {}}),
    [](const testing::TestParamInfo<LineCase> &info) { return info.param.name; });

TEST(LoadLines, MissingFileNamesTheFullPath)
{
    test::TempDir dir;
    const std::string path = dir.dir() + "dictionary/none.txt";
    try {
        loadLines(path);
        FAIL() << "no error";
    } catch (const FileOpenError &error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + path);
    }
}

TEST(LoadLines, AFolderCannotBeOpened)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "words.txt");
    EXPECT_THROW(loadLines(dir.dir() + "words.txt"), FileOpenError);
}

TEST(AppendLine, WritesTheLineAndCrLfCreatingTheFile)
{
    test::TempDir dir;
    ASSERT_TRUE(appendLine(dir.dir() + "a.txt", "\x93\x79=x"));
    ASSERT_TRUE(appendLine(dir.dir() + "a.txt", ""));
    EXPECT_EQ(dir.read("a.txt"), "\x93\x79=x\r\n\r\n");
}

TEST(AppendLine, FailsWithoutWritingWhenTheFileCannotBeOpened)
{
    test::TempDir dir;
    EXPECT_FALSE(appendLine(dir.dir() + "missing/a.txt", "x"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
    std::filesystem::create_directory(dir.path() / "folder.txt");
    EXPECT_FALSE(appendLine(dir.dir() + "folder.txt", "x"));
}

TEST(AppendLine, ReportsAFailedWriteOnAFullDisk)
{
    test::TempDir dir;
    std::filesystem::create_symlink("/dev/full", dir.path() / "full.txt");
    EXPECT_FALSE(appendLine(dir.dir() + "full.txt", "x"));
}

} // namespace
