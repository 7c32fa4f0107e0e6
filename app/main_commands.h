#pragma once

#include "quiz/drill_view.h"

#include <Qt>

class QPoint;

namespace fudemaru {

class MainDialogs;
class TfrmMain;

// The main window's commands: each button, menu item and context-menu item bound to its
// handler, and which commands a drill's state leaves enabled.
class MainCommands {
public:
    // Binds the window's commands, its question timer and its pad's release; the
    // commands open the given dialogs.
    MainCommands(TfrmMain &window, MainDialogs &dialogs);

    // Start only while Idle; Result and Stop only while Running; Clear only while a
    // compound is drawn.
    void enterCommandState(DrillView::CommandState commandState);

private:
    void cmdStartClick();
    void cmdResultClick();
    void cmdClearClick();
    void cmdStopClick();
    void cmdErrorShowClick();
    void cmdAddClick();
    void cmdSetupClick();
    void cmdAcceptedClick();
    void cmdProgressClick();
    void cmdTolerantClick();
    void cmdExitClick();
    void cmdHelpClick();
    void cmdAboutClick();
    void cmdHomepageClick();
    void imgKaitouMouseUp(Qt::MouseButton button, QPoint globalPosition);
    void tmrTimerTimer();

    TfrmMain &window_;
    MainDialogs &dialogs_;
};

} // namespace fudemaru
