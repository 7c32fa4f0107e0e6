#pragma once

#include "quiz/drill_view.h"

class QString;

namespace fudemaru {

class DrillFlow;

// What the question-settings dialog asks of the window that runs the drill: each choice
// shows at once in its question font, prompt and layout, and OK starts the drill there.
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

protected:
    ~DrillWindow() = default;
};

} // namespace fudemaru
