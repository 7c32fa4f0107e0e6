#include "app/main_commands.h"

#include "app/TfrmMain.h"
#include "app/main_dialogs.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAdd.h"
#include "dialogs/TfrmAnswer.h"
#include "dialogs/TfrmErrorList.h"
#include "dialogs/TfrmSetup.h"
#include "dialogs/accepted_drawings.h"
#include "dialogs/progress_window.h"
#include "dialogs/addresses.h"
#include "platform_ui/drawing_pad.h"
#include "platform_ui/clock_timer.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/help_viewer.h"
#include "platform_ui/qt_text.h"
#include "platform_ui/url_opener.h"
#include "quiz/drill_files.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace fudemaru {

namespace {

void setCommandEnabled(QPushButton *button, QAction *mainItem, QAction *popupItem, bool enabled)
{
    button->setEnabled(enabled);
    mainItem->setEnabled(enabled);
    popupItem->setEnabled(enabled);
}

} // namespace

MainCommands::MainCommands(TfrmMain &window, MainDialogs &dialogs)
    : window_(window)
    , dialogs_(dialogs)
{
    const struct {
        QPushButton *button;
        QAction *mainItem;
        QAction *popupItem;
        void (MainCommands::*handler)();
    } commands[] = {
        {window.cmdStart, window.cmdStart1, window.cmdStart2, &MainCommands::cmdStartClick},
        {window.cmdResult, window.cmdResult1, window.cmdResult2, &MainCommands::cmdResultClick},
        {window.cmdClear, window.cmdClear1, window.cmdClear2, &MainCommands::cmdClearClick},
        {window.cmdStop, window.cmdStop1, window.cmdStop2, &MainCommands::cmdStopClick},
        {nullptr, window.cmdErrorShow, window.cmdShowError1, &MainCommands::cmdErrorShowClick},
        {nullptr, window.cmdAdd, window.cmdAdd1, &MainCommands::cmdAddClick},
        {nullptr, window.cmdSetup, window.cmdSetup1, &MainCommands::cmdSetupClick},
        {nullptr, window.cmdAccepted, nullptr, &MainCommands::cmdAcceptedClick},
        {nullptr, window.cmdProgress, nullptr, &MainCommands::cmdProgressClick},
        {nullptr, window.cmdTolerant, nullptr, &MainCommands::cmdTolerantClick},
        {nullptr, window.cmdExit, window.cmdExit1, &MainCommands::cmdExitClick},
        {nullptr, window.cmdHelp, nullptr, &MainCommands::cmdHelpClick},
        {nullptr, window.cmdAbout, nullptr, &MainCommands::cmdAboutClick},
        {nullptr, window.cmdHomepage, nullptr, &MainCommands::cmdHomepageClick},
    };
    for (const auto &command : commands) {
        const auto slot = guardedSlot(this, command.handler);
        if (command.button)
            QObject::connect(command.button, &QPushButton::clicked, &window, slot);
        QObject::connect(command.mainItem, &QAction::triggered, &window, slot);
        if (command.popupItem)
            QObject::connect(command.popupItem, &QAction::triggered, &window, slot);
    }
    window.tmrTimer->onTick(guardedSlot(this, &MainCommands::tmrTimerTimer));
    QObject::connect(window.imgKaitou, &DrawingPad::released, &window,
                     [this](Qt::MouseButton button, QPoint globalPosition) {
                         runGuarded([&] { imgKaitouMouseUp(button, globalPosition); });
                     });
}

void MainCommands::enterCommandState(DrillView::CommandState commandState)
{
    TfrmMain &w = window_;
    const bool running = commandState == DrillView::CommandState::Running;
    setCommandEnabled(w.cmdStart, w.cmdStart1, w.cmdStart2, !running);
    setCommandEnabled(w.cmdResult, w.cmdResult1, w.cmdResult2, running);
    setCommandEnabled(w.cmdStop, w.cmdStop1, w.cmdStop2, running);
    if (!running) {
        setCommandEnabled(w.cmdClear, w.cmdClear1, w.cmdClear2, false);
        return;
    }
    // Clear serves only drills in which compounds are drawn. Writing idioms from their
    // meaning leaves Clear as the Idle state left it.
    if (w.state.writeMode == 1) {
        if (w.state.yojiMode == 0)
            setCommandEnabled(w.cmdClear, w.cmdClear1, w.cmdClear2, true);
    } else {
        setCommandEnabled(w.cmdClear, w.cmdClear1, w.cmdClear2, false);
    }
}

void MainCommands::cmdStartClick()
{
    dialogs_.frmAnswer().showModalAt(window_, 40, 59);
}

void MainCommands::cmdResultClick()
{
    window_.flow().resultCommand();
}

void MainCommands::cmdClearClick()
{
    window_.imgKaitou->clear();
}

void MainCommands::cmdStopClick()
{
    window_.flow().stopCommand();
}

void MainCommands::cmdErrorShowClick()
{
    dialogs_.frmErrorList().showModalAt(window_, 40, 9);
}

void MainCommands::cmdAddClick()
{
    dialogs_.frmAdd().showModalAt(window_, 20, 28);
}

void MainCommands::cmdSetupClick()
{
    dialogs_.frmSetup().showModalAt(window_, 40, 51);
}

void MainCommands::cmdAcceptedClick()
{
    dialogs_.frmAcceptedDrawings().showModalAt(window_, 40, 9);
}

void MainCommands::cmdProgressClick()
{
    // Made afresh at every opening: it shows the history as it is then.
    ProgressWindow progress(window_.history(), window_.cmdStart->isEnabled());
    progress.showModalAt(window_, 30, 20);
    if (const std::optional<JournalDrill> &drill = progress.chosenDrill())
        dialogs_.frmAnswer().startJournalDrill(*drill);
}

void MainCommands::cmdTolerantClick()
{
    // The item shows the judge in force, which changes only once the choice is written.
    DrillState &state = window_.state;
    const std::int32_t wanted = state.tolerantJudge == 1 ? 0 : 1;
    window_.cmdTolerant->setChecked(state.tolerantJudge == 1);
    storeTolerantJudge(settingsFile(state), state, wanted);
    window_.cmdTolerant->setChecked(state.tolerantJudge == 1);
}

void MainCommands::cmdExitClick()
{
    window_.close();
}

void MainCommands::cmdHelpClick()
{
    helpViewer().open(fromCp932(window_.state.appDir + "Fudemaru.html"));
}

void MainCommands::cmdAboutClick()
{
    dialogs_.frmAbout().showModalAt(window_, 40, 38);
}

void MainCommands::cmdHomepageClick()
{
    urlOpener().open(homePageAddress());
}

void MainCommands::imgKaitouMouseUp(Qt::MouseButton button, QPoint globalPosition)
{
    // The pad takes the right button as a stroke; once the stroke is counted the
    // window's context menu opens as after any right click.
    if (button == Qt::RightButton)
        window_.PopupMenu1->popup(globalPosition);
}

void MainCommands::tmrTimerTimer()
{
    window_.flow().timerTick();
}

} // namespace fudemaru
