#include "platform/cp932.h"
#include "platform/file_replace.h"
#include "platform/ini_profile.h"
#include "platform/library_error.h"
#include "tests/support/mount_namespace.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fudemaru;

namespace {

struct ReadCase {
    const char *name;
    // A std::string rather than a C string, because the garbage case holds a NUL as its second
    // byte and would end there.
    std::string text;
    const char *section;
    const char *key;
    // nullopt means the key was not found; a key with nothing after its equals sign gives an empty
    // string instead.
    std::optional<std::string> value;
};

class IniRead : public testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsTheValue)
{
    const ReadCase &row = GetParam();
    EXPECT_EQ(iniValue(row.text, row.section, row.key), row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IniRead,
    testing::Values(
        ReadCase{"plain", "[SETUP]\r\nSeikaiOn=1\r\n", "SETUP", "SeikaiOn", "1"},
        ReadCase{"names_ignore_case", "[setup]\r\nseikaion=0\r\n", "SETUP", "SeikaiOn", "0"},
        ReadCase{"value_trimmed", "[SETUP]\r\nSeikaiOn =\t 1  \r\n", "SETUP", "SeikaiOn", "1"},
        ReadCase{"empty_value", "[SETUP]\r\nHazureSound=\r\n", "SETUP", "HazureSound", ""},
        ReadCase{"value_cut_at_2047_bytes", "[S]\nk=" + std::string(5000, 'x') + "\n", "S", "k",
                 std::string(2047, 'x')},
        // Blanks go before the cut; a blank the cut leaves at the end stays.
        ReadCase{"value_cut_after_a_blank_keeps_it", "[S]\nk= " + std::string(2046, 'x') + " y\n", "S", "k",
                 std::string(2046, 'x') + " "},
        ReadCase{"key_in_other_section", "[DIR]\nSeikaiOn=1\n[SETUP]\n", "SETUP", "SeikaiOn", std::nullopt},
        ReadCase{"missing_section", "[DIR]\nSOUND=/a/\n", "SETUP", "SOUND", std::nullopt},
        ReadCase{"first_of_two_keys_wins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
        ReadCase{"equals_in_value_kept", "[S]\nk=a=b\n", "S", "k", "a=b"},
        ReadCase{"lf_and_cr_line_ends", "[S]\rk=1\r[T]\nk=2", "T", "k", "2"},
        // 0x83 0x5A is the katakana セ; its second byte is 'Z' and must not fold to 'z'.
        ReadCase{"shift_jis_name_not_folded", "[\x83\x5A]\nk=1\n", "\x83\x7A", "k", std::nullopt},
        ReadCase{"garbage", std::string("\xFF\x00\x81[\x01=", 6), "S", "k", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase> &info) { return info.param.name; });

// before and after are whole texts, so a changed line end or a lost blank line fails the
// comparison as surely as a wrong value.
struct WriteCase {
    const char *name;
    std::string before;
    const char *section;
    const char *key;
    const char *value;
    std::string after;
};

class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, LeavesEveryOtherLineAsItStands)
{
    const WriteCase &row = GetParam();
    const std::string after = iniWithValue(row.before, row.section, row.key, row.value);
    EXPECT_EQ(after, row.after);
    // Reads the value back through the reader, so the two functions must agree on section and key
    // matching. A value with outer blanks would not pass here, because the reader trims it.
    EXPECT_EQ(iniValue(after, row.section, row.key), std::string(row.value));
}

// A replaced line takes the caller's spelling of the key, while the section line keeps its own:
// seikaion=1 under [setup] becomes SeikaiOn=0. A new key goes before the blank lines that close
// its section, so B=2 lands right after A=1 and not next to [DIR]. An unfinished last line is
// ended before anything is added after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniWrite,
    testing::Values(
        WriteCase{"replace_in_place", "; mine\r\n[SETUP]\r\nSeikaiOn=1\r\nShowResult=1\r\n", "SETUP", "SeikaiOn", "0",
                  "; mine\r\n[SETUP]\r\nSeikaiOn=0\r\nShowResult=1\r\n"},
        WriteCase{"replace_other_case", "[setup]\nseikaion=1\n", "SETUP", "SeikaiOn", "0", "[setup]\nSeikaiOn=0\n"},
        WriteCase{"append_to_section", "[SETUP]\r\nA=1\r\n\r\n[DIR]\r\nSOUND=/a/\r\n", "SETUP", "B", "2",
                  "[SETUP]\r\nA=1\r\nB=2\r\n\r\n[DIR]\r\nSOUND=/a/\r\n"},
        WriteCase{"new_section_at_end", "[SETUP]\r\nA=1\r\n", "DIR", "SOUND", "/w/", "[SETUP]\r\nA=1\r\n[DIR]\r\nSOUND=/w/\r\n"},
        WriteCase{"last_line_without_line_end", "[SETUP]\r\nA=1", "SETUP", "B", "2", "[SETUP]\r\nA=1\r\nB=2\r\n"},
        WriteCase{"empty_text", "", "SETUP", "ShowResult", "1", "[SETUP]\r\nShowResult=1\r\n"},
        WriteCase{"comments_and_unknown_keys_kept", "[SETUP]\n# note\nOther=x\nA=1\n\n", "SETUP", "A", "",
                  "[SETUP]\n# note\nOther=x\nA=\n\n"}),
    [](const testing::TestParamInfo<WriteCase> &info) { return info.param.name; });

TEST(IniProfile, MissingFileGivesTheTrimmedDefaultAndIsNotCreated)
{
    test::TempDir dir;
    const IniProfile ini(dir.dir() + "Setup.ini");
    // The default is trimmed like a stored value, so a single blank comes back as an empty string.
    EXPECT_EQ(ini.readString("SETUP", "HazureSound", " "), "");
    EXPECT_EQ(ini.readString("SETUP", "SeikaiSound", "/x/hit.wav  "), "/x/hit.wav");
    EXPECT_EQ(ini.readInteger("SETUP", "SeikaiOn", "1"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Setup.ini"));
}

TEST(IniProfile, WritesCreateTheFileInTheOrderWritten)
{
    test::TempDir dir;
    const IniProfile ini(dir.dir() + "Setup.ini");
    ini.writeString("SETUP", "ShowResult", "1");
    ini.writeString("DIR", "SOUND", "/snd/");
    // This goes back to the first section after [DIR] was begun, so it must be inserted in the
    // middle of the file, not appended at its end.
    ini.writeString("SETUP", "SeikaiOn", "0");
    EXPECT_EQ(dir.read("Setup.ini"), "[SETUP]\r\nShowResult=1\r\nSeikaiOn=0\r\n[DIR]\r\nSOUND=/snd/\r\n");
}

TEST(IniProfile, NonIntegerValueIsAnError)
{
    test::TempDir dir;
    // Three kinds of value: text that is no number, nothing at all, and a number with blanks
    // around it, which are trimmed before the conversion.
    dir.write("Setup.ini", "[SETUP]\r\nSeikaiOn=abc\r\nShowError=\r\nHazureOn= 2 \r\n");
    const IniProfile ini(dir.dir() + "Setup.ini");
    try {
        ini.readInteger("SETUP", "SeikaiOn", "1");
        // Reached when nothing was thrown. The try block is written out, instead of EXPECT_THROW,
        // so that the message can be compared as well.
        FAIL() << "no error";
    } catch (const IntegerConversionError &error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
    // The key exists but is empty, so the default of 0 does not step in and the empty text itself
    // fails to convert.
    EXPECT_THROW(ini.readInteger("SETUP", "ShowError", "0"), IntegerConversionError);
    EXPECT_EQ(ini.readInteger("SETUP", "HazureOn", "0"), 2);
}

TEST(IniProfile, UnwritableFileIsAnErrorAndNothingIsLeftBehind)
{
    test::TempDir dir;
    // A folder under the file's name cannot be written as a file even by root, so this failure
    // needs no change of user.
    std::filesystem::create_directory(dir.path() / "Setup.ini");
    const IniProfile ini(dir.dir() + "Setup.ini");
    try {
        ini.writeString("SETUP", "ShowResult", "1");
        FAIL() << "no error";
    } catch (const FileWriteError &error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + dir.dir() + "Setup.ini");
    }
    // The one entry is the folder made above; a temporary file left by the failed save would make
    // it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs as they are. A file that cannot be opened reads as an empty
// string, which the comparisons then report.
std::string readAll(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// What a replace must keep of the file in place: where Setup.ini leads, its mode, its owner.
struct ReplaceCase {
    const char *name;
    // Makes Setup.ini in the folder; returns the file that really holds the settings.
    std::function<fs::path(const fs::path &dir)> prepare;
    fs::perms mode; // of that file afterwards
    uid_t owner;    // of that file afterwards, when the test runs as root
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const ReplaceCase &row, std::ostream *out) { *out << row.name; }

class IniReplace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(IniReplace, KeepsWhereTheFileLeadsItsModeAndOwner)
{
    const ReplaceCase &row = GetParam();
    // With mask 022 a file created with 0666 ends up as 0644, the mode that the rows for a new
    // file and a dangling link expect. The old mask is put back at the end, since it belongs to
    // the whole process.
    const mode_t umask = ::umask(022);
    test::TempDir dir;
    const fs::path link = dir.path() / "Setup.ini";
    const fs::path target = row.prepare(dir.path());
    // Taken after prepare, which is what makes the link, and before the save, which could replace
    // the link with a plain file.
    const bool wasLink = fs::is_symlink(link);

    IniProfile(dir.dir() + "Setup.ini").writeString("SETUP", "ShowResult", "0");

    EXPECT_EQ(fs::is_symlink(link), wasLink);
    // The expected text is 23 bytes long, so cutting at 25 still lets surplus bytes after it show
    // up as a difference.
    EXPECT_EQ(readAll(target).substr(0, 25), "[SETUP]\r\nShowResult=0\r\n");
    EXPECT_EQ(fs::status(target).permissions(), row.mode);
    struct stat info;
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // Only a privileged process can give a file to another user; otherwise plainFile skips the
    // chown and the owner in the row does not apply.
    if (::geteuid() == 0) {
        EXPECT_EQ(info.st_uid, row.owner);
    }
    // Nothing is left beside it.
    for (const auto &entry : fs::directory_iterator(target.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".fudemaru-"), std::string::npos) << entry.path();
    ::umask(umask);
}

fs::path plainFile(const fs::path &dir, fs::perms mode, uid_t owner = 0)
{
    const fs::path file = dir / "Setup.ini";
    std::ofstream(file) << "[SETUP]\r\nShowResult=1\r\n";
    // Sets the exact mode after creation, since the umask would take bits such as group write away
    // from a newly created file.
    fs::permissions(file, mode);
    if (::geteuid() == 0) {
        EXPECT_EQ(::chown(file.c_str(), owner, owner), 0);
    }
    return file;
}

constexpr auto rw = fs::perms::owner_read | fs::perms::owner_write;

INSTANTIATE_TEST_SUITE_P(
    Files, IniReplace,
    testing::Values(
        ReplaceCase{"new_file_takes_the_usual_mode", [](const fs::path &dir) { return dir / "Setup.ini"; },
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read, 0},
        ReplaceCase{"private_file_stays_private", [](const fs::path &dir) { return plainFile(dir, rw); }, rw, 0},
        ReplaceCase{"group_writable_file_stays_so",
                    [](const fs::path &dir) { return plainFile(dir, rw | fs::perms::group_read | fs::perms::group_write); },
                    rw | fs::perms::group_read | fs::perms::group_write, 0},
        ReplaceCase{"file_of_another_user_keeps_its_owner",
                    [](const fs::path &dir) { return plainFile(dir, rw | fs::perms::others_read, 4321); },
                    rw | fs::perms::others_read, 4321},
        ReplaceCase{"link_to_a_private_file_stays_a_link",
                    [](const fs::path &dir) {
                        fs::create_directory(dir / "real");
                        const fs::path file = plainFile(dir / "real", rw);
                        // This target is relative and resolves from the link's own folder, while
                        // the dangling link below uses an absolute one, so both forms must be
                        // followed.
                        fs::create_symlink("real/Setup.ini", dir / "Setup.ini");
                        return file;
                    },
                    rw, 0},
        ReplaceCase{"dangling_link_gets_its_target",
                    [](const fs::path &dir) {
                        fs::create_directory(dir / "real");
                        // The folder exists but the file in it does not: the save has to create it
                        // where the link points, not in place of the link.
                        fs::create_symlink(dir / "real/Setup.ini", dir / "Setup.ini");
                        return dir / "real/Setup.ini";
                    },
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read, 0}),
    [](const testing::TestParamInfo<ReplaceCase> &info) { return info.param.name; });

// Runs `attempt` as an ordinary user: as root (who may write any file) in a child
// process as the user nobody. True when it returned true.
bool asOrdinaryUser(const std::function<bool()> &attempt)
{
    if (::geteuid() != 0)
        return attempt();
    // Rights are dropped in a child because a root process that calls setuid cannot get them back,
    // and later tests still need them.
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The group goes first: once the user is no longer root, setgid to another group would be
        // refused.
        const bool asNobody = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        // Ends the child at once, so it neither goes on with the remaining tests nor runs exit
        // handlers. Its exit status is all the parent sees, which is why attempt reports by its
        // return value and not through EXPECT macros.
        std::_Exit(asNobody && attempt() ? 0 : 1);
    }
    int status = 0;
    // A child killed by a signal has no exit status, so WIFEXITED is asked first and such an end
    // counts as false.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The file itself must be writable by the user: a read-only Setup.ini in a writable folder
// is refused, not replaced.
TEST(IniProfile, AFileTheUserMayNotWriteIsRefusedAndLeftAsItWas)
{
    test::TempDir dir;
    // Open to everyone, so the user nobody could create a file here and the refusal has to come
    // from the mode of Setup.ini itself.
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path file = dir.path() / "Setup.ini";
    std::ofstream(file) << "[SETUP]\r\nShowResult=1\r\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(asOrdinaryUser([&] {
        try {
            IniProfile(dir.dir() + "Setup.ini").writeString("SETUP", "ShowResult", "0");
        } catch (const FileWriteError &error) {
            return std::string(error.what()) == "Unable to write to " + dir.dir() + "Setup.ini";
        }
        // Reached when the save went through, which is the wrong outcome here.
        return false;
    }));
    EXPECT_EQ(readAll(file), "[SETUP]\r\nShowResult=1\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

// A writable Setup.ini in a folder the user may not write: nothing can be made beside
// it, so it is written where it stands.
TEST(IniProfile, AWritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    test::TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path folder = dir.path() / "program";
    fs::create_directory(folder);
    const fs::path file = folder / "Setup.ini";
    // The old sound path is much longer than the new one, so writing over it without shortening
    // the file would leave a tail of the old text behind.
    std::ofstream(file) << "[SETUP]\r\nShowResult=1\r\nSeikaiSound=/a/long/path/to/a/sound.wav\r\n";
    fs::permissions(file, fs::perms::all);
    // Mode 0755 lets the owner create files in the folder but not the user nobody, so the write in
    // place comes into play when the test is run as root.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(asOrdinaryUser([&] {
        try {
            IniProfile(dir.dir() + "program/Setup.ini").writeString("SETUP", "SeikaiSound", "b.wav");
            return true;
        } catch (const LibraryError &) {
            return false;
        }
    }));
    EXPECT_EQ(readAll(file), "[SETUP]\r\nShowResult=1\r\nSeikaiSound=b.wav\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// A Setup.ini mounted over another file (a container's or a sandbox's bind mount) cannot
// be replaced by a rename: it is written where it stands. In a mount namespace of the
// test's own, in a child, so no mount outlives it; skipped where none can be made.
TEST(IniProfile, AFileMountedInItsPlaceIsWrittenInPlace)
{
    test::TempDir dir;
    const fs::path file = dir.path() / "Setup.ini";
    const fs::path mounted = dir.path() / "kept-elsewhere.ini";
    std::ofstream(file) << "[SETUP]\r\nShowResult=1\r\n";
    std::ofstream(mounted) << "[SETUP]\r\nShowResult=1\r\nHazureOn=1\r\n";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool ownNamespace = test::enterOwnMountNamespace()
                                  && ::mount(mounted.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (!ownNamespace)
            std::_Exit(77);
        try {
            IniProfile(dir.dir() + "Setup.ini").writeString("SETUP", "ShowResult", "0");
        } catch (const LibraryError &) {
            std::_Exit(1);
        }
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed";
    EXPECT_EQ(readAll(mounted), "[SETUP]\r\nShowResult=0\r\nHazureOn=1\r\n");
    EXPECT_EQ(readAll(file), "[SETUP]\r\nShowResult=1\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2);
}

// The settings before a save of HazureSound in place, and what the file must read as
// after it: the old text or the new one, followed at most by blank lines (the room a
// save takes before it writes), never a cut line or a fragment of the old text.
const std::string settingsBefore = "[SETUP]\r\nShowResult=1\r\nHazureSound=/home/learner/my-sounds/buzzer.wav\r\n";

bool readsAs(const std::string &file, const std::string &text)
{
    return file.starts_with(text) && file.find_first_not_of('\n', text.size()) == std::string::npos;
}

// Runs `run` in a child, in a mount namespace of its own, so that no mount outlives it.
// The child's exit status (128 and the signal when a signal ended it), 77 where no
// namespace can be made.
int inOwnMountNamespace(const std::function<int()> &run)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0)
        std::_Exit(test::enterOwnMountNamespace() ? run() : 77);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Mounts the file over Setup.ini in the folder, which is made empty when missing.
bool mountOverSetupIni(const fs::path &file, const fs::path &folder)
{
    const fs::path setupIni = folder / "Setup.ini";
    if (!fs::exists(setupIni))
        std::ofstream(setupIni) << "";
    return ::mount(file.c_str(), setupIni.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

// A save in place killed after each of its steps leaves the file reading as the old
// settings or the new ones, whether the new text is the longer or the shorter.
TEST(IniProfile, ASaveInPlaceKilledAtEachStepLeavesTheOldOrTheNewSettings)
{
    const std::string longer = "/home/learner/my-sounds/a-much-longer-name-for-the-buzzer.wav";
    const struct {
        const char *name;
        std::string value;
        InPlaceStep killedAfter;
        bool readsNew;
    } rows[] = {
        {"longer, room taken", longer, InPlaceStep::RoomTaken, false},
        {"longer, written", longer, InPlaceStep::Written, true},
        {"longer, cut", longer, InPlaceStep::Cut, true},
        {"shorter, written", "b.wav", InPlaceStep::Written, true},
        {"shorter, cut", "b.wav", InPlaceStep::Cut, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        test::TempDir dir;
        const fs::path mounted = dir.path() / "kept-elsewhere.ini";
        std::ofstream(mounted) << settingsBefore;
        const IniProfile ini(dir.dir() + "Setup.ini");
        const int status = inOwnMountNamespace([&] {
            if (!mountOverSetupIni(mounted, dir.path()))
                return 77;
            setInPlaceStepHook([&](InPlaceStep step) {
                if (step == row.killedAfter)
                    ::raise(SIGKILL);
            });
            try {
                ini.writeString("SETUP", "HazureSound", row.value);
            } catch (const LibraryError &) {
                return 1;
            }
            return 0;
        });
        if (status == 77)
            GTEST_SKIP() << "no mount namespace can be made here";
        EXPECT_EQ(status, 128 + SIGKILL) << "the save was not stopped at its step";
        const std::string after = iniWithValue(settingsBefore, "SETUP", "HazureSound", row.value);
        const std::string file = readAll(mounted);
        EXPECT_TRUE(readsAs(file, row.readsNew ? after : settingsBefore)) << file;
    }
}

// Setup.ini is mounted over a file on a full disk. A save that needs more room than the
// file has fails, says the file was left as it was, and leaves it so; one that fits in
// the file's room is saved.
TEST(IniProfile, ASaveInPlaceOnAFullDiskIsWholeOrLeavesTheFileAsItWas)
{
    // The old text nearly fills a page of the disk, which the shorter value fits in and
    // the longer one does not.
    const std::string before = "[SETUP]\r\nSeikaiSound=/" + std::string(3900, 'a') + "\r\n" + settingsBefore.substr(9);
    const struct {
        const char *name;
        std::string value;
        bool saved;
    } rows[] = {
        {"longer than the room", "/home/learner/" + std::string(300, 'b') + ".wav", false},
        {"within the room", "b.wav", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        test::TempDir dir;
        const fs::path disk = dir.path() / "disk";
        fs::create_directory(disk);
        const IniProfile ini(dir.dir() + "Setup.ini");
        // The child leaves what the file holds, and the message, outside the small disk.
        const int status = inOwnMountNamespace([&] {
            if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
                return 77;
            std::ofstream(disk / "Setup.ini", std::ios::binary) << before;
            if (!mountOverSetupIni(disk / "Setup.ini", dir.path()))
                return 77;
            {
                std::ofstream filler(disk / "filler", std::ios::binary);
                const std::string block(512, 'x');
                while (filler.write(block.data(), block.size()) && filler.flush()) {
                }
            }
            std::string message;
            try {
                ini.writeString("SETUP", "HazureSound", row.value);
            } catch (const FileWriteError &error) {
                message = error.what();
            }
            std::ofstream(dir.path() / "after.ini", std::ios::binary) << readAll(disk / "Setup.ini");
            std::ofstream(dir.path() / "message.txt", std::ios::binary) << message;
            return 0;
        });
        if (status == 77)
            GTEST_SKIP() << "no mount namespace or small disk can be made here";
        ASSERT_EQ(status, 0);
        if (row.saved) {
            EXPECT_EQ(readAll(dir.path() / "after.ini"), iniWithValue(before, "SETUP", "HazureSound", row.value));
            EXPECT_EQ(readAll(dir.path() / "message.txt"), "");
        } else {
            EXPECT_EQ(readAll(dir.path() / "after.ini"), before);
            EXPECT_EQ(readAll(dir.path() / "message.txt"), "Unable to write to " + dir.dir() + "Setup.ini");
        }
    }
}

// Two programs save different keys 250 times each at once, Setup.ini beside its folder's
// other files or mounted in place: each key ends at its last value.
TEST(IniProfile, TwoProgramsSavingAtOnceBothKeepTheirKeys)
{
    constexpr int saves = 250;
    for (const bool mountedInPlace : {false, true}) {
        SCOPED_TRACE(mountedInPlace ? "mounted in place" : "beside it");
        test::TempDir dir;
        const fs::path mounted = dir.path() / "kept-elsewhere.ini";
        std::ofstream(mounted) << "[SETUP]\r\n";
        const IniProfile ini(dir.dir() + "Setup.ini");
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        const auto saver = [&](const char *key) {
            char byte;
            (void)::read(gate[0], &byte, 1); // until the test lets both go
            try {
                for (int i = 1; i <= saves; ++i)
                    ini.writeString("SETUP", key, std::to_string(i));
            } catch (const LibraryError &) {
                return 1;
            }
            return 0;
        };
        std::vector<pid_t> children;
        for (const char *key : {"ShowResult", "ShowError"}) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(gate[1]);
                if (!mountedInPlace)
                    std::_Exit(saver(key));
                std::_Exit(inOwnMountNamespace([&] { return mountOverSetupIni(mounted, dir.path()) ? saver(key) : 77; }));
            }
            children.push_back(child);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        bool skipped = false;
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            skipped = skipped || WEXITSTATUS(status) == 77;
            EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 77) << "a save failed";
        }
        if (skipped)
            continue;
        const IniProfile result(mountedInPlace ? mounted.string() : dir.dir() + "Setup.ini");
        EXPECT_EQ(result.readString("SETUP", "ShowResult", ""), std::to_string(saves));
        EXPECT_EQ(result.readString("SETUP", "ShowError", ""), std::to_string(saves));
    }
}

// The umask belongs to the whole process: a save never changes it, not even for a moment,
// while other threads (the sound worker, the desktop's libraries) create files.
TEST(IniProfile, ASaveLeavesTheUmaskAlone)
{
    const mode_t umask = ::umask(027);
    test::TempDir dir;
    std::atomic<bool> saving = true;
    std::atomic<int> changed = 0;
    std::thread watcher([&] {
        // The umask as the kernel reports it, without setting it.
        while (saving) {
            std::ifstream status("/proc/self/status");
            for (std::string line; std::getline(status, line);)
                if (line.starts_with("Umask:") && line.find("0027") == std::string::npos)
                    ++changed;
        }
    });
    for (int i = 0; i < 300; ++i) {
        // Removing the file makes each save create it anew, the case in which the mode depends on
        // the umask.
        fs::remove(dir.path() / "Setup.ini");
        IniProfile(dir.dir() + "Setup.ini").writeString("SETUP", "ShowResult", "0");
    }
    saving = false;
    watcher.join();
    ::umask(umask);
    EXPECT_EQ(changed, 0);
    // 0666 less the mask 027 gives 0640: the umask is respected without having been touched.
    EXPECT_EQ(fs::status(dir.path() / "Setup.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A second start clears leftovers while the first one saves: no save fails, and no file
// is left beside Setup.ini.
TEST(IniProfile, ACleanUpNeverTakesTheFileOfARunningSave)
{
    test::TempDir dir;
    const IniProfile ini(dir.dir() + "Setup.ini");
    std::atomic<bool> saving = true;
    std::thread cleaner([&] {
        while (saving)
            ini.removeLeftovers();
    });
    int failed = 0;
    for (int i = 0; i < 1000; ++i) {
        // Failures are counted, not let out: an exception leaving this loop would destroy the
        // cleaner thread while it is still joinable, which ends the process.
        try {
            ini.writeString("SETUP", "ShowResult", std::to_string(i));
        } catch (const LibraryError &) {
            ++failed;
        }
    }
    saving = false;
    cleaner.join();
    EXPECT_EQ(failed, 0);
    // The loop ends with i = 999, so any other value would mean that a later save was lost.
    EXPECT_EQ(ini.readString("SETUP", "ShowResult", ""), "999");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

TEST(IniProfile, LeftoversOfACutShortSaveGoButOneInUseStays)
{
    test::TempDir dir;
    dir.write("Setup.ini", "[SETUP]\r\n");
    // Names that count as leftovers are the file's own name, then .fudemaru- and exactly six
    // characters. a1B2c3 fits, toolong has seven, and Other.ini belongs to a different profile.
    dir.write("Setup.ini.fudemaru-a1B2c3", "[SETUP]\r\nShowRes");
    dir.write("Setup.ini.fudemaru-inuse1", "[SETUP]\r\n");
    dir.write("Setup.ini.fudemaru-toolong", "not ours");
    dir.write("Other.ini.fudemaru-a1B2c3", "not ours");
    // An flock lock belongs to this one opening of the file, so a clean-up that opens the file
    // itself finds it locked even within the same process. That lock is what tells a running save
    // from one cut short.
    const int inUse = ::open((dir.path() / "Setup.ini.fudemaru-inuse1").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(inUse, LOCK_EX), 0);

    IniProfile(dir.dir() + "Setup.ini").removeLeftovers();
    ::close(inUse);

    std::vector<std::string> left;
    for (const auto &entry : fs::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    // Directory entries come in no fixed order, so they are sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Other.ini.fudemaru-a1B2c3", "Setup.ini", "Setup.ini.fudemaru-inuse1",
                                              "Setup.ini.fudemaru-toolong"}));
}

TEST(IniProfile, AFileOverTheSizeLimitReadsAsMissingAndIsNotWritten)
{
    test::TempDir dir;
    std::string text = "[SETUP]\r\nShowResult=0\r\n";
    // One byte over the limit, filled with blank lines: the text stays well formed, so its size
    // alone is the reason for the refusal.
    text.resize(IniProfile::sizeLimit + 1, '\n');
    dir.write("Setup.ini", text);
    const IniProfile ini(dir.dir() + "Setup.ini");
    EXPECT_TRUE(ini.tooLarge());
    // The stored value is 0, so getting the default 1 shows that the content was not used.
    EXPECT_EQ(ini.readString("SETUP", "ShowResult", "1"), "1");
    EXPECT_THROW(ini.writeString("SETUP", "ShowResult", "1"), FileTooLargeError);
    EXPECT_EQ(dir.read("Setup.ini"), text);
}

} // namespace
