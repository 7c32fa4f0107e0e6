#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAdd.h"
#include "dialogs/TfrmAllEnd.h"
#include "dialogs/TfrmAnswer.h"
#include "dialogs/TfrmErrorList.h"
#include "dialogs/TfrmResult.h"
#include "dialogs/TfrmSetup.h"
#include "dialogs/addresses.h"
#include "platform_ui/drawing_pad.h"
#include "platform/cp932.h"
#include "platform_ui/help_viewer.h"
#include "platform_ui/clock_timer.h"
#include "platform_ui/url_opener.h"
#include "tests/support/hand_clock.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/recorded_message_boxes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/controls.h"
#include "platform_ui/composing_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

using namespace fudemaru;
using test::control;
using Layout = TfrmMain::Layout;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

// The real window set on a program folder, with the main window shown.
class MainWindow : public test::MainWindowFixture {
protected:
    // A drill started as the question-settings dialog starts one, over the given
    // compound (or idiom) lines taken in file order.
    void startDrill(Layout layout, std::int32_t total, const std::vector<const char *> &lines)
    {
        std::string text;
        for (const char *line : lines)
            text += sjis(line) + "\r\n";
        const bool idioms = layout == Layout::IdiomWriting;
        const std::string name = idioms ? "dictionary/yoji.txt" : "dictionary/jyukugo.txt";
        dir.write(name, text);
        DrillState &s = w->state;
        s.dictPath = s.appDir + name;
        s.yojiMode = idioms ? 1 : 0;
        s.writeMode = layout == Layout::Reading ? 0 : 1;
        s.noRandom = 1;
        s.questionTotal = total;
        s.entryCount = static_cast<std::int32_t>(lines.size());
        w->applyLayout(layout);
        w->flow().firstDraw();
        w->enterCommandState(DrillView::CommandState::Running);
    }

    // Whether the command is enabled in its button and both menu items; "mixed" when
    // the three places disagree.
    static std::string enabled(QPushButton *button, QAction *mainItem, QAction *popupItem)
    {
        const bool on = button->isEnabled();
        if (mainItem->isEnabled() != on || popupItem->isEnabled() != on)
            return "mixed";
        return on ? "on" : "off";
    }
    std::string drillCommands() const
    {
        return "Start " + enabled(control<QPushButton>(*w, "cmdStart"), control<QAction>(*w, "cmdStart1"), control<QAction>(*w, "cmdStart2")) + ", Result "
               + enabled(control<QPushButton>(*w, "cmdResult"), control<QAction>(*w, "cmdResult1"), control<QAction>(*w, "cmdResult2")) + ", Clear "
               + enabled(control<QPushButton>(*w, "cmdClear"), control<QAction>(*w, "cmdClear1"), control<QAction>(*w, "cmdClear2")) + ", Stop "
               + enabled(control<QPushButton>(*w, "cmdStop"), control<QAction>(*w, "cmdStop1"), control<QAction>(*w, "cmdStop2"));
    }

    void drag(QWidget *widget, Qt::MouseButton button, QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), widget->mapToGlobal(QPointF(to)), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    void stroke(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QTest::mousePress(control<DrawingPad>(*w, "imgKaitou"), button, {}, from);
        drag(control<DrawingPad>(*w, "imgKaitou"), button, (from + to) / 2);
        drag(control<DrawingPad>(*w, "imgKaitou"), button, to);
        QTest::mouseRelease(control<DrawingPad>(*w, "imgKaitou"), button, {}, to);
    }
    int blackInPadColumn(int x) const
    {
        int count = 0;
        for (int y = 0; y < control<DrawingPad>(*w, "imgKaitou")->surface().height(); ++y)
            count += control<DrawingPad>(*w, "imgKaitou")->surface().pixel(x, y) == qRgb(0, 0, 0);
        return count;
    }

    // Types text as an input method commits it.
    static void commit(QWidget *box, const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }
};

struct ControlRow {
    const char *name;
    QRect geometry;
    const char *text;
    bool shown;
};

TEST_F(MainWindow, ControlsStandWhereTheLayoutPutsThem)
{
    const ControlRow rows[] = {
        {"lblQuestion", {8, 8, 297, 17}, "次の漢字の読みはなに？", true},
        {"txtQuestion", {8, 28, 297, 27}, "", false},
        {"lblKanji", {8, 32, 297, 65}, "問題", true},
        {"lblKaitou", {8, 56, 297, 17}, "こちらに解答", false},
        {"imgKaitou", {8, 72, 297, 97}, nullptr, false},
        {"lblAnswer", {8, 104, 297, 17}, "解答", true},
        {"txtKaitou", {8, 120, 297, 24}, "", true},
        {"lblAtariNum", {24, 176, 49, 17}, "正解数", true},
        {"lblHazureNum", {96, 176, 49, 17}, "不正解数", true},
        {"lblQuestionNum", {168, 176, 49, 17}, "出題数", true},
        {"lblTime", {240, 176, 49, 17}, "時間", true},
        {"txtAtariNum", {24, 192, 49, 25}, "0", true},
        {"txtHazureNum", {96, 192, 49, 25}, "0", true},
        {"txtQuestionNum", {168, 192, 49, 25}, "0", true},
        {"txtTime", {240, 192, 49, 25}, "0", true},
        {"cmdStart", {16, 224, 65, 25}, "始める", true},
        {"cmdResult", {88, 224, 65, 25}, "結果", true},
        {"cmdClear", {160, 224, 65, 25}, "消す", true},
        {"cmdStop", {232, 224, 65, 25}, "止める", true},
    };
    for (const ControlRow &row : rows) {
        SCOPED_TRACE(row.name);
        QWidget *widget = control<QWidget>(*w, row.name);
        EXPECT_EQ(widget->parentWidget(), w->centralWidget());
        EXPECT_EQ(widget->geometry(), row.geometry);
        if (row.text) {
            EXPECT_EQ(widget->property("text").toString(), QString::fromUtf8(row.text));
        }
        EXPECT_EQ(widget->isVisibleTo(w), row.shown);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            const Qt::Alignment vertical = label == control<QLabel>(*w, "lblKaitou") ? Qt::AlignTop : Qt::AlignVCenter;
            EXPECT_EQ(label->alignment(), Qt::AlignHCenter | vertical);
        }
    }

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fudemaru"));
    EXPECT_EQ(w->centralWidget()->geometry(), QRect(0, w->menuBar()->height(), 313, 253));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w->pos(), QPoint(178, 105));
}

TEST_F(MainWindow, FontsHintsAndInputOfTheControls)
{
    const struct {
        QWidget *control;
        QString family;
        int pixels;
        bool bold;
    } fonts[] = {
        {control<QLabel>(*w, "lblQuestion"), QStringLiteral("ＭＳ Ｐゴシック"), 12, false},
        {control<QLabel>(*w, "lblKanji"), QStringLiteral("ＭＳ Ｐ明朝"), 53, true},
        {control<ComposingEdit>(*w, "txtKaitou"), QStringLiteral("ＭＳ Ｐ明朝"), 16, false},
        {control<QLineEdit>(*w, "txtAtariNum"), QStringLiteral("ＭＳ Ｐゴシック"), 17, true},
        {control<QLineEdit>(*w, "txtTime"), QStringLiteral("ＭＳ Ｐゴシック"), 17, true},
        {control<QPushButton>(*w, "cmdStop"), QStringLiteral("ＭＳ Ｐゴシック"), 12, false},
    };
    for (const auto &row : fonts) {
        SCOPED_TRACE(row.control->property("text").toString().toStdString());
        EXPECT_EQ(row.control->font().family(), row.family);
        EXPECT_EQ(row.control->font().pixelSize(), row.pixels);
        EXPECT_EQ(row.control->font().bold(), row.bold);
    }
    // The question box, hidden at the start, has its face when it shows.
    w->applyLayout(DrillWindow::Layout::CompoundWriting);
    const QFont question = control<QLineEdit>(*w, "txtQuestion")->font();
    EXPECT_EQ(question.family(), QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_EQ(question.pixelSize(), 19);
    EXPECT_TRUE(question.bold());
    w->applyLayout(DrillWindow::Layout::Reading);

    EXPECT_EQ(control<QPushButton>(*w, "cmdStart")->toolTip(), QStringLiteral("さあ、始めましょう"));
    EXPECT_EQ(control<QPushButton>(*w, "cmdResult")->toolTip(), QStringLiteral("結果はどうかな？"));
    EXPECT_EQ(control<QPushButton>(*w, "cmdClear")->toolTip(), QStringLiteral("書き直すぜ！！"));
    EXPECT_EQ(control<QPushButton>(*w, "cmdStop")->toolTip(), QStringLiteral("ギブアップ！！"));

    for (QLineEdit *box : {control<QLineEdit>(*w, "txtQuestion"), control<QLineEdit>(*w, "txtAtariNum"), control<QLineEdit>(*w, "txtHazureNum"), control<QLineEdit>(*w, "txtQuestionNum"), control<QLineEdit>(*w, "txtTime")}) {
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
    }
    for (QLineEdit *box : {control<QLineEdit>(*w, "txtAtariNum"), control<QLineEdit>(*w, "txtHazureNum"), control<QLineEdit>(*w, "txtQuestionNum"), control<QLineEdit>(*w, "txtTime")})
        EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(control<ComposingEdit>(*w, "txtKaitou")->isReadOnly());
    EXPECT_TRUE(control<QPushButton>(*w, "cmdResult")->isDefault());
}

std::vector<std::string> describe(const QMenu *menu)
{
    std::vector<std::string> items;
    for (const QAction *action : menu->actions())
        items.push_back(action->isSeparator() ? "-"
                                              : (action->isEnabled() ? "" : "!") + action->text().toStdString());
    return items;
}

TEST_F(MainWindow, MenusCarryEveryItemInOrder)
{
    using Items = std::vector<std::string>;
    std::vector<std::string> titles;
    for (const QAction *menu : w->menuBar()->actions())
        titles.push_back(menu->text().toStdString());
    EXPECT_EQ(titles, (Items{"ﾌｧｲﾙ (&F)", "学習 (&L)", "設定 (&S)", "ﾍﾙﾌﾟ (&A)"}));
    EXPECT_EQ(describe(control<QMenu>(*w, "F1")), (Items{"漢字の追加 (&A)", "-", "終了 (&X)"}));
    EXPECT_EQ(describe(control<QMenu>(*w, "L1")), (Items{"始める (&S)", "!結果 (&R)", "!消す (&C)", "!止める (&G)", "-", "学習の記録 (&K)..."}));
    EXPECT_EQ(describe(control<QMenu>(*w, "S1")), (Items{"間違えの表示", "-", "基本設定 (&B)", "正解にした書き方 (&K)...", "ゆるやかに判定する (&Y)"}));
    EXPECT_EQ(describe(control<QMenu>(*w, "H1")), (Items{"ﾍﾙﾌﾟ (&H)", "ﾊﾞｰｼﾞｮﾝ情報 (&I)", "ﾎｰﾑﾍﾟｰｼﾞへ (&P)"}));
    EXPECT_EQ(describe(control<QMenu>(*w, "PopupMenu1")),
              (Items{"始める (&S)", "!結果 (&R)", "!消す (&C)", "!止める (&G)", "-", "間違えの表示 (&M)", "漢字の追加 (&A)",
                     "基本設定 (&B)", "-", "終了 (&X)"}));
}

struct StateCase {
    const char *name;
    Layout layout;
    const char *running;
};

class CommandStates : public MainWindow, public testing::WithParamInterface<StateCase> {};

TEST_P(CommandStates, FollowTheDrillInTheButtonsAndBothMenus)
{
    const StateCase &row = GetParam();
    EXPECT_EQ(drillCommands(), "Start on, Result off, Clear off, Stop off");

    startDrill(row.layout, 3, {"漢字=かんじ*1212", "山=やま*0202", "川=かわ*0202"});
    EXPECT_EQ(drillCommands(), row.running);
    for (QAction *other : {control<QAction>(*w, "cmdErrorShow"), control<QAction>(*w, "cmdShowError1"), control<QAction>(*w, "cmdAdd"), control<QAction>(*w, "cmdAdd1"), control<QAction>(*w, "cmdSetup"), control<QAction>(*w, "cmdSetup1"),
                           control<QAction>(*w, "cmdExit"), control<QAction>(*w, "cmdExit1"), control<QAction>(*w, "cmdHelp"), control<QAction>(*w, "cmdAbout"), control<QAction>(*w, "cmdHomepage"), control<QAction>(*w, "cmdProgress")})
        EXPECT_TRUE(other->isEnabled()) << other->text().toStdString();

    QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
    EXPECT_EQ(drillCommands(), "Start on, Result off, Clear off, Stop off");
    // The layout of the last drill stays.
    EXPECT_EQ(control<DrawingPad>(*w, "imgKaitou")->isVisibleTo(w), row.layout == Layout::CompoundWriting);
    EXPECT_EQ(control<QLabel>(*w, "lblKanji")->isVisibleTo(w), row.layout == Layout::Reading);
}

INSTANTIATE_TEST_SUITE_P(
    Drills, CommandStates,
    testing::Values(StateCase{"reading", Layout::Reading, "Start off, Result on, Clear off, Stop on"},
                    StateCase{"compound_writing", Layout::CompoundWriting, "Start off, Result on, Clear on, Stop on"},
                    StateCase{"idiom_writing", Layout::IdiomWriting, "Start off, Result on, Clear off, Stop on"}),
    [](const testing::TestParamInfo<StateCase> &info) { return std::string(info.param.name); });

TEST_F(MainWindow, TheEndOfADrillReturnsToIdle)
{
    startDrill(Layout::CompoundWriting, 1, {"山=やま*0202"});
    // The summary closes at once; the wrong drawing is not graded.
    QTimer::singleShot(0, &windows->frmAllEnd(), [&] { windows->frmAllEnd().reject(); });
    w->state.showResult = 0;
    QTest::mouseClick(control<QPushButton>(*w, "cmdResult"), Qt::LeftButton);
    EXPECT_EQ(drillCommands(), "Start on, Result off, Clear off, Stop off");
    EXPECT_EQ(w->state.lastHazureCount, 1);
    EXPECT_EQ(control<QLineEdit>(*w, "txtHazureNum")->text(), QStringLiteral("0"));
}

TEST_F(MainWindow, LayoutsShowTheirQuestionControls)
{
    const struct {
        Layout layout;
        std::vector<bool> shown; // lblKanji, txtQuestion, lblKaitou, imgKaitou, lblAnswer, txtKaitou
    } rows[] = {
        {Layout::CompoundWriting, {false, true, true, true, false, false}},
        {Layout::IdiomWriting, {false, true, false, false, true, true}},
        {Layout::Reading, {true, false, false, false, true, true}},
    };
    for (const auto &row : rows) {
        w->applyLayout(row.layout);
        std::vector<bool> shown;
        for (QWidget *control : {static_cast<QWidget *>(control<QLabel>(*w, "lblKanji")), static_cast<QWidget *>(control<QLineEdit>(*w, "txtQuestion")),
                                 static_cast<QWidget *>(control<QLabel>(*w, "lblKaitou")), static_cast<QWidget *>(control<DrawingPad>(*w, "imgKaitou")),
                                 static_cast<QWidget *>(control<QLabel>(*w, "lblAnswer")), static_cast<QWidget *>(control<ComposingEdit>(*w, "txtKaitou"))})
            shown.push_back(control->isVisible());
        EXPECT_EQ(shown, row.shown) << static_cast<int>(row.layout);
    }

    w->setPrompt(QStringLiteral("次の漢字を書きなさい"));
    EXPECT_EQ(control<QLabel>(*w, "lblQuestion")->text(), QStringLiteral("次の漢字を書きなさい"));
    w->setQuestionFontPointSize(14);
    EXPECT_EQ(control<QLineEdit>(*w, "txtQuestion")->font().pointSize(), 14);
    EXPECT_TRUE(control<QLineEdit>(*w, "txtQuestion")->font().bold());
}

TEST_F(MainWindow, EnterInTheAnswerBoxGivesResultOnlyWhileItIsEnabled)
{
    QSignalSpy results(control<QPushButton>(*w, "cmdResult"), &QPushButton::clicked);
    control<ComposingEdit>(*w, "txtKaitou")->setFocus();
    QTest::keyClicks(control<ComposingEdit>(*w, "txtKaitou"), QStringLiteral("x"));
    QTest::keyClick(control<ComposingEdit>(*w, "txtKaitou"), Qt::Key_Return);
    EXPECT_EQ(results.count(), 0);
    EXPECT_EQ(w->state.askedCount, 0);
    EXPECT_TRUE(boxes.boxes().empty());

    startDrill(Layout::Reading, 3, {"漢字=かんじ*1212", "山=やま*0202", "川=かわ*0202"});
    control<ComposingEdit>(*w, "txtKaitou")->clear();
    commit(control<ComposingEdit>(*w, "txtKaitou"), QStringLiteral("かんじ")); // the conversion's Enter is no key press
    EXPECT_EQ(results.count(), 0);
    QTest::keyClick(control<ComposingEdit>(*w, "txtKaitou"), Qt::Key_Return);
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(w->state.atariCount, 1);
    EXPECT_EQ(control<QLineEdit>(*w, "txtAtariNum")->text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLineEdit>(*w, "txtQuestionNum")->text(), QStringLiteral("2"));
    EXPECT_EQ(control<QLabel>(*w, "lblKanji")->text(), QStringLiteral("山"));
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0], QStringLiteral("正解です"));

    // The keypad's Enter as well; with a modifier Enter is no default-button key.
    QTest::keyClick(control<ComposingEdit>(*w, "txtKaitou"), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(results.count(), 1);
    QTest::keyClick(control<ComposingEdit>(*w, "txtKaitou"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(results.count(), 2);
    EXPECT_EQ(w->state.hazureCount, 1);
}

TEST_F(MainWindow, FocusMovesStartAnswerResultClearStop)
{
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto tabs = [](int count) {
        std::vector<QWidget *> seen;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.push_back(QApplication::focusWidget());
        }
        return seen;
    };
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(*w, "cmdStart"));
    EXPECT_EQ(tabs(2), (std::vector<QWidget *>{control<ComposingEdit>(*w, "txtKaitou"), control<QPushButton>(*w, "cmdStart")}));

    startDrill(Layout::Reading, 3, {"漢字=かんじ*1212", "山=やま*0202", "川=かわ*0202"});
    control<ComposingEdit>(*w, "txtKaitou")->setFocus();
    EXPECT_EQ(tabs(3), (std::vector<QWidget *>{control<QPushButton>(*w, "cmdResult"), control<QPushButton>(*w, "cmdStop"), control<ComposingEdit>(*w, "txtKaitou")}));

    QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
    startDrill(Layout::CompoundWriting, 3, {"漢字=かんじ*1212", "山=やま*0202", "川=かわ*0202"});
    control<QPushButton>(*w, "cmdResult")->setFocus();
    EXPECT_EQ(tabs(3), (std::vector<QWidget *>{control<QPushButton>(*w, "cmdClear"), control<QPushButton>(*w, "cmdStop"), control<QPushButton>(*w, "cmdResult")}));
}

struct Placement {
    const char *name;
    std::function<void(TfrmMain &)> command;
    std::function<QDialog *(WindowSet &)> dialog;
    int top, left;
};

class DialogPlacement : public MainWindow, public testing::WithParamInterface<Placement> {};

TEST_P(DialogPlacement, FollowsTheMainWindowAnywhere)
{
    const Placement &row = GetParam();
    for (QPoint at : {QPoint(300, 200), QPoint(760, 580), QPoint(-40, 10)}) {
        w->move(at);
        QApplication::processEvents();
        QDialog *dialog = row.dialog(*windows);
        QPoint shownAt;
        bool modal = false;
        QTimer::singleShot(0, dialog, [&] {
            shownAt = dialog->pos();
            modal = dialog->isVisible() && dialog->isModal();
            dialog->reject();
        });
        row.command(*w);
        EXPECT_TRUE(modal);
        EXPECT_EQ(shownAt, w->frameGeometry().topLeft() + QPoint(row.left, row.top)) << at.x() << "," << at.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogPlacement,
    testing::Values(
        Placement{"start_button", [](TfrmMain &m) { control<QPushButton>(m, "cmdStart")->click(); }, [](WindowSet &s) { return &s.frmAnswer(); }, 40, 59},
        Placement{"start_popup", [](TfrmMain &m) { control<QAction>(m, "cmdStart2")->trigger(); }, [](WindowSet &s) { return &s.frmAnswer(); }, 40, 59},
        Placement{"setup_menu", [](TfrmMain &m) { control<QAction>(m, "cmdSetup")->trigger(); }, [](WindowSet &s) { return &s.frmSetup(); }, 40, 51},
        Placement{"setup_popup", [](TfrmMain &m) { control<QAction>(m, "cmdSetup1")->trigger(); }, [](WindowSet &s) { return &s.frmSetup(); }, 40, 51},
        Placement{"add_menu", [](TfrmMain &m) { control<QAction>(m, "cmdAdd")->trigger(); }, [](WindowSet &s) { return &s.frmAdd(); }, 20, 28},
        Placement{"add_popup", [](TfrmMain &m) { control<QAction>(m, "cmdAdd1")->trigger(); }, [](WindowSet &s) { return &s.frmAdd(); }, 20, 28},
        Placement{"mistakes_menu", [](TfrmMain &m) { control<QAction>(m, "cmdErrorShow")->trigger(); }, [](WindowSet &s) { return &s.frmErrorList(); },
                  40, 9},
        Placement{"mistakes_popup", [](TfrmMain &m) { control<QAction>(m, "cmdShowError1")->trigger(); }, [](WindowSet &s) { return &s.frmErrorList(); },
                  40, 9},
        Placement{"about_menu", [](TfrmMain &m) { control<QAction>(m, "cmdAbout")->trigger(); }, [](WindowSet &s) { return &s.frmAbout(); }, 40, 38},
        Placement{"self_grading", [](TfrmMain &m) { m.showSelfGrading(); }, [](WindowSet &s) { return &s.frmResult(); }, 40, 51},
        Placement{"summary", [](TfrmMain &m) { m.showSummary(); }, [](WindowSet &s) { return &s.frmAllEnd(); }, 40, 44}),
    [](const testing::TestParamInfo<Placement> &info) { return std::string(info.param.name); });

TEST_F(MainWindow, ClearWhitensTheMainPadAndEmptiesTheCode)
{
    startDrill(Layout::CompoundWriting, 3, {"漢字=かんじ*1212", "山=やま*0202", "川=かわ*0202"});
    stroke(Qt::LeftButton, {20, 20}, {120, 20});
    stroke(Qt::LeftButton, {150, 10}, {150, 80});
    EXPECT_EQ(w->state.drawnCode, "1102");
    EXPECT_EQ(w->state.strokeStartX, 150);
    EXPECT_EQ(w->state.strokeEndY, 80);
    EXPECT_EQ(blackInPadColumn(60), 2); // the pen was prepared at show: 2 pixels

    for (const std::function<void()> &clear : std::vector<std::function<void()>>{
             [this] { QTest::mouseClick(control<QPushButton>(*w, "cmdClear"), Qt::LeftButton); }, [this] { control<QAction>(*w, "cmdClear1")->trigger(); },
             [this] { control<QAction>(*w, "cmdClear2")->trigger(); }}) {
        stroke(Qt::LeftButton, {200, 50}, {260, 50});
        clear();
        EXPECT_EQ(w->state.drawnCode, "");
        EXPECT_EQ(blackInPadColumn(60) + blackInPadColumn(150) + blackInPadColumn(230), 0);
    }
}

TEST_F(MainWindow, ARightStrokeOnThePadCountsAndThenOpensTheContextMenu)
{
    w->applyLayout(Layout::CompoundWriting);
    stroke(Qt::RightButton, {100, 10}, {100, 60});
    EXPECT_EQ(w->state.drawnCode, "02");
    EXPECT_TRUE(control<QMenu>(*w, "PopupMenu1")->isVisible());
    control<QMenu>(*w, "PopupMenu1")->close();

    // A right click elsewhere in the window opens it too; on the menu bar it does not.
    QContextMenuEvent onLabel(QContextMenuEvent::Mouse, QPoint(5, 5), control<QLabel>(*w, "lblQuestion")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(control<QLabel>(*w, "lblQuestion"), &onLabel);
    EXPECT_TRUE(control<QMenu>(*w, "PopupMenu1")->isVisible());
    control<QMenu>(*w, "PopupMenu1")->close();
    QContextMenuEvent onMenuBar(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &onMenuBar);
    EXPECT_FALSE(control<QMenu>(*w, "PopupMenu1")->isVisible());
}

TEST_F(MainWindow, TheDrillFlowsViewWritesTheControls)
{
    DrillView &view = *w;
    view.setKanjiCaption(sjis("<b>漢字</b>"));
    EXPECT_EQ(control<QLabel>(*w, "lblKanji")->text(), QStringLiteral("<b>漢字</b>"));
    view.setQuestionBox(sjis("ある日"));
    EXPECT_EQ(control<QLineEdit>(*w, "txtQuestion")->text(), QStringLiteral("ある日"));
    EXPECT_EQ(control<QLineEdit>(*w, "txtQuestion")->toolTip(), QStringLiteral("ある日"));
    view.setAnswerBox(sjis("①～"));
    EXPECT_EQ(control<ComposingEdit>(*w, "txtKaitou")->text(), QStringLiteral("①～"));

    const struct {
        DrillView::Counter counter;
        QLineEdit *box;
    } counters[] = {{DrillView::Counter::Atari, control<QLineEdit>(*w, "txtAtariNum")},
                    {DrillView::Counter::Hazure, control<QLineEdit>(*w, "txtHazureNum")},
                    {DrillView::Counter::Question, control<QLineEdit>(*w, "txtQuestionNum")},
                    {DrillView::Counter::Time, control<QLineEdit>(*w, "txtTime")}};
    int n = 10;
    for (const auto &row : counters) {
        view.showCounter(row.counter, std::to_string(++n));
        EXPECT_EQ(row.box->text(), QString::number(n));
    }

    view.showMessage(sjis("不正解です"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, MessageKind::Plain);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("不正解です"));
}

TEST_F(MainWindow, EveryResultCommandJudgesWhatIsStillBeingComposedThenFocusesTheAnswerBox)
{
    enum class Given { ButtonClick, MenuItem, PopupItem, EnterKey, TimeLimit };
    const struct {
        const char *name;
        Given given;
    } rows[] = {
        {"button clicked with the mouse", Given::ButtonClick},
        {"main menu", Given::MenuItem},
        {"context menu", Given::PopupItem},
        {"Enter", Given::EnterKey},
        {"time limit", Given::TimeLimit},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        startDrill(Layout::Reading, 2, {"学校=がっこう*1202", "学校=がっこう*1202"});
        control<ComposingEdit>(*w, "txtKaitou")->setFocus();
        control<ComposingEdit>(*w, "txtKaitou")->setText(QStringLiteral("が"));
        QInputMethodEvent composing(QStringLiteral("っこう"), {});
        QApplication::sendEvent(control<ComposingEdit>(*w, "txtKaitou"), &composing);
        ASSERT_EQ(control<ComposingEdit>(*w, "txtKaitou")->text(), QStringLiteral("が"));
        switch (row.given) {
        case Given::ButtonClick: QTest::mouseClick(control<QPushButton>(*w, "cmdResult"), Qt::LeftButton); break;
        case Given::MenuItem: control<QAction>(*w, "cmdResult1")->trigger(); break;
        case Given::PopupItem: control<QAction>(*w, "cmdResult2")->trigger(); break;
        case Given::EnterKey: QTest::keyClick(control<ComposingEdit>(*w, "txtKaitou"), Qt::Key_Return); break;
        case Given::TimeLimit:
            w->state.timeLeft = 0;
            w->flow().timerTick();
            break;
        }
        EXPECT_EQ(w->state.atariCount, 1);
        EXPECT_EQ(w->state.hazureCount, 0);
        EXPECT_TRUE(control<ComposingEdit>(*w, "txtKaitou")->hasFocus());
        EXPECT_EQ(control<ComposingEdit>(*w, "txtKaitou")->text(), QString());
        control<QPushButton>(*w, "cmdStop")->click();
    }
}

TEST_F(MainWindow, ALongQuestionIsShownFromItsFirstCharacter)
{
    startDrill(Layout::IdiomWriting, 1, {"一期一会=いちごいちえ*一生に一度の出会いだと思って、その時を大切にすること。"});
    QLineEdit *box = control<QLineEdit>(*w, "txtQuestion");
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    // The left of the box looks as it does with only the question's first words in it.
    const QRect left(0, 0, box->fontMetrics().horizontalAdvance(QStringLiteral("一生に一")), box->height());
    const QImage shown = box->grab(left).toImage();
    box->setText(QStringLiteral("一生に一度"));
    EXPECT_EQ(shown, box->grab(left).toImage());
}

TEST_F(MainWindow, TheAnswerBoxGivesShiftJisBytes)
{
    const struct {
        const char *name;
        QString typed;
        std::string bytes;
    } rows[] = {
        {"kana_and_kanji", QStringLiteral("かんじ漢字"), sjis("かんじ漢字")},
        {"shift_jis_only_forms", QStringLiteral("①～ｶﾞ"), sjis("①～ｶﾞ")},
        {"empty", QString(), ""},
        // No Shift-JIS form: a NUL, which no line of a word list holds.
        {"hangul", QStringLiteral("한자"), std::string(1, '\0')},
        {"emoji_after_kana", QStringLiteral("かん😀"), std::string(1, '\0')},
    };
    for (const auto &row : rows) {
        control<ComposingEdit>(*w, "txtKaitou")->setText(row.typed);
        EXPECT_EQ(w->answerBox(), row.bytes) << row.name;
    }
}

// The question timer ticks by the program clock, which the test moves: a tick once a
// whole second has passed, never before; switched on again while it runs, it keeps its
// rhythm; a tick that comes late is a single tick and the rhythm stays; at 0 the next
// tick judges the answer as out of time.
TEST_F(MainWindow, TheTimerTicksTheCountdownOnceASecondOfTheProgramClock)
{
    using namespace std::chrono_literals;
    test::HandClock clock;
    startDrill(Layout::Reading, 3, {"漢字=かんじ*1212", "山=やま*0202", "川=かわ*0202"});
    w->state.timeLeft = 3;
    EXPECT_FALSE(w->timerOn());
    w->setTimerOn(true);
    EXPECT_TRUE(w->timerOn());
    const auto after = [&](std::chrono::milliseconds passed) {
        clock.now += passed;
        control<ClockTimer>(*w, "tmrTimer")->check();
        return w->state.timeLeft;
    };
    EXPECT_EQ(after(999ms), 3);
    EXPECT_EQ(after(1ms), 2);
    EXPECT_EQ(control<QLineEdit>(*w, "txtTime")->text(), QStringLiteral("2"));

    EXPECT_EQ(after(300ms), 2);
    w->setTimerOn(true);
    EXPECT_EQ(after(699ms), 2);
    EXPECT_EQ(after(1ms), 1);

    EXPECT_EQ(after(2500ms), 0);
    EXPECT_EQ(control<QLineEdit>(*w, "txtTime")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLineEdit>(*w, "txtHazureNum")->text(), QStringLiteral("0"));
    EXPECT_EQ(after(499ms), 0);
    after(1ms);
    EXPECT_EQ(control<QLineEdit>(*w, "txtHazureNum")->text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLineEdit>(*w, "txtQuestionNum")->text(), QStringLiteral("2"));

    w->state.timeLeft = 3;
    w->setTimerOn(false);
    EXPECT_FALSE(w->timerOn());
    EXPECT_EQ(after(5s), 3);
}

// Left to the steady clock, the timer's own wake-up makes the tick.
TEST_F(MainWindow, TheTimerTicksByItselfOnTheSteadyClock)
{
    startDrill(Layout::Reading, 3, {"漢字=かんじ*1212", "山=やま*0202", "川=かわ*0202"});
    w->state.timeLeft = 2;
    w->setTimerOn(true);
    EXPECT_TRUE(QTest::qWaitFor([this] { return w->state.timeLeft == 1; }, 30000));
    EXPECT_EQ(control<QLineEdit>(*w, "txtTime")->text(), QStringLiteral("1"));
    w->setTimerOn(false);
}

struct RecordingHelp : HelpViewer {
    std::vector<QString> documents;
    RecordingHelp() { setHelpViewer(this); }
    ~RecordingHelp() override { setHelpViewer(nullptr); }
    void open(const QString &path) override { documents.push_back(path); }
};

struct RecordingUrls : UrlOpener {
    std::vector<QString> addresses;
    RecordingUrls() { setUrlOpener(this); }
    ~RecordingUrls() override { setUrlOpener(nullptr); }
    void open(const QString &address) override { addresses.push_back(address); }
};

TEST_F(MainWindow, HelpHomePageAndExit)
{
    RecordingHelp help;
    RecordingUrls urls;
    control<QAction>(*w, "cmdHelp")->trigger();
    ASSERT_EQ(help.documents.size(), 1u);
    EXPECT_EQ(help.documents[0], QString::fromStdString(dir.dir()) + QStringLiteral("Fudemaru.html"));
    control<QAction>(*w, "cmdHomepage")->trigger();
    EXPECT_EQ(urls.addresses, std::vector<QString>{homePageAddress()});

    for (QAction *exit : {control<QAction>(*w, "cmdExit"), control<QAction>(*w, "cmdExit1")}) {
        w->show();
        exit->trigger();
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MainWindow, ThePenIsPreparedBeforeTheSettingsAreRead)
{
    windows.reset();
    dir.write("Setup.ini", "[SETUP]\r\nSeikaiOn=abc\r\n");
    open();
    ASSERT_EQ(boxes.boxes().size(), 1u); // the settings failed
    w->applyLayout(Layout::CompoundWriting);
    stroke(Qt::LeftButton, {20, 20}, {120, 20});
    EXPECT_EQ(blackInPadColumn(60), 2);
}

} // namespace
