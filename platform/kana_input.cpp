#include "platform/kana_input.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace fudemaru {

namespace {

void turnOnInputMethod()
{
    QDBusMessage activate = QDBusMessage::createMethodCall(
        QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("/controller"),
        QStringLiteral("org.fcitx.Fcitx.Controller1"), QStringLiteral("Activate"));
    activate.setAutoStartService(false);
    QDBusConnection::sessionBus().send(activate);
}

class FocusWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // After the toolkit has told the input method which field has the focus.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(50, this, &turnOnInputMethod);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void askForKanaInput(QWidget *edit)
{
    edit->installEventFilter(new FocusWatcher(edit));
}

void askForKanaInputNow(QWidget *edit)
{
    // After the toolkit has told the input method about a focus just given.
    QTimer::singleShot(50, edit, [edit] {
        if (edit->hasFocus())
            turnOnInputMethod();
    });
}

} // namespace fudemaru
