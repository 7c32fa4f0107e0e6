#include "platform/library_error.h"
#include "quiz/drill_files.h"
#include "quiz/drill_state.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

TEST(StringList, ReadingPastTheEndYieldsTheEmptyString)
{
    StringList list;
    list.append("a");
    list.append("b");
    EXPECT_EQ(list.line(1), "b");
    EXPECT_EQ(list.line(2), "");
    EXPECT_EQ(list.line(-1), "");
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.line(0), "");
}

TEST(Settings, DefaultsWithoutTheFile)
{
    test::TempDir dir;
    DrillState state;
    state.appDir = dir.dir();
    loadSettings(settingsFile(state), state);
    EXPECT_EQ(state.seikaiOn, 1);
    EXPECT_EQ(state.seikaiSound, dir.dir() + "hit.wav");
    EXPECT_EQ(state.hazureOn, 0);
    EXPECT_EQ(state.hazureSound, "");
    EXPECT_EQ(state.showResult, 1);
    EXPECT_EQ(state.showError, 0);
}

TEST(Settings, ABadFlagStopsTheReadingAtThatKey)
{
    test::TempDir dir;
    dir.write("Setup.ini", "[SETUP]\r\nSeikaiOn=1\r\nSeikaiSound=/s/a.wav\r\nHazureOn=x\r\nShowResult=1\r\n");
    DrillState state;
    state.appDir = dir.dir();
    EXPECT_THROW(loadSettings(settingsFile(state), state), IntegerConversionError);
    EXPECT_EQ(state.seikaiOn, 1);
    EXPECT_EQ(state.seikaiSound, "/s/a.wav");
    EXPECT_EQ(state.hazureOn, 0);
    EXPECT_EQ(state.hazureSound, "");
    EXPECT_EQ(state.showResult, 0);
}

} // namespace
