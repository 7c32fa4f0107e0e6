#include "app/TfrmMain.h"
#include "dialogs/TfrmResult.h"
#include "dialogs/stroke_order_picture.h"
#include "platform/cp932.h"
#include "platform/learner_file.h"
#include "tests/support/hand_clock.h"
#include "tests/support/lock_holder.h"
#include "tests/support/running_program.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

// The program after a wrong drawing for the question みやげ (expected 土産).
struct WrongDrawing : test::RunningProgram {
    WrongDrawing()
    {
        DrillState &s = windows.frmMain().state;
        s.questionText = sjis("みやげ");
        s.answerText = sjis("土産");
        s.answerCode = "21122112";
        s.drawnCode = "2112";
    }
    // Shows the dialog as the answer check does and acts on it meanwhile.
    void grade(const std::function<void()> &act) { test::whileModal([&] { windows.frmResult().showModalAt(windows.frmMain(), 40, 51); }, act); }
    bool acceptedFileExists() const { return std::filesystem::exists(dir.path() / "jukugo.ans"); }
};

TEST(TfrmResult, ShowsTheExpectedHeadwordWithAcceptEnabledAndTheFocusOnClose)
{
    WrongDrawing program;
    program.windows.frmMain().state.answerText = sjis("漢字");
    program.grade([&] {
        EXPECT_EQ(program.windows.frmResult().lblKanji->text(), QStringLiteral("漢字"));
        EXPECT_EQ(program.windows.frmResult().lblKanji->textFormat(), Qt::PlainText);
        EXPECT_TRUE(program.windows.frmResult().cmdAtari->isEnabled());
        EXPECT_EQ(program.windows.frmResult().focusWidget(), program.windows.frmResult().cmdHazure);
        EXPECT_EQ(program.windows.frmResult().pos(), program.windows.frmMain().frameGeometry().topLeft() + QPoint(51, 40));
        program.windows.frmResult().cmdHazure->click();
    });
    EXPECT_FALSE(program.windows.frmResult().isVisible());
    EXPECT_FALSE(program.acceptedFileExists());
}

TEST(TfrmResult, AcceptAppendsExactlyOneLineAndGreysTheButtonUntilTheNextShowing)
{
    const struct {
        const char *name;
        const char *drawn;
        std::string expected;
    } rows[] = {
        {"drawn code", "2112", sjis("みやげ=2112\r\n")},
        {"nothing drawn", "", sjis("みやげ=\r\n")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        WrongDrawing program;
        program.windows.frmMain().state.drawnCode = row.drawn;
        program.grade([&] {
            QTest::mouseClick(program.windows.frmResult().cmdAtari, Qt::LeftButton);
            EXPECT_FALSE(program.windows.frmResult().cmdAtari->isEnabled());
            QTest::mouseClick(program.windows.frmResult().cmdAtari, Qt::LeftButton);
            EXPECT_TRUE(program.windows.frmResult().isVisible());
            program.windows.frmResult().close(); // the close box
        });
        EXPECT_FALSE(program.windows.frmResult().isVisible());
        EXPECT_EQ(program.dir.read("jukugo.ans"), row.expected);

        program.grade([&] {
            EXPECT_TRUE(program.windows.frmResult().cmdAtari->isEnabled());
            EXPECT_EQ(program.windows.frmResult().focusWidget(), program.windows.frmResult().cmdHazure);
            program.windows.frmResult().cmdHazure->click();
        });
        EXPECT_EQ(program.dir.read("jukugo.ans"), row.expected);
        EXPECT_TRUE(program.boxes.boxes().empty());
    }
}

// The stroke-order face shows a headword only when it holds every character as a kanji
// and the headword fits in two rows.
TEST(TfrmResult, TheStrokeOrderFaceShowsHeadwordsOfAtMostFourKanjiItHolds)
{
    const struct {
        const char *headword;
        bool byFace;
    } rows[] = {{"土産", true}, {"国語辞典", true}, {"お茶", false}, {"ＯＫ", false}, {"一二三四五", false}};
    WrongDrawing program;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.headword);
        program.windows.frmMain().state.answerText = sjis(row.headword);
        program.grade([&] {
            EXPECT_EQ(program.windows.frmResult().imgOrder->isVisible(), row.byFace);
            EXPECT_EQ(program.windows.frmResult().lblModel->isVisible(), row.byFace); // no reference strokes here
            program.windows.frmResult().cmdHazure->click();
        });
    }
}

TEST(TfrmResult, EnterRightAfterShowingClosesWithoutAppending)
{
    WrongDrawing program;
    program.grade([&] { QTest::keyClick(program.windows.frmResult().focusWidget(), Qt::Key_Return); });
    EXPECT_FALSE(program.windows.frmResult().isVisible());
    EXPECT_FALSE(program.acceptedFileExists());
}

TEST(TfrmResult, EscapeDoesNotCloseButTheCloseBoxDoes)
{
    WrongDrawing program;
    program.grade([&] {
        QTest::keyClick(program.windows.frmResult().focusWidget(), Qt::Key_Escape);
        QTest::keyClick(&program.windows.frmResult(), Qt::Key_Escape);
        EXPECT_TRUE(program.windows.frmResult().isVisible());
        program.windows.frmResult().close();
    });
    EXPECT_FALSE(program.windows.frmResult().isVisible());
    EXPECT_FALSE(program.acceptedFileExists());
}

TEST(TfrmResult, AFailedAppendShowsTheMessageAndLeavesTheButtonForAnotherTry)
{
    WrongDrawing program;
    const auto blocked = program.dir.path() / "jukugo.ans";
    std::filesystem::create_directory(blocked);
    program.grade([&] {
        QTest::mouseClick(program.windows.frmResult().cmdAtari, Qt::LeftButton);
        EXPECT_TRUE(program.windows.frmResult().cmdAtari->isEnabled());
        EXPECT_TRUE(program.windows.frmResult().isVisible());
        EXPECT_TRUE(std::filesystem::is_directory(blocked));
        program.windows.frmResult().close(); // the close box, the focus still on "正解にする"
    });

    // The next showing starts on "閉じる (&C)" again, and the way is clear now.
    std::filesystem::remove(blocked);
    program.grade([&] {
        EXPECT_EQ(program.windows.frmResult().focusWidget(), program.windows.frmResult().cmdHazure);
        QTest::mouseClick(program.windows.frmResult().cmdAtari, Qt::LeftButton);
        EXPECT_FALSE(program.windows.frmResult().cmdAtari->isEnabled());
        program.windows.frmResult().cmdHazure->click();
    });
    EXPECT_EQ(program.dir.read("jukugo.ans"), sjis("みやげ=2112\r\n"));
    ASSERT_EQ(program.boxes.boxes().size(), 1u);
    EXPECT_EQ(program.boxes.boxes()[0].kind, MessageKind::Plain);
    EXPECT_EQ(program.boxes.boxes()[0].text,
              QStringLiteral("ファイルを開く事ができませんでした\n"
                             "この辞書ファイルには正解を保存するファイルが関連付けていない可能性があります。\n"
                             "“ﾌｧｲﾙ->ﾌｧｲﾙの関連付け”で関連付けを行ってください"));
}

// Another program keeps jukugo.ans locked when 正解にする is clicked. The window runs on
// while the click waits (a timer fires in the middle of it), and the line is written once
// the lock is free, or not at all when it does not come in time: then the message of a
// file that cannot be opened, and the button stays for another try. The wait's clock
// moves only by hand.
TEST(TfrmResult, AcceptWaitsForALockAnotherProgramKeepsWithTheWindowRunning)
{
    const QString cannotOpen = QStringLiteral("ファイルを開く事ができませんでした\n"
                                              "この辞書ファイルには正解を保存するファイルが関連付けていない可能性があります。\n"
                                              "“ﾌｧｲﾙ->ﾌｧｲﾙの関連付け”で関連付けを行ってください");
    const struct {
        const char *name;
        bool lockComes;
        std::string after;
        bool enabledAfter;
        std::vector<QString> messages;
    } rows[] = {
        {"the other program lets go", true, sjis("前から=11\r\nみやげ=2112\r\n"), false, {}},
        {"the lock does not come in time", false, sjis("前から=11\r\n"), true, {cannotOpen}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        WrongDrawing program;
        const std::filesystem::path file = program.dir.write("jukugo.ans", sjis("前から=11\r\n"));
        test::HandClock clock;
        test::LockHolder other(file);
        ASSERT_TRUE(other.holding());
        bool clicking = false;
        bool ranDuringTheClick = false;
        program.grade([&] {
            QTimer::singleShot(0, [&] {
                ranDuringTheClick = clicking;
                EXPECT_EQ(program.dir.read("jukugo.ans"), sjis("前から=11\r\n"));
                if (row.lockComes)
                    other.release();
                else
                    clock.now += lockPatience;
            });
            clicking = true;
            QTest::mouseClick(program.windows.frmResult().cmdAtari, Qt::LeftButton);
            clicking = false;
            EXPECT_EQ(program.windows.frmResult().cmdAtari->isEnabled(), row.enabledAfter);
            EXPECT_TRUE(program.windows.frmResult().isVisible());
            program.windows.frmResult().close();
        });
        EXPECT_TRUE(ranDuringTheClick);
        other.release();
        EXPECT_EQ(program.dir.read("jukugo.ans"), row.after);
        EXPECT_EQ(program.boxes.texts(), row.messages);
    }
}

} // namespace
