// The list of jukugo.ans: its lines as read, one taken out with every other byte kept, a
// file changed since it was read, a rewrite that fails, and the compounds of each line.
#include "data/accepted_entries.h"
#include "platform/cp932.h"
#include "quiz/accepted_drawings.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/resource.h>

using namespace fudemaru;
namespace fs = std::filesystem;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

// Each line as "question|strokes|code" when well formed, else "!" and the line as it stands.
std::vector<std::string> described(const AcceptedEntries &list)
{
    std::vector<std::string> rows;
    for (const AcceptedEntry &entry : list.entries)
        rows.push_back(entry.wellFormed ? cp932::toUtf8(entry.question) + "|" + std::to_string(entry.strokes()) + "|"
                                              + entry.code
                                        : "!" + cp932::toUtf8(std::string(list.line(entry))));
    return rows;
}

struct ReadCase {
    const char *name;
    std::string file;
    std::vector<std::string> rows;
};

void PrintTo(const ReadCase &row, std::ostream *out) { *out << row.name; }

class AcceptedEntriesRead : public testing::TestWithParam<ReadCase> {};

TEST_P(AcceptedEntriesRead, ShowsEachLineAsTheLookupReadsIt)
{
    EXPECT_EQ(described(acceptedEntries(GetParam().file)), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedEntriesRead,
    testing::Values(
        ReadCase{"ordinary", sjis("みやげ=2112\r\nがっこう=121122\r\n"), {"みやげ|2|2112", "がっこう|3|121122"}},
        ReadCase{"duplicate_lines_each_shown", sjis("みやげ=2112\r\nみやげ=2112\r\n"), {"みやげ|2|2112", "みやげ|2|2112"}},
        ReadCase{"line_without_equals", sjis("かん1212\r\n"), {"!かん1212"}},
        ReadCase{"empty_code_is_no_stroke", sjis("みやげ=\r\n"), {"みやげ|0|"}},
        ReadCase{"odd_number_of_digits", sjis("みやげ=211\r\n"), {"!みやげ=211"}},
        ReadCase{"code_not_digits", sjis("みやげ=21 2\r\n<b>か</b>=1x\r\n"), {"!みやげ=21 2", "!<b>か</b>=1x"}},
        ReadCase{"no_question", "=11\r\n", {"!=11"}},
        ReadCase{"second_equals_in_the_code", sjis("か=き=11\r\n"), {"!か=き=11"}},
        ReadCase{"blank_line", sjis("\r\nみやげ=11\r\n"), {"!", "みやげ|1|11"}},
        ReadCase{"lf_alone_and_no_last_line_end", sjis("みやげ=11\nかん=02"), {"みやげ|1|11", "かん|1|02"}},
        ReadCase{"cr_alone_belongs_to_the_line", sjis("みやげ=11\rx\r\n"), {"!みやげ=11\rx"}},
        ReadCase{"empty_file", "", {}}),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

struct RemoveCase {
    const char *name;
    std::string file;
    std::size_t index;
    std::string after;
};

void PrintTo(const RemoveCase &row, std::ostream *out) { *out << row.name; }

class AcceptedEntriesRemove : public testing::TestWithParam<RemoveCase> {};

TEST_P(AcceptedEntriesRemove, TakesOutThatLineAndKeepsEveryOtherByte)
{
    const RemoveCase &row = GetParam();
    test::TempDir dir;
    dir.write("jukugo.ans", row.file);
    const std::optional<AcceptedEntries> list = readAcceptedEntries(dir.dir() + "jukugo.ans");
    ASSERT_TRUE(list);
    EXPECT_EQ(removeAcceptedEntry(dir.dir() + "jukugo.ans", *list, row.index), Removal::Removed);
    EXPECT_EQ(dir.read("jukugo.ans"), row.after);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1); // no temporary file left
}

const std::string three = sjis("みやげ=2112\r\nがっこう=1211\r\nかんじ=\r\n");

INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedEntriesRemove,
    testing::Values(
        RemoveCase{"first", three, 0, sjis("がっこう=1211\r\nかんじ=\r\n")},
        RemoveCase{"middle", three, 1, sjis("みやげ=2112\r\nかんじ=\r\n")},
        RemoveCase{"last", three, 2, sjis("みやげ=2112\r\nがっこう=1211\r\n")},
        RemoveCase{"the_only_line", sjis("みやげ=2112\r\n"), 0, ""},
        RemoveCase{"the_later_of_two_duplicates", sjis("みやげ=11\r\nかん=02\r\nみやげ=11\r\n"), 2,
                   sjis("みやげ=11\r\nかん=02\r\n")},
        RemoveCase{"the_earlier_of_two_duplicates", sjis("みやげ=11\r\nかん=02\r\nみやげ=11\r\n"), 0,
                   sjis("かん=02\r\nみやげ=11\r\n")},
        RemoveCase{"a_line_not_well_formed", sjis("これは行\r\nみやげ=11\r\n"), 0, sjis("みやげ=11\r\n")},
        RemoveCase{"other_line_ends_kept_as_they_were", sjis("みやげ=11\nかん=02\r\nじ=12\rx\nき=22"), 1,
                   sjis("みやげ=11\nじ=12\rx\nき=22")},
        RemoveCase{"last_line_without_its_end", sjis("みやげ=11\r\nかん=02"), 1, sjis("みやげ=11\r\n")}),
    [](const testing::TestParamInfo<RemoveCase> &info) { return std::string(info.param.name); });

// The file changed between the list's read and the removal.
struct ChangeCase {
    const char *name;
    std::string now;
    std::optional<std::string> after; // nothing: refused
};

void PrintTo(const ChangeCase &row, std::ostream *out) { *out << row.name; }

class AcceptedEntriesChanged : public testing::TestWithParam<ChangeCase> {};

// The list read "みやげ=11", "かん=02", "じ=12" and the removal is of "かん=02".
TEST_P(AcceptedEntriesChanged, RemovesThatLineOrNothing)
{
    const ChangeCase &row = GetParam();
    const AcceptedEntries asRead = acceptedEntries(sjis("みやげ=11\r\nかん=02\r\nじ=12\r\n"));
    EXPECT_EQ(withoutEntry(row.now, asRead, 1), row.after);

    test::TempDir dir;
    dir.write("jukugo.ans", row.now);
    EXPECT_EQ(removeAcceptedEntry(dir.dir() + "jukugo.ans", asRead, 1), row.after ? Removal::Removed : Removal::Changed);
    EXPECT_EQ(dir.read("jukugo.ans"), row.after.value_or(row.now));
}

INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedEntriesChanged,
    testing::Values(
        ChangeCase{"a_line_appended_since_stays", sjis("みやげ=11\r\nかん=02\r\nじ=12\r\nき=22\r\n"),
                   sjis("みやげ=11\r\nじ=12\r\nき=22\r\n")},
        ChangeCase{"a_later_line_edited_stays_edited", sjis("みやげ=11\r\nかん=02\r\nじ=1212\r\n"),
                   sjis("みやげ=11\r\nじ=1212\r\n")},
        ChangeCase{"an_earlier_line_removed", sjis("かん=02\r\nじ=12\r\n"), std::nullopt},
        ChangeCase{"an_earlier_line_added", sjis("き=22\r\nみやげ=11\r\nかん=02\r\nじ=12\r\n"), std::nullopt},
        ChangeCase{"the_line_itself_edited", sjis("みやげ=11\r\nかん=0211\r\nじ=12\r\n"), std::nullopt},
        ChangeCase{"the_file_cut_short_inside_it", sjis("みやげ=11\r\nか"), std::nullopt},
        ChangeCase{"the_file_emptied", "", std::nullopt}),
    [](const testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });

TEST(AcceptedEntries, AFileRemovedSinceIsNotMadeAgain)
{
    test::TempDir dir;
    const AcceptedEntries asRead = acceptedEntries(sjis("みやげ=11\r\n"));
    EXPECT_EQ(removeAcceptedEntry(dir.dir() + "jukugo.ans", asRead, 0), Removal::Changed);
    EXPECT_FALSE(fs::exists(dir.path() / "jukugo.ans"));
}

// A disk that fills up after the given size of any file written: writes past it fail
// (EFBIG) as on a full disk. For its lifetime.
class DiskRoom {
public:
    explicit DiskRoom(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskRoom()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    DiskRoom(const DiskRoom &) = delete;
    DiskRoom &operator=(const DiskRoom &) = delete;

private:
    rlimit saved_;
    void (*previous_)(int);
};

// The list is read from an ordinary file; then the rewrite fails and leaves every file as it was.
TEST(AcceptedEntries, AFailedRewriteLeavesTheBytesAsTheyWere)
{
    const struct {
        const char *name;
        std::function<void(const fs::path &dir)> spoil;
        rlim_t diskRoom;
    } rows[] = {
        {"full_disk", {}, 8},
        {"a_folder_in_place_of_the_file",
         [](const fs::path &dir) {
             fs::remove(dir / "jukugo.ans");
             fs::create_directory(dir / "jukugo.ans");
         },
         RLIM_INFINITY},
        {"the_file_now_leads_to_dev_full",
         [](const fs::path &dir) {
             fs::remove(dir / "jukugo.ans");
             fs::create_symlink("/dev/full", dir / "jukugo.ans");
         },
         RLIM_INFINITY},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        test::TempDir dir;
        dir.write("jukugo.ans", three);
        const std::optional<AcceptedEntries> list = readAcceptedEntries(dir.dir() + "jukugo.ans");
        ASSERT_TRUE(list);
        if (row.spoil)
            row.spoil(dir.path());
        const test::FolderSnapshot before(dir.path());
        Removal removal;
        {
            const DiskRoom room(row.diskRoom);
            removal = removeAcceptedEntry(dir.dir() + "jukugo.ans", *list, 1);
        }
        EXPECT_EQ(removal, Removal::Failed);
        before.expectUnchangedExcept();
    }
}

TEST(AcceptedEntries, AMissingFileHoldsNoLinesAndAnUnreadableOneIsNoList)
{
    test::TempDir dir;
    const std::optional<AcceptedEntries> missing = readAcceptedEntries(dir.dir() + "jukugo.ans");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->entries.empty());
    fs::create_directory(dir.path() / "folder.ans");
    EXPECT_FALSE(readAcceptedEntries(dir.dir() + "folder.ans"));
    fs::create_symlink("/dev/full", dir.path() / "device.ans");
    EXPECT_FALSE(readAcceptedEntries(dir.dir() + "device.ans"));
    EXPECT_TRUE(readAcceptedEntries(dir.dir() + "dangling.ans")) << "a link to nothing is no file yet";
}

TEST(AcceptedDrawings, EachLineGetsTheCompoundsOfExactlyItsReading)
{
    test::TempDir dir;
    dir.write("jyukugo.txt", sjis("地震=じしん*11\r\n自信=じしん*22\r\n磁針=じしんか*12\r\n土産=みやげ*02\r\n"
                                  "地震=じしん*11\r\n自身=じしん*21\r\n"));
    const AcceptedEntries file =
        acceptedEntries(sjis("じしん=11\r\nみやげ=02\r\nじし=11\r\nじしん\r\nみやげ=1111\r\n"));
    const auto utf8 = [](const std::vector<std::string> &headwords) {
        std::string joined;
        for (const std::string &h : headwords)
            joined += (joined.empty() ? "" : ",") + cp932::toUtf8(h);
        return joined;
    };
    const std::vector<std::vector<std::string>> compounds = compoundsByReading(file, dir.dir() + "jyukugo.txt");
    ASSERT_EQ(compounds.size(), 5u);
    EXPECT_EQ(utf8(compounds[0]), "地震,自信,自身"); // each once, in list order; じしんか is another reading
    EXPECT_EQ(utf8(compounds[1]), "土産");
    EXPECT_EQ(utf8(compounds[2]), "");  // a part of a reading is not the reading
    EXPECT_EQ(utf8(compounds[3]), "");  // not well formed
    EXPECT_EQ(utf8(compounds[4]), "土産");
    EXPECT_EQ(compoundsByReading(file, dir.dir() + "missing.txt"), std::vector<std::vector<std::string>>(5));
}

} // namespace
