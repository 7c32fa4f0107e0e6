#pragma once

#include <QApplication>
#include <QInputMethodEvent>

namespace fudemaru::test {

// Types text as an input method commits it; QTest::keyClicks types ASCII only.
inline void commitText(QWidget *widget, const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(widget, &commit);
}

} // namespace fudemaru::test
