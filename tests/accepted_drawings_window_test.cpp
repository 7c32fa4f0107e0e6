// The list of accepted drawings through the real main window: opened from the 設定 menu,
// what it shows, a removal and what a removal that fails or is refused leaves, and a
// drawing taken back that is judged wrong from the next question on.
#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "dialogs/TfrmResult.h"
#include "dialogs/accepted_drawings.h"
#include "platform_ui/drawing_pad.h"
#include "platform/cp932.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/running_program.h"
#include "tests/support/controls.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

using namespace fudemaru;
using test::control;
namespace fs = std::filesystem;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

class AcceptedDrawingsWindowTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        dir.write("dictionary/jyukugo.txt", sjis("地震=じしん*1111\r\n土産=みやげ*02\r\n自信=じしん*2222\r\n"));
    }

    // Opens the window from its menu item and acts on it while it is open.
    void withWindow(const std::function<void(AcceptedDrawingsWindow &window)> &act)
    {
        test::whileModal([this] { control<QAction>(*w, "cmdAccepted")->trigger(); }, [&] { act(windows->frmAcceptedDrawings()); });
        EXPECT_FALSE(windows->frmAcceptedDrawings().isVisible());
    }

    // Each row as its columns joined by "|".
    static std::vector<std::string> rows(const AcceptedDrawingsWindow &window)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < window.lstDrawings->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = window.lstDrawings->topLevelItem(i);
            shown.push_back((item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2))
                                .toStdString());
        }
        return shown;
    }

    static void removeRow(AcceptedDrawingsWindow &window, int row)
    {
        window.lstDrawings->topLevelItem(row)->setSelected(true);
        ASSERT_TRUE(window.cmdRemove->isEnabled());
        QTest::mouseClick(window.cmdRemove, Qt::LeftButton);
    }
};

TEST_F(AcceptedDrawingsWindowTest, ListsEachLineInFileOrderWithItsStrokesAndCompounds)
{
    dir.write("jukugo.ans", sjis("じしん=1111\r\n<b>壊れた</b>行\r\nみやげ=\r\nかんじ=12121211\r\nみやげ=0211\r\n"));
    w->move(200, 150);
    withWindow([&](AcceptedDrawingsWindow &window) {
        EXPECT_EQ(window.pos(), w->frameGeometry().topLeft() + QPoint(9, 40));
        EXPECT_EQ(rows(window), (std::vector<std::string>{"じしん|2 画|地震、自信", "<b>壊れた</b>行||",
                                                           "みやげ|0 画|土産", "かんじ|4 画|（単語リストにない読み）",
                                                           "みやげ|2 画|土産"}));
        EXPECT_TRUE(window.lstDrawings->isFirstColumnSpanned(1, {}));
        EXPECT_EQ(window.lblCount->text(), QStringLiteral("正解にした書き方：5 件（新しいものが下）"));
        EXPECT_EQ(window.lblCount->textFormat(), Qt::PlainText);
        EXPECT_FALSE(window.cmdRemove->isEnabled());
        EXPECT_EQ(window.focusWidget(), window.cmdClose);
        window.cmdClose->click();
    });
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(AcceptedDrawingsWindowTest, EscapeAndTheCloseBoxCloseIt)
{
    withWindow([](AcceptedDrawingsWindow &window) { QTest::keyClick(window.focusWidget(), Qt::Key_Escape); });
    withWindow([](AcceptedDrawingsWindow &window) {
        EXPECT_EQ(window.lblCount->text(), QStringLiteral("正解にした書き方はありません。"));
        window.close();
    });
    EXPECT_FALSE(fs::exists(dir.path() / "jukugo.ans"));
}

TEST_F(AcceptedDrawingsWindowTest, RemovingARowRewritesTheFileWithoutItAndShowsItAfresh)
{
    dir.write("jukugo.ans", sjis("みやげ=02\r\nじしん=1111\nこわれた\r\nみやげ=02\r\n"));
    withWindow([&](AcceptedDrawingsWindow &window) {
        removeRow(window, 3);
        EXPECT_EQ(dir.read("jukugo.ans"), sjis("みやげ=02\r\nじしん=1111\nこわれた\r\n"));
        removeRow(window, 2);
        EXPECT_EQ(dir.read("jukugo.ans"), sjis("みやげ=02\r\nじしん=1111\n"));
        EXPECT_EQ(rows(window), (std::vector<std::string>{"みやげ|1 画|土産", "じしん|2 画|地震、自信"}));
        EXPECT_FALSE(window.cmdRemove->isEnabled()) << "no row stays selected for a second removal";
        window.cmdClose->click();
    });
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(AcceptedDrawingsWindowTest, ALineAppendedWhileTheListIsOpenStays)
{
    dir.write("jukugo.ans", sjis("みやげ=02\r\nじしん=1111\r\n"));
    withWindow([&](AcceptedDrawingsWindow &window) {
        dir.write("jukugo.ans", sjis("みやげ=02\r\nじしん=1111\r\nじしん=2222\r\n"));
        removeRow(window, 0);
        EXPECT_EQ(dir.read("jukugo.ans"), sjis("じしん=1111\r\nじしん=2222\r\n"));
        EXPECT_EQ(rows(window), (std::vector<std::string>{"じしん|2 画|地震、自信", "じしん|2 画|地震、自信"}));
        window.cmdClose->click();
    });
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(AcceptedDrawingsWindowTest, ARemovalThatFailsOrIsRefusedSaysSoAndTakesNoOtherLine)
{
    const std::string path = dir.dir() + "jukugo.ans";
    const struct {
        const char *name;
        std::function<void()> meanwhile;
        QString message;
        std::vector<std::string> rowsAfter;
    } cases[] = {
        {"a folder in place of the file",
         [&] {
             fs::remove(dir.path() / "jukugo.ans");
             fs::create_directory(dir.path() / "jukugo.ans");
         },
         QString::fromStdString(path)
             + QStringLiteral("\nに書き込めなかったので、削除できませんでした。ファイルは元のままです。"),
         {"みやげ|1 画|土産", "じしん|2 画|地震、自信"}},
        {"the line before it edited by hand", [&] { dir.write("jukugo.ans", sjis("みやげ=0202\r\nじしん=1111\r\n")); },
         QString::fromStdString(path)
             + QStringLiteral("\nは、一覧を読んだ後で書き換えられていました。何も削除していません。\n一覧を読み直します。"),
         {"みやげ|2 画|土産", "じしん|2 画|地震、自信"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path() / "jukugo.ans");
        dir.write("jukugo.ans", sjis("みやげ=02\r\nじしん=1111\r\n"));
        boxes.clear();
        withWindow([&](AcceptedDrawingsWindow &window) {
            c.meanwhile();
            const test::FolderSnapshot before(dir.path());
            removeRow(window, 1);
            before.expectUnchangedExcept();
            EXPECT_EQ(rows(window), c.rowsAfter);
            window.cmdClose->click();
        });
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].kind, MessageKind::Plain);
        EXPECT_EQ(boxes.boxes()[0].text, c.message);
    }
}

// A removal cut short (by a kill) leaves its temporary file; the next start clears it.
TEST_F(AcceptedDrawingsWindowTest, TheNextStartClearsWhatACutShortRemovalLeft)
{
    dir.write("jukugo.ans", sjis("みやげ=02\r\n"));
    dir.write("jukugo.ans.fudemaru-a1B2c3", sjis("みや"));
    open();
    EXPECT_FALSE(fs::exists(dir.path() / "jukugo.ans.fudemaru-a1B2c3"));
    EXPECT_EQ(dir.read("jukugo.ans"), sjis("みやげ=02\r\n"));
}

TEST_F(AcceptedDrawingsWindowTest, AFileThatCannotBeReadSaysSoAndListsNothing)
{
    fs::create_symlink("/dev/full", dir.path() / "jukugo.ans");
    withWindow([](AcceptedDrawingsWindow &window) {
        EXPECT_EQ(window.lstDrawings->topLevelItemCount(), 0);
        EXPECT_EQ(window.lblCount->text(), QStringLiteral("jukugo.ans を読めませんでした。"));
        window.cmdClose->click();
    });
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QString::fromStdString(dir.dir()) + QStringLiteral("jukugo.ans\nを読めませんでした。"));
}

// A drill that draws みやげ four times, its stored code 02 (straight down); a stroke to the
// right (11) is accepted, then taken back.
TEST_F(AcceptedDrawingsWindowTest, ADrawingTakenBackIsWrongFromTheNextQuestionOn)
{
    startDrawingDrill(std::vector<std::string>(4, sjis("土産=みやげ*02")));
    DrillState &s = w->state;
    const auto strokeRight = [this, &s] {
        drawStroke({20, 20}, {120, 20});
        ASSERT_EQ(s.drawnCode, "11");
    };

    // Wrong, and accepted in the self-grading dialog.
    ASSERT_EQ(control<QLineEdit>(*w, "txtQuestion")->text(), QStringLiteral("みやげ"));
    strokeRight();
    s.showResult = 1;
    test::whileModal([&] { EXPECT_EQ(result(), "wrong"); },
                     [&] {
                         QTest::mouseClick(windows->frmResult().cmdAtari, Qt::LeftButton);
                         windows->frmResult().cmdHazure->click();
                     });
    s.showResult = 0;
    ASSERT_EQ(dir.read("jukugo.ans"), sjis("みやげ=11\r\n"));

    strokeRight();
    EXPECT_EQ(result(), "right");

    withWindow([&](AcceptedDrawingsWindow &window) {
        ASSERT_EQ(rows(window), (std::vector<std::string>{"みやげ|1 画|土産"}));
        removeRow(window, 0);
        window.cmdClose->click();
    });
    EXPECT_EQ(dir.read("jukugo.ans"), "");

    ASSERT_EQ(control<QLineEdit>(*w, "txtQuestion")->text(), QStringLiteral("みやげ"));
    strokeRight();
    EXPECT_EQ(result(), "wrong");
    QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
