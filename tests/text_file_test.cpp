#include "platform/library_error.h"
#include "platform/text_file.h"
#include "tests/support/hand_clock.h"
#include "tests/support/lock_waits.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace fudemaru;
using Lines = std::vector<std::string>;

namespace {

// The text fed to a splitter in pieces of `size` bytes with the first `skip` lines only
// counted: the lines it gave, and the number of lines it counted.
std::pair<Lines, std::int64_t> splitInPieces(std::string_view bytes, std::size_t size, std::size_t skip)
{
    Lines lines;
    LineSplitter splitter(
        [&lines](std::string_view line) {
            lines.emplace_back(line);
            return true;
        },
        skip);
    for (std::size_t at = 0; at < bytes.size() && splitter.feed(bytes.substr(at, size)); at += size) {
    }
    splitter.finish();
    return {lines, splitter.lines()};
}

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
                    LineCase{"empty", "", {}},
                    LineCase{"crlf_across_a_64_byte_block", std::string(63, 'a') + "\r\nb", {std::string(63, 'a'), "b"}},
                    LineCase{"nul_in_a_later_block", std::string(70, 'a') + "\n" + std::string("b\0c", 3), {std::string(70, 'a'), "b"}},
                    LineCase{"nul_after_a_cr", std::string("a\r\0\nb", 5), {"a"}},
                    LineCase{"long_lines_with_every_line_end",
                             std::string(70, 'a') + "\r\n" + std::string(61, 'b') + "\r" + std::string(64, 'c') + "\n\r\n" + "d",
                             {std::string(70, 'a'), std::string(61, 'b'), std::string(64, 'c'), "", "d"}}),
    [](const testing::TestParamInfo<LineCase> &info) { return info.param.name; });

// Text split in pieces of any size gives the lines of the whole, also when the first
// lines are only counted.
TEST_P(LineEnds, SplitInPiecesOfAnySize)
{
    const std::string &bytes = GetParam().bytes;
    const Lines &whole = GetParam().lines;
    for (std::size_t size = 1; size <= bytes.size(); ++size) {
        for (std::size_t skip = 0; skip <= whole.size(); ++skip) {
            const auto [lines, count] = splitInPieces(bytes, size, skip);
            EXPECT_EQ(lines, Lines(whole.begin() + static_cast<std::ptrdiff_t>(skip), whole.end()))
                << "pieces of " << size << ", " << skip << " skipped";
            EXPECT_EQ(count, static_cast<std::int64_t>(whole.size()));
        }
    }
}

// Long texts, where the lines only counted are taken a run of bytes at a time: every
// line and the count agree with the whole text's split, for every number of lines
// skipped and pieces of several sizes. The texts put line ends, a CR LF split between
// two runs, and a NUL at the edges of the runs.
TEST(LineSplitter, CountsLongTextsAsTheirLines)
{
    // Runs of 2048 bytes start after a piece's first block of 64: their edges.
    constexpr std::size_t edge1 = 64 + 2048, edge2 = edge1 + 2048;
    const auto text = [](std::initializer_list<std::pair<std::size_t, const char *>> ends) {
        std::string bytes(6000, 'a');
        for (const auto &[at, end] : ends)
            bytes.replace(at, std::string_view(end).size(), end);
        return bytes;
    };
    std::string lines40;
    for (int i = 0; i < 120; ++i)
        lines40 += std::string(38, 'x') + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n\r" : "\r\r");
    const std::string texts[] = {
        lines40,
        text({{edge1 - 1, "\r\n"}, {edge1 + 1000, "\n"}, {edge2 - 1, "\r"}, {edge2, "\n"}, {5000, "\r\n"}}),
        text({{edge1, "\n"}, {edge2 - 1, "\r"}, {edge2 + 500, "\n"}}) + std::string("\0\r\n", 3) + lines40,
        text({{100, "\r"}, {edge2 - 1, std::string("\n\0", 2).c_str()}}) + "\r\n" + lines40,
        // A run with line ends, then runs with none, then lines that are handed on.
        text({{200, "\r\n"}}) + lines40,
    };
    for (std::size_t t = 0; t < std::size(texts); ++t) {
        const std::string &bytes = texts[t];
        const Lines whole = splitLines(bytes);
        for (const std::size_t size : {bytes.size(), std::size_t{4300}, std::size_t{2200}}) {
            for (std::size_t skip = 0; skip <= whole.size() + 1; ++skip) {
                const auto [lines, count] = splitInPieces(bytes, size, skip);
                const Lines wanted(whole.begin() + static_cast<std::ptrdiff_t>(std::min(skip, whole.size())), whole.end());
                EXPECT_EQ(lines, wanted) << "text " << t << ", pieces of " << size << ", " << skip << " skipped";
                EXPECT_EQ(count, static_cast<std::int64_t>(whole.size()))
                    << "text " << t << ", pieces of " << size << ", " << skip << " skipped";
            }
        }
    }
}

TEST(LineSplitter, StopsWhenTheVisitorHasEnough)
{
    Lines lines;
    LineSplitter splitter([&lines](std::string_view line) {
        lines.emplace_back(line);
        return lines.size() < 2;
    });
    EXPECT_FALSE(splitter.feed("a\nb\nc\n"));
    EXPECT_FALSE(splitter.feed("d\n"));
    splitter.finish();
    EXPECT_EQ(lines, (Lines{"a", "b"}));
    EXPECT_EQ(splitter.lines(), 2);
}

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

// A file of the program's own read whole up to a size that no real one passes.
TEST(ReadWholeFile, TakesAFileUpToTheLimitAndRefusesALargerOne)
{
    test::TempDir dir;
    dir.write("ten.dat", "0123456789");
    dir.write("empty.dat", "");
    const std::string status = "/proc/self/status"; // some hundred bytes, its size given as 0
    const struct {
        const char *name;
        std::string path;
        std::uint64_t limit;
        bool read;
        std::string start; // of what is read; nothing is kept of a refused file
    } rows[] = {
        {"at_the_limit", dir.dir() + "ten.dat", 10, true, "0123456789"},
        {"one_byte_past_it", dir.dir() + "ten.dat", 9, false, ""},
        {"empty_with_no_room", dir.dir() + "empty.dat", 0, true, ""},
        {"no_size_told_within_the_limit", status, 1u << 20, true, "Name:"},
        {"no_size_told_past_the_limit", status, 10, false, ""},
        {"missing", dir.dir() + "none.dat", 10, false, ""},
    };
    for (const auto &row : rows) {
        std::string bytes = "left over";
        EXPECT_EQ(readWholeFile(row.path, bytes, row.limit), row.read) << row.name;
        EXPECT_EQ(bytes.substr(0, row.read ? row.start.size() : bytes.npos), row.start) << row.name;
    }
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

// Another program locks the file and writes a line in two parts. The append waits for
// the lock on a clock the test moves by hand, a quarter of a second a try, and writes
// only once the lock is free: never inside the other program's line, and not at all when
// the lock does not come within the patience.
TEST(AppendLine, WaitsForALockAnotherProgramKeepsAndGivesUpWithoutWriting)
{
    using namespace std::chrono_literals;
    const struct {
        const char *name;
        std::optional<std::chrono::milliseconds> releasedAfter;
        bool appended;
        std::string after;
    } rows[] = {
        {"released at the first pause", 250ms, true, "first\r\ntheirs, all of it\r\nmine\r\n"},
        {"released at the last pause before giving up", lockPatience - 250ms, true,
         "first\r\ntheirs, all of it\r\nmine\r\n"},
        {"kept past the patience", std::nullopt, false, "first\r\ntheirs, "},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        test::TempDir dir;
        const std::filesystem::path path = dir.write("a.txt", "first\r\n");
        const int other = ::open(path.c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
        ASSERT_EQ(::write(other, "theirs, ", 8), 8);
        test::HandClock clock;
        const auto start = clock.now;
        test::LockPauseForTest pause([&] {
            clock.now += 250ms;
            if (row.releasedAfter && clock.now - start == *row.releasedAfter) {
                EXPECT_EQ(::write(other, "all of it\r\n", 11), 11);
                ::flock(other, LOCK_UN);
            }
        });
        EXPECT_EQ(appendLine(dir.dir() + "a.txt", "mine"), row.appended);
        ::close(other);
        EXPECT_EQ(dir.read("a.txt"), row.after);
        if (!row.appended) {
            EXPECT_EQ(clock.now - start, lockPatience);
        }
    }
}

// Another run of the program appends while this one waits for the file; then the disk is
// full, three bytes into this line. Only those three bytes go again.
TEST(AppendLine, ARollbackTakesOnlyWhatItsOwnWriteAdded)
{
    test::TempDir dir;
    const std::filesystem::path path = dir.write("a.txt", "first\r\n");
    const int other = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    rlimit saved;
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    {
        // While the append waits: the other run appends, the disk fills, the lock comes free.
        test::LockPauseForTest pause([&] {
            if (::write(other, "theirs\r\n", 8) != 8)
                ADD_FAILURE() << "the other line was not written";
            rlimit limit = saved;
            limit.rlim_cur = std::filesystem::file_size(path) + 3;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::flock(other, LOCK_UN);
        });
        EXPECT_FALSE(appendLine(dir.dir() + "a.txt", "mine"));
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ::close(other);

    EXPECT_EQ(dir.read("a.txt"), "first\r\ntheirs\r\n");
}

TEST(AppendLine, ReportsAFailedWriteOnAFullDisk)
{
    test::TempDir dir;
    std::filesystem::create_symlink("/dev/full", dir.path() / "full.txt");
    EXPECT_FALSE(appendLine(dir.dir() + "full.txt", "x"));
}

} // namespace
