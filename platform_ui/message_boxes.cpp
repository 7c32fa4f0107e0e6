#include "platform_ui/message_boxes.h"

#include "platform/service_seam.h"

#include "platform_ui/modal_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace fudemaru {

namespace {

// The frame the window manager gives the program's windows, as read from one already on
// screen: a box still to be shown has none yet. No frame where no window has one
// (offscreen, say).
QMargins frameOfShownWindows(const QWidget &box)
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window == &box || !window->isVisible() || window->isMinimized())
            continue;
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        if (frame != client)
            return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom()};
    }
    return {};
}

// Shows the box modally with its frame in the middle of the screen, its text plain.
void execCentred(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    box.adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = QRect(QPoint(), box.size()).marginsAdded(frameOfShownWindows(box));
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
    execModal(box);
}

class ModalMessageBoxes : public MessageBoxes {
public:
    void show(MessageKind kind, const QString &text) override
    {
        QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                        QStringLiteral("Fudemaru"), text, QMessageBox::Ok);
        execCentred(box);
    }

    bool ask(const QString &text, const QString &proceed, const QString &back) override
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Fudemaru"), text);
        const QPushButton *proceedButton = box.addButton(proceed, QMessageBox::AcceptRole);
        QPushButton *backButton = box.addButton(back, QMessageBox::RejectRole);
        box.setDefaultButton(backButton);
        box.setEscapeButton(backButton);
        execCentred(box);
        return box.clickedButton() == proceedButton;
    }
};

ServiceSeam<MessageBoxes, ModalMessageBoxes> seam;

} // namespace

MessageBoxes &messageBoxes()
{
    return seam.current();
}

void setMessageBoxes(MessageBoxes *sink)
{
    seam.install(sink);
}

} // namespace fudemaru
