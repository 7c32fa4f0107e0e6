#pragma once

#include <QLineEdit>

namespace fudemaru {

// A line edit whose pending input-method composition (the underlined text an input
// method shows before it commits) can be committed on demand, so that its text is what
// the user sees in it.
class ComposingEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Commits the composition into the text: through the input method while the box has
    // the focus, so that the input method forgets it as well, and otherwise directly.
    void commitComposition();

    // Has the input method open its candidate list beside the edit's window, at the
    // height of the text, instead of below the edit, where it would cover the window's
    // controls: the edit reports its text cursor at the window's right edge.
    void openCandidatesBesideWindow();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    QString composition_;
    bool candidatesBeside_ = false;
};

} // namespace fudemaru
