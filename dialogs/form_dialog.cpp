#include "dialogs/form_dialog.h"

#include "platform_ui/fonts.h"
#include "platform_ui/modal_windows.h"

#include <QKeyEvent>

namespace fudemaru {

FormDialog::FormDialog(const QString &caption, int clientWidth, int clientHeight, TitleButtons buttons)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons == TitleButtons::CloseOnly)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    setFont(windowFont());
}

void FormDialog::showModalAt(const QWidget &owner, int topOffset, int leftOffset)
{
    beforePlacing();
    const QPoint corner = owner.frameGeometry().topLeft();
    move(corner.x() + leftOffset, corner.y() + topOffset);
    execModal(*this);
}

void FormDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fudemaru
