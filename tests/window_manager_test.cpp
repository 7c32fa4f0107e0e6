// The program's windows under a real window manager (openbox, on Xvfb), which offers
// minimise on every window: minimised on its own or with the main window, a dialog or
// message box comes back, on top and taking the keyboard, when the main window is
// activated as a taskbar activates it, and at the place the program put it; the main
// window's frame stands where its layout puts it, and a message box's frame in the middle
// of the screen; the question-settings dialog stays
// open when the window manager asks it to close. Run by window_manager_test.sh, which
// starts the X server and the window manager.
#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAdd.h"
#include "dialogs/TfrmAllEnd.h"
#include "dialogs/TfrmAnswer.h"
#include "dialogs/TfrmErrorList.h"
#include "dialogs/TfrmResult.h"
#include "dialogs/TfrmSetup.h"
#include "platform_ui/message_boxes.h"
#include "tests/support/running_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/x_desktop.h"
#include "tests/support/controls.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace fudemaru;
using test::control;
using test::waitFor;
using test::xdotool;

namespace {

struct ModalWindow {
    const char *name;
    std::function<void(WindowSet &)> open; // shows the window modally through the program's own path
    QPoint offset;              // left, top from the main window's corner; none: centred on the screen
    bool placedByOffset = true;
};

QString windowId(QWidget *window) { return QString::number(window->winId()); }

// Asks the window manager to minimise the window, as its title bar or a taskbar does.
// openbox now and then drops a request that comes right after a window was mapped; it
// is asked again then.
bool minimise(QWidget *window)
{
    for (int request = 0; request < 3; ++request) {
        xdotool({QStringLiteral("windowminimize"), windowId(window)});
        if (waitFor([window] { return window->isMinimized(); }, 5000))
            return true;
    }
    return false;
}

// Whether the window manager has given the window the focus by its own account: the
// window it names active on the root window, which its keys, such as its close key, act
// on. The toolkit may count the window active a moment before that.
bool activeForTheWindowManager(QWidget *window)
{
    QProcess query;
    query.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    return query.waitForFinished(30000) && query.readAllStandardOutput().trimmed() == windowId(window).toUtf8();
}

// Where the learner is stuck: the main window is on screen and takes no input, and the
// window that does is nowhere to be seen.
bool stuck(WindowSet &windows, QWidget *modal)
{
    return windows.frmMain().isVisible() && !windows.frmMain().isMinimized() && modal->isMinimized();
}

class ModalWindows : public testing::TestWithParam<ModalWindow> {
protected:
    test::TempDir dir;
    std::unique_ptr<WindowSet> windows;

    void SetUp() override
    {
        windows = std::make_unique<WindowSet>(QString::fromStdString(dir.path().string()));
        windows->frmMain().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows->frmMain()));
        // The window manager has taken the main window in: it gave it the focus.
        ASSERT_TRUE(waitFor([&] { return windows->frmMain().isActiveWindow(); }));
    }

    // Opens the window of the row, runs act on it while it is open, and closes it.
    void whileOpen(const std::function<void(QWidget *modal)> &act)
    {
        test::whileModal([this] { GetParam().open(*windows); }, [act] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(modal));
            ASSERT_TRUE(waitFor([modal] { return modal->isActiveWindow(); })) << "the window did not take the focus";
            act(modal);
            modal->close();
        }, 60000);
    }

    // The window is back where the program placed it, on top, taking the keyboard.
    void expectBack(QWidget *modal, QPoint placedAt)
    {
        EXPECT_TRUE(waitFor([this, modal] { return !modal->isMinimized() && !windows->frmMain().isMinimized(); }))
            << "minimised: the window " << modal->isMinimized() << ", the main window " << windows->frmMain().isMinimized();
        EXPECT_TRUE(waitFor([modal] { return modal->isActiveWindow(); })) << "the window does not take the keyboard";
        EXPECT_EQ(modal->frameGeometry().topLeft(), placedAt);
        if (GetParam().placedByOffset) {
            EXPECT_EQ(placedAt, windows->frmMain().frameGeometry().topLeft() + GetParam().offset);
        }
    }

    // Activates the main window as a taskbar or a click on it does.
    void activateMain() { xdotool({QStringLiteral("windowactivate"), windowId(&windows->frmMain())}); }
};

TEST_P(ModalWindows, MinimisedOnItsOwnItComesBackWithTheMainWindow)
{
    whileOpen([this](QWidget *modal) {
        const QPoint placedAt = modal->frameGeometry().topLeft();
        ASSERT_TRUE(minimise(modal));
        // Whatever the window manager makes of it, the main window does not stay behind
        // alone.
        EXPECT_TRUE(waitFor([this, modal] { return !stuck(*windows, modal); })) << "the main window is left on screen without its dialog";

        activateMain();
        expectBack(modal, placedAt);
    });
}

TEST_P(ModalWindows, MinimisingTheMainWindowTakesItAlongAndRestoringBringsItBack)
{
    whileOpen([this](QWidget *modal) {
        const QPoint placedAt = modal->frameGeometry().topLeft();
        ASSERT_TRUE(minimise(&windows->frmMain()));
        EXPECT_TRUE(waitFor([this, modal] { return windows->frmMain().isMinimized() && modal->isMinimized(); }))
            << "minimised: the main window " << windows->frmMain().isMinimized() << ", the window " << modal->isMinimized();

        activateMain();
        expectBack(modal, placedAt);
    });
}

INSTANTIATE_TEST_SUITE_P(
    EveryOne, ModalWindows,
    testing::Values(
        ModalWindow{"question_settings", [](WindowSet &s) { control<QPushButton>(s.frmMain(), "cmdStart")->click(); }, {59, 40}},
        ModalWindow{"basic_settings", [](WindowSet &s) { control<QAction>(s.frmMain(), "cmdSetup")->trigger(); }, {51, 40}},
        ModalWindow{"add_entry", [](WindowSet &s) { control<QAction>(s.frmMain(), "cmdAdd")->trigger(); }, {28, 20}},
        ModalWindow{"self_grading", [](WindowSet &s) { s.frmMain().showSelfGrading(); }, {51, 40}},
        ModalWindow{"summary", [](WindowSet &s) { s.frmMain().showSummary(); }, {44, 40}},
        ModalWindow{"mistakes", [](WindowSet &s) { control<QAction>(s.frmMain(), "cmdErrorShow")->trigger(); }, {9, 40}},
        ModalWindow{"about", [](WindowSet &s) { control<QAction>(s.frmMain(), "cmdAbout")->trigger(); }, {38, 40}},
        ModalWindow{"message_box", [](WindowSet &) { showMessage(QStringLiteral("出題数が指定されていません")); }, {}, false}),
    [](const testing::TestParamInfo<ModalWindow> &info) { return std::string(info.param.name); });

// A message box over a dialog, and the mistakes list over the summary: minimised, the
// whole stack comes back, the topmost window on top.
TEST(StackedModalWindows, TheWholeStackComesBackWithTheTopmostOnTop)
{
    test::TempDir dir;
    WindowSet windows(QString::fromStdString(dir.path().string()));
    windows.frmMain().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.frmMain()));
    test::whileModal([&] { control<QPushButton>(windows.frmMain(), "cmdStart")->click(); }, [&] {
        ASSERT_TRUE(waitFor([&] { return windows.frmAnswer().isActiveWindow(); }));
        test::whileModal([] { showMessage(QStringLiteral("問題集が指定されていません")); }, [&] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, &windows.frmAnswer());
            ASSERT_TRUE(waitFor([box] { return box->isActiveWindow(); }));
            ASSERT_TRUE(minimise(box));
            EXPECT_TRUE(waitFor([&] { return !stuck(windows, box) && !stuck(windows, &windows.frmAnswer()); }));

            xdotool({QStringLiteral("windowactivate"), windowId(&windows.frmMain())});
            EXPECT_TRUE(waitFor([&] {
                return !box->isMinimized() && !windows.frmAnswer().isMinimized() && !windows.frmMain().isMinimized();
            }));
            EXPECT_TRUE(waitFor([box] { return box->isActiveWindow(); }));
            box->close();
        }, 30000);
        EXPECT_TRUE(waitFor([&] { return windows.frmAnswer().isActiveWindow(); }))
            << "the dialog did not take the keyboard back after the message box";
        windows.frmAnswer().close();
    }, 60000);
}

// The layout places the main window by its outer corner, the frame's, as it places the
// dialogs.
TEST(MainWindowPlace, ItsFrameStandsAtTheCornerOfTheLayout)
{
    test::TempDir dir;
    WindowSet windows(QString::fromStdString(dir.path().string()));
    windows.frmMain().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.frmMain()));
    ASSERT_TRUE(waitFor([&] { return windows.frmMain().isActiveWindow() && windows.frmMain().frameGeometry() != windows.frmMain().geometry(); }))
        << "the window manager gave the main window no frame";
    const QPoint corner = windows.frmMain().frameGeometry().topLeft();
    EXPECT_EQ(corner, QPoint(178, 105)) << "the frame's corner is at " << corner.x() << ", " << corner.y();
}

namespace {

// Counts the close requests a window receives, before the window handles them.
class CloseRequests : public QObject {
public:
    int received = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++received;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The question-settings dialog has no close box: a close the window manager asks for
// all the same (its own close box, Alt+F4) leaves it open, as Esc does. OK and Cancel
// still close it.
TEST(QuestionSettingsClose, TheWindowManagersCloseRequestIsRefused)
{
    test::TempDir dir;
    WindowSet windows(QString::fromStdString(dir.path().string()));
    windows.frmMain().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.frmMain()));
    CloseRequests requests;
    windows.frmAnswer().installEventFilter(&requests);
    bool closedByCancel = false;
    test::whileModal([&] { control<QPushButton>(windows.frmMain(), "cmdStart")->click(); }, [&] {
        ASSERT_TRUE(waitFor([&] {
            return windows.frmAnswer().isActiveWindow() && activeForTheWindowManager(&windows.frmAnswer());
        })) << "the dialog did not get the focus";
        // openbox's key for Close, on the window that has the focus.
        xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
        ASSERT_TRUE(waitFor([&] { return requests.received == 1; })) << "the window manager sent no close request";
        EXPECT_TRUE(windows.frmAnswer().isVisible()) << "the close request closed the dialog";
        windows.frmAnswer().cmdCancel->click();
        closedByCancel = !windows.frmAnswer().isVisible();
    }, 60000);
    EXPECT_TRUE(closedByCancel);
}

// A message box stands in the middle of the screen by its frame, whatever the size its
// text gives it.
TEST(MessageBoxPlace, ItsFrameIsCentredOnTheScreen)
{
    test::TempDir dir;
    WindowSet windows(QString::fromStdString(dir.path().string()));
    windows.frmMain().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.frmMain()));
    const struct {
        const char *name;
        QString text;
    } rows[] = {
        {"short", QStringLiteral("出題数が指定されていません")},
        {"long, of three lines", QStringLiteral("この辞書ファイルは 12 行目より後が壊れています（NUL バイトがあります）。\n"
                                                "追加しても出題されないため、追加しませんでした。\n/home/learner/Fudemaru/dictionary/jyukugo.txt")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        test::whileModal([&] { showMessage(row.text); }, [] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(waitFor([box] { return box->isActiveWindow() && box->frameGeometry() != box->geometry(); }))
                << "the window manager gave the box no frame";
            const QPoint offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 1) << "off the centre by " << offCentre.x() << ", " << offCentre.y();
            box->close();
        }, 30000);
    }
}

} // namespace
