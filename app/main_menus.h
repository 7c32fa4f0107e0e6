#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace fudemaru {

// The main window's menu bar (MainMenu1) and context menu with their items, named as in
// the window's layout; each also has its name as its object name. Each command of the Learning menu is also a button and an item
// of the context menu.
struct MainMenus {
    // Makes the window's menu bar, which its layout places, and its context menu.
    void createMenus(QWidget &window);

    QMenuBar *MainMenu1;

    QMenu *F1;
    QAction *cmdAdd;
    QAction *cmdExit;
    QMenu *L1;
    QAction *cmdStart1;
    QAction *cmdResult1;
    QAction *cmdClear1;
    QAction *cmdStop1;
    QAction *cmdProgress; // the progress window 学習の記録
    QMenu *S1;
    QAction *cmdErrorShow;
    QAction *cmdSetup;
    QAction *cmdAccepted; // the list of accepted drawings
    QAction *cmdTolerant; // checked while drawings are judged by the tolerant rule
    QMenu *H1;
    QAction *cmdHelp;
    QAction *cmdAbout;
    QAction *cmdHomepage;

    QMenu *PopupMenu1;
    QAction *cmdStart2;
    QAction *cmdResult2;
    QAction *cmdClear2;
    QAction *cmdStop2;
    QAction *cmdShowError1;
    QAction *cmdAdd1;
    QAction *cmdSetup1;
    QAction *cmdExit1;
};

} // namespace fudemaru
