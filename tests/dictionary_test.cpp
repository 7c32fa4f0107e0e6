/*
 * Checks reading and appending of dictionary entries in files of Shift-JIS bytes. Reading goes by
 * path and index: a count gives the range, and each entry is then fetched by its position. A
 * missing file or a bad index raises an error with a fixed message, whereas appending reports
 * failure through its return value. Expected contents are compared byte for byte, since line ends
 * decide where an entry starts.
 */
#include "data/dictionary.h"
#include "platform/cp932.h"
#include "platform/library_error.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

// Goes through both the count and the fetch by index, so a test using it also fails if the two
// disagree about where lines end.
std::vector<std::string> linesOf(const std::string &path)
{
    std::vector<std::string> lines;
    for (std::int32_t i = 0, count = countEntries(path); i < count; ++i)
        lines.push_back(entryLine(path, i));
    return lines;
}

struct LoadCase {
    const char *name;
    std::string bytes;
    std::vector<std::string> lines;
};

class DictionaryLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(DictionaryLoad, ReadsEveryEntryLine)
{
    test::TempDir dir;
    dir.write("words.txt", GetParam().bytes);
    EXPECT_EQ(linesOf(dir.dir() + "words.txt"), GetParam().lines);
}

const std::string miyage = sjis("土産=みやげ*1212");
const std::string gakkou = sjis("学校=がっこう*1202");

// CR, LF and CR LF each end one line, and a final line end adds no empty entry after it. The NUL
// row passes the length 7 because a plain literal would stop at the NUL; that byte ends its own
// line and the whole list, so 学校 after it is not an entry.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, DictionaryLoad,
    testing::Values(LoadCase{"crlf", miyage + "\r\n" + gakkou + "\r\n", {miyage, gakkou}},
                    LoadCase{"no_final_line_end", miyage + "\r\n" + gakkou, {miyage, gakkou}},
                    LoadCase{"lf_only", miyage + "\n" + gakkou + "\n", {miyage, gakkou}},
                    LoadCase{"cr_only", miyage + "\r" + gakkou + "\r", {miyage, gakkou}},
                    LoadCase{"mixed", miyage + "\r" + gakkou + "\n" + miyage + "\r\n" + gakkou, {miyage, gakkou, miyage, gakkou}},
                    LoadCase{"empty_line_in_the_middle_is_an_entry", miyage + "\r\n\r\n" + gakkou + "\r\n", {miyage, "", gakkou}},
                    LoadCase{"reading_stops_at_nul", miyage + "\r\n" + std::string("ab\0cd\r\n", 7) + gakkou, {miyage, "ab"}},
                    LoadCase{"empty_file", "", {}}),
    [](const testing::TestParamInfo<LoadCase> &info) { return info.param.name; });

TEST(DictionaryLoad, AMissingFileNamesItsPath)
{
    test::TempDir dir;
    // Neither the folder nor the file exists. The Shift-JIS bytes of the folder name must come
    // back unchanged in the message.
    const std::string path = dir.dir() + sjis("辞書/jyukugo.txt");
    for (const auto &read : std::vector<std::function<void()>>{[&] { countEntries(path); }, [&] { entryLine(path, 0); }}) {
        try {
            read();
            // Reached only if the call returns normally. An exception of another type passes the
            // catch and fails the test by itself.
            ADD_FAILURE() << "no error";
        } catch (const FileOpenError &error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + path);
        }
    }
}

TEST(DictionaryLine, AnIndexOutsideTheFileIsAListError)
{
    test::TempDir dir;
    dir.write("words.txt", miyage + "\r\n" + gakkou + "\r\n");
    const std::string path = dir.dir() + "words.txt";
    EXPECT_EQ(entryLine(path, 1), gakkou);
    // With two entries, 2 is the first index past the end. -1 must not count from the back, and
    // the message quotes the index as it was asked for.
    for (const std::int64_t index : {std::int64_t{2}, std::int64_t{-1}, std::int64_t{999}}) {
        try {
            entryLine(path, index);
            ADD_FAILURE() << "no error at " << index;
        } catch (const ListIndexError &error) {
            EXPECT_EQ(std::string(error.what()), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

TEST(DictionaryLine, LinesAcrossTheEdgesOfReadsComeWhole)
{
    // The file is read 65536 bytes at a time: a CR LF just before an edge, one split by
    // an edge, a line longer than a read, then short lines.
    test::TempDir dir;
    // The first line and its CR LF fill bytes 0 to 65535 exactly. The second starts at 65536 and
    // has 65535 letters, so its CR is byte 131071, the last of the second read, and its LF is byte
    // 131072, the first of the third. If the two were handled apart, an extra empty entry would
    // appear.
    const std::vector<std::string> lines{std::string(65534, 'a'), std::string(65535, 'b'), std::string(70000, 'c'),
                                         "d", ""};
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    // Guards the layout: changing a length above without care would leave the split CR LF
    // untested.
    ASSERT_EQ(text.substr(131071, 2), "\r\n");
    dir.write("words.txt", text);
    EXPECT_EQ(linesOf(dir.dir() + "words.txt"), lines);
}

struct AppendCase {
    const char *name;
    const char *existing; // nullptr: no file yet
    std::vector<std::string> appended;
    std::string expected;
};

class DictionaryAppend : public testing::TestWithParam<AppendCase> {};

TEST_P(DictionaryAppend, WritesTheEntryOnItsOwnLine)
{
    const AppendCase &row = GetParam();
    test::TempDir dir;
    // A null pointer and an empty string are different cases: no file at all, and a file of zero
    // bytes. Without a file the folder still has to be made here, because appending does not
    // create it.
    if (row.existing)
        dir.write("dictionary/yoji.txt", row.existing);
    else
        std::filesystem::create_directory(dir.path() / "dictionary");
    for (const std::string &line : row.appended)
        ASSERT_TRUE(appendEntry(dir.dir() + "dictionary/yoji.txt", line));
    EXPECT_EQ(dir.read("dictionary/yoji.txt"), row.expected);
}

// 602 bytes: two for the kanji and 600 letters.
const std::string longLine = sjis("長") + std::string(600, 'x');

// A line end is put in front only when the file has text that does not already end in one;
// otherwise "a=b*c" and the new entry would run together. A lone CR counts as a line end, so
// nothing is added after it, and an empty file gets no blank first line.
INSTANTIATE_TEST_SUITE_P(
    Files, DictionaryAppend,
    testing::Values(AppendCase{"creates_a_missing_file", nullptr, {miyage}, miyage + "\r\n"},
                    AppendCase{"twice_gives_two_lines", nullptr, {miyage, miyage}, miyage + "\r\n" + miyage + "\r\n"},
                    AppendCase{"after_a_line_end", "a=b*c\r\n", {miyage}, "a=b*c\r\n" + miyage + "\r\n"},
                    AppendCase{"after_a_last_line_without_line_end", "a=b*c", {miyage}, "a=b*c\r\n" + miyage + "\r\n"},
                    AppendCase{"after_a_lone_cr", "a=b*c\r", {miyage}, "a=b*c\r" + miyage + "\r\n"},
                    AppendCase{"to_an_empty_file", "", {miyage}, miyage + "\r\n"},
                    AppendCase{"a_long_line_whole", nullptr, {longLine}, longLine + "\r\n"}),
    [](const testing::TestParamInfo<AppendCase> &info) { return info.param.name; });

TEST(DictionaryAppend, AppendedLinesReadBackAsEntries)
{
    test::TempDir dir;
    dir.write("words.txt", "a=b*c");
    ASSERT_TRUE(appendEntry(dir.dir() + "words.txt", miyage));
    EXPECT_EQ(linesOf(dir.dir() + "words.txt"), (std::vector<std::string>{"a=b*c", miyage}));
}

TEST(DictionaryAppend, ALongPathIsWrittenWhole)
{
    test::TempDir dir;
    const std::string folder = std::string(120, 'd');
    std::filesystem::create_directories(dir.path() / folder / folder);
    const std::string path = dir.dir() + folder + "/" + folder + "/jyukugo.txt";
    // The part below the temporary directory is already 120 + 1 + 120 + 1 + 11 = 253 characters,
    // so this holds wherever that directory is.
    ASSERT_GT(path.size(), 199u);
    ASSERT_TRUE(appendEntry(path, miyage));
    EXPECT_EQ(dir.read(folder + "/" + folder + "/jyukugo.txt"), miyage + "\r\n");
}

TEST(DictionaryAppend, AMissingFolderIsNotCreated)
{
    test::TempDir dir;
    // Failure is a plain false, not an exception, and the next line checks that no folder is left
    // behind.
    EXPECT_FALSE(appendEntry(dir.dir() + "dictionary/jyukugo.txt", miyage));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "dictionary"));
}

TEST(DictionaryAppend, AFailedWriteIsReported)
{
    test::TempDir dir;
    // A directory with the file's name makes the opening fail.
    std::filesystem::create_directory(dir.path() / "jyukugo.txt");
    EXPECT_FALSE(appendEntry(dir.dir() + "jyukugo.txt", miyage));
    // On Linux /dev/full opens normally but refuses written data as if the disk were full. This
    // covers the later failure, which buffered output may not show until it is flushed or closed.
    std::filesystem::create_symlink("/dev/full", dir.path() / "full.txt");
    EXPECT_FALSE(appendEntry(dir.dir() + "full.txt", miyage));
}

} // namespace
