#include "platform/ini_profile.h"
#include "platform/library_error.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

struct ReadCase {
    const char *name;
    std::string text;
    const char *section;
    const char *key;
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
        ReadCase{"key_in_other_section", "[DIR]\nSeikaiOn=1\n[SETUP]\n", "SETUP", "SeikaiOn", std::nullopt},
        ReadCase{"missing_section", "[DIR]\nSOUND=/a/\n", "SETUP", "SOUND", std::nullopt},
        ReadCase{"first_of_two_keys_wins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
        ReadCase{"equals_in_value_kept", "[S]\nk=a=b\n", "S", "k", "a=b"},
        ReadCase{"lf_and_cr_line_ends", "[S]\rk=1\r[T]\nk=2", "T", "k", "2"},
        // 0x83 0x5A is the katakana セ; its second byte is 'Z' and must not fold to 'z'.
        ReadCase{"shift_jis_name_not_folded", "[\x83\x5A]\nk=1\n", "\x83\x7A", "k", std::nullopt},
        ReadCase{"garbage", std::string("\xFF\x00\x81[\x01=", 6), "S", "k", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase> &info) { return info.param.name; });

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
    EXPECT_EQ(iniValue(after, row.section, row.key), std::string(row.value));
}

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
    ini.writeString("SETUP", "SeikaiOn", "0");
    EXPECT_EQ(dir.read("Setup.ini"), "[SETUP]\r\nShowResult=1\r\nSeikaiOn=0\r\n[DIR]\r\nSOUND=/snd/\r\n");
}

TEST(IniProfile, NonIntegerValueIsAnError)
{
    test::TempDir dir;
    dir.write("Setup.ini", "[SETUP]\r\nSeikaiOn=abc\r\nShowError=\r\nHazureOn= 2 \r\n");
    const IniProfile ini(dir.dir() + "Setup.ini");
    try {
        ini.readInteger("SETUP", "SeikaiOn", "1");
        FAIL() << "no error";
    } catch (const IntegerConversionError &error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
    EXPECT_THROW(ini.readInteger("SETUP", "ShowError", "0"), IntegerConversionError);
    EXPECT_EQ(ini.readInteger("SETUP", "HazureOn", "0"), 2);
}

TEST(IniProfile, UnwritableFileIsAnErrorAndNothingIsLeftBehind)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "Setup.ini");
    const IniProfile ini(dir.dir() + "Setup.ini");
    try {
        ini.writeString("SETUP", "ShowResult", "1");
        FAIL() << "no error";
    } catch (const FileWriteError &error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + dir.dir() + "Setup.ini");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

} // namespace
