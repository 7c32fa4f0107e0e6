#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "tests/support/recorded_message_boxes.h"
#include "tests/support/temp_dir.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>

using namespace fudemaru;

namespace {

// Starts the real window set on a program folder and shows the main window.
struct Started {
    explicit Started(const test::TempDir &dir) : windows(QString::fromStdString(dir.path().string()))
    {
        windows.frmMain().show();
        QApplication::processEvents();
    }
    test::RecordedMessageBoxes boxes;
    WindowSet windows;
};

TEST(Startup, WithoutSetupIniTakesTheDefaultsAndCreatesNoFile)
{
    test::TempDir dir;
    Started program(dir);
    const DrillState &s = program.windows.frmMain().state;
    EXPECT_EQ(program.windows.frmMain().windowTitle(), QStringLiteral("Fudemaru"));
    EXPECT_EQ(s.appDir, dir.dir());
    EXPECT_EQ(s.seikaiOn, 1);
    EXPECT_EQ(s.seikaiSound, dir.dir() + "hit.wav");
    EXPECT_EQ(s.hazureOn, 0);
    EXPECT_EQ(s.hazureSound, "");
    EXPECT_EQ(s.showResult, 1);
    EXPECT_EQ(s.showError, 0);
    EXPECT_EQ(s.questionTotal, 10);
    EXPECT_EQ(s.lastQuestionNum, 10);
    EXPECT_EQ(s.timeLimit, 5);
    EXPECT_EQ(s.timerOn, 0);
    EXPECT_EQ(s.timeReload, 0);
    EXPECT_EQ(s.moPrevQuestion.count() + s.moError.count() + s.moQuestion.count() + s.moAnswer.count(), 0);
    EXPECT_TRUE(program.boxes.boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Setup.ini"));
}

TEST(Startup, ReadsKeysInAnyCaseAndTrimsValues)
{
    test::TempDir dir;
    dir.write("Setup.ini", "[setup]\r\nseikaion= 1 \r\nhazureon=1\r\nhazuresound=/w/ng.wav\r\nshowresult=2\r\n");
    Started program(dir);
    const DrillState &s = program.windows.frmMain().state;
    EXPECT_EQ(s.seikaiOn, 1);
    EXPECT_EQ(s.hazureOn, 1);
    EXPECT_EQ(s.hazureSound, "/w/ng.wav");
    EXPECT_EQ(s.showResult, 2);
}

TEST(Startup, ANonIntegerFlagIsShownOnceAndSkipsTheStartValues)
{
    test::TempDir dir;
    dir.write("Setup.ini", "[SETUP]\r\nSeikaiOn=abc\r\n");
    Started program(dir);
    const DrillState &s = program.windows.frmMain().state;
    ASSERT_EQ(program.boxes.boxes().size(), 1u);
    EXPECT_EQ(program.boxes.boxes()[0].kind, MessageKind::Error);
    EXPECT_EQ(program.boxes.boxes()[0].text, QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(s.appDir, dir.dir());
    EXPECT_EQ(s.seikaiOn, 0);
    EXPECT_EQ(s.seikaiSound, "");
    EXPECT_EQ(s.showResult, 0);
    EXPECT_EQ(s.questionTotal, 0);
    EXPECT_EQ(s.timeLimit, 0);
    EXPECT_EQ(s.lastQuestionNum, 0);

    // Showing the window again (a restore) reads nothing again.
    program.windows.frmMain().hide();
    program.windows.frmMain().show();
    QApplication::processEvents();
    EXPECT_EQ(program.boxes.boxes().size(), 1u);
}

TEST(Startup, RemovesWhatACutShortSaveOfTheSettingsLeft)
{
    test::TempDir dir;
    dir.write("Setup.ini", "[SETUP]\r\nShowResult=0\r\n");
    dir.write("Setup.ini.fudemaru-Ab12Cd", "[SETUP]\r\nShowRe");
    Started program(dir);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Setup.ini.fudemaru-Ab12Cd"));
    EXPECT_EQ(dir.read("Setup.ini"), "[SETUP]\r\nShowResult=0\r\n");
    EXPECT_EQ(program.windows.frmMain().state.showResult, 0);
}

TEST(Startup, CreatesTheEightWindowsOnce)
{
    test::TempDir dir;
    Started program(dir);
    EXPECT_NE(&program.windows.frmAnswer(), nullptr);
    EXPECT_NE(&program.windows.frmSetup(), nullptr);
    EXPECT_NE(&program.windows.frmAdd(), nullptr);
    EXPECT_NE(&program.windows.frmResult(), nullptr);
    EXPECT_NE(&program.windows.frmAllEnd(), nullptr);
    EXPECT_NE(&program.windows.frmErrorList(), nullptr);
    EXPECT_NE(&program.windows.frmAbout(), nullptr);
}

// A dialog is made when it is first reached, and from then on the window set reaches
// that one with what its controls hold; with the window set it is gone.
TEST(Startup, ADialogIsMadeWhenFirstReachedAndKeptUntilTheEnd)
{
    const auto addDialogs = [] {
        int found = 0;
        for (const QWidget *top : QApplication::topLevelWidgets())
            found += top->windowTitle() == QStringLiteral("漢字の追加") ? 1 : 0;
        return found;
    };
    {
        test::TempDir dir;
        Started program(dir);
        EXPECT_EQ(addDialogs(), 0);
        TfrmAdd *first = &program.windows.frmAdd();
        EXPECT_EQ(&program.windows.frmAdd(), first);
        EXPECT_EQ(addDialogs(), 1);
    }
    EXPECT_EQ(addDialogs(), 0);
}

} // namespace
