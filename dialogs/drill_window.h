#pragma once

#include "quiz/drill_options.h"
#include "quiz/drill_view.h"
#include "quiz/question_pool.h"

class QString;

namespace fudemaru {

class DrillFlow;

// What the dialogs ask of the window that runs the drill. The question-settings dialog:
// each choice shows at once in its question font, prompt and layout, and OK starts the
// drill there. The self-grading dialog: the tolerant judge switched on.
class DrillWindow {
public:
    // Which question controls are shown: the question as a large label with a typed
    // answer, or the question in a box with the pad or with a typed answer.
    enum class Layout { Reading, CompoundWriting, IdiomWriting };

    virtual void setQuestionFontPointSize(int points) = 0;
    // The prompt above the question.
    virtual void setPrompt(const QString &caption) = 0;
    virtual void applyLayout(Layout layout) = 0;
    // The drill operations over the window's state and controls.
    virtual DrillFlow &flow() = 0;
    virtual void enterCommandState(DrillView::CommandState commandState) = 0;
    // Turns the tolerant judge on as the 設定 menu's item does: Setup.ini written first,
    // then the judge and the item's check; a failure shows the error box and changes
    // nothing. Nothing happens when it is on already.
    virtual void turnOnTolerantJudge() = 0;
    // The words of the drill state's list that a drill with the options may ask, from the
    // learner's history (opened when first asked) and the kanji's school grades.
    virtual QuestionPool questionPool(const DrillOptions &options) = 0;

protected:
    ~DrillWindow() = default;
};

} // namespace fudemaru
