#include "platform/message_boxes.h"

#include "platform/modal_windows.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace fudemaru {

namespace {

class ModalMessageBoxes : public MessageBoxes {
public:
    void show(MessageKind kind, const QString &text) override
    {
        QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                        QStringLiteral("Fudemaru"), text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = box.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            box.move(frame.topLeft());
        }
        execModal(box);
    }
};

MessageBoxes *installed = nullptr;

} // namespace

MessageBoxes &messageBoxes()
{
    static ModalMessageBoxes modal;
    return installed ? *installed : modal;
}

void setMessageBoxes(MessageBoxes *sink)
{
    installed = sink;
}

} // namespace fudemaru
