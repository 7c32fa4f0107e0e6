#pragma once

#include <cstdint>
#include <string>

namespace fudemaru {

// What the drill operations need of the main window: its displays, pad, timer and
// command states, and the boxes and dialogs a Result command opens. Texts are Shift-JIS
// (CP932) bytes. The main window implements it; tests use a recording fake.
class DrillView {
public:
    virtual ~DrillView() = default;

    // The question in the reading layout (lblKanji's caption).
    virtual void setKanjiCaption(const std::string &text) = 0;
    // The question in the writing layouts: txtQuestion's text and its hint.
    virtual void setQuestionBox(const std::string &text) = 0;
    // txtQuestion's text alone emptied, its hint left as it was: the next question's draw
    // empties the box first, and a draw that fails leaves the hint of the question that
    // is still asked.
    virtual void emptyQuestionText() = 0;
    // The answer box txtKaitou.
    virtual void setAnswerBox(const std::string &text) = 0;
    // The typed answer as bytes. A typed character with no Shift-JIS form comes out as
    // bytes that no stored answer contains, so such an answer is simply wrong.
    virtual std::string answerBox() const = 0;
    // Commits what an input method is still composing in the answer box, so that the box
    // holds what the learner sees there.
    virtual void commitComposition() = 0;
    // Gives the keyboard focus to the answer box.
    virtual void focusAnswerBox() = 0;

    enum class Counter { Atari, Hazure, Question, Time };
    // Shows a counter box's text (decimal text, or "0").
    virtual void showCounter(Counter counter, const std::string &text) = 0;

    // Paints the main pad white with its clear rectangle and sets its pen back to black.
    // (The caller empties drawnCode.)
    virtual void whitenPad() = 0;

    virtual void setTimerOn(bool on) = 0;
    virtual bool timerOn() const = 0;

    enum class CommandState { Idle, Running };
    // Sets Start, Result, Clear and Stop in the buttons and both menus together; Running
    // uses the drill state's writeMode and yojiMode for Clear.
    virtual void enterCommandState(CommandState state) = 0;

    // A plain message box; returns when it is closed.
    virtual void showMessage(const std::string &text) = 0;
    // Starts playing a WAV file; returns at once.
    virtual void playSound(const std::string &path) = 0;
    // The self-grading dialog, modal; returns when it is closed, with whether the learner
    // accepted the drawing there (正解にする).
    virtual bool showSelfGrading() = 0;
    // The drill summary dialog, modal; returns when it is closed.
    virtual void showSummary() = 0;
    // Disables the two replay boxes of the question-settings dialog.
    virtual void disableReplayBoxes() = 0;
};

} // namespace fudemaru
