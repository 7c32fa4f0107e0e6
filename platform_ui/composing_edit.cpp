#include "platform_ui/composing_edit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

namespace fudemaru {

void ComposingEdit::inputMethodEvent(QInputMethodEvent *event)
{
    composition_ = event->preeditString();
    QLineEdit::inputMethodEvent(event);
}

void ComposingEdit::openCandidatesBesideWindow()
{
    candidatesBeside_ = true;
    QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

QVariant ComposingEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QVariant answer = QLineEdit::inputMethodQuery(query);
    if (query != Qt::ImCursorRectangle || !candidatesBeside_)
        return answer;
    QRect cursor = answer.toRect();
    cursor.moveLeft(mapFrom(window(), QPoint(window()->width(), 0)).x());
    return cursor;
}

void ComposingEdit::commitComposition()
{
    if (composition_.isEmpty())
        return;
    if (hasFocus()) {
        QGuiApplication::inputMethod()->commit();
        // Some input methods (fcitx5) leave commit() to the toolkit, which does nothing:
        // reset() has them commit the composition and forget it, so that the next key
        // does not bring it back.
        if (!composition_.isEmpty())
            QGuiApplication::inputMethod()->reset();
    }
    // No input method took it (none is running, or the box is not its focus).
    if (composition_.isEmpty())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(composition_);
    QCoreApplication::sendEvent(this, &commit);
}

} // namespace fudemaru
