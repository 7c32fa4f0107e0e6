#pragma once

#include "app/main_menus.h"
#include "dialogs/drill_window.h"
#include "platform_ui/composing_edit.h"
#include "quiz/drill_flow.h"
#include "quiz/drill_history.h"
#include "quiz/drill_state.h"
#include "quiz/drill_view.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fudemaru {

class ClockTimer;
class DrawingPad;
class MainCommands;
class MainDialogs;

// The main window: shows the question, takes the answer (typed, or drawn on the pad) and
// carries every command (its menus: MainMenus; their handlers: MainCommands). It owns the
// drill state and is the drill flow's view of it.
class TfrmMain : public QWidget, public DrillView, public DrillWindow, private MainMenus {
public:
    // programDir: the folder of the executable; every file of the program lies there.
    // dialogs: what the window's commands open.
    TfrmMain(QString programDir, MainDialogs &dialogs);
    ~TfrmMain() override;

    DrillState state;

    // The menu bar and the client area below it.
    QMenuBar *menuBar() const { return MainMenu1; }
    QWidget *centralWidget() const { return client_; }

    // The question-settings dialog's view.
    DrillFlow &flow() override;
    void applyLayout(Layout layout) override;
    void setPrompt(const QString &caption) override;
    void setQuestionFontPointSize(int points) override;
    // The self-grading dialog's view.
    void turnOnTolerantJudge() override;
    QuestionPool questionPool(const DrillOptions &options) override;

    // The learner's history, made when first asked for (its file is opened only when a
    // drill first needs it), and from then on told of every answer.
    DrillHistory &history();
    // The clocks the history reads (the system's unless set before it is first made).
    void setHistoryClock(DrillClock clock) { historyClock_ = std::move(clock); }

    // The drill flow's view.
    void setKanjiCaption(const std::string &text) override;
    void setQuestionBox(const std::string &text) override;
    void emptyQuestionText() override;
    void setAnswerBox(const std::string &text) override;
    std::string answerBox() const override;
    void commitComposition() override;
    void focusAnswerBox() override;
    void showCounter(Counter counter, const std::string &text) override;
    void whitenPad() override;
    void setTimerOn(bool on) override;
    bool timerOn() const override;
    void enterCommandState(CommandState commandState) override;
    void showMessage(const std::string &text) override;
    void playSound(const std::string &path) override;
    bool showSelfGrading() override;
    void showSummary() override;
    void disableReplayBoxes() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The window's own command handler works its controls and menus.
    friend class MainCommands;

    // The controls, named as in the window's layout; each also has its name as its object
    // name.
    QLabel *lblQuestion;
    QLineEdit *txtQuestion;
    QLabel *lblKanji;
    QLabel *lblKaitou;
    DrawingPad *imgKaitou;
    QLabel *lblAnswer;
    ComposingEdit *txtKaitou;
    QLabel *lblAtariNum;
    QLabel *lblHazureNum;
    QLabel *lblQuestionNum;
    QLabel *lblTime;
    QLineEdit *txtAtariNum;
    QLineEdit *txtHazureNum;
    QLineEdit *txtQuestionNum;
    QLineEdit *txtTime;
    QPushButton *cmdStart;
    QPushButton *cmdResult; // the window's default button: Enter gives Result
    QPushButton *cmdClear;
    QPushButton *cmdStop;

    // The question timer: one tick a second of the program clock while a time limit counts
    // down.
    ClockTimer *tmrTimer;

    void createControls(QWidget *client);
    // The question box, hidden in the reading layout the window starts in, is given its
    // face (Mincho, 19 points, bold) when it is first shown or sized: given at the start,
    // it would load that font for nothing.
    void giveQuestionBoxItsFace();

    void FormCreate();
    void FormShow();

    QWidget *client_;
    QString programDir_;
    MainDialogs &dialogs_;
    bool shown_ = false;
    bool questionBoxHasItsFace_ = false;
    DrillFlow flow_;
    std::unique_ptr<DrillHistory> history_;
    DrillClock historyClock_ = systemClock();
    std::unique_ptr<MainCommands> commands_;
};

} // namespace fudemaru
