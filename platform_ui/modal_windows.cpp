#include "platform_ui/modal_windows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace fudemaru {

namespace {

QPointer<QWidget> mainWindow;

// The modal windows on screen or minimised, the topmost (the one that takes input) last.
QList<QWidget *> openModalWindows()
{
    QList<QWidget *> open;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal() && window != QApplication::activeModalWidget())
            open.append(window);
    if (QWidget *top = QApplication::activeModalWidget())
        open.append(top);
    return open;
}

void bringBack(const QList<QWidget *> &modals)
{
    for (QWidget *modal : modals) {
        if (modal->isMinimized())
            modal->showNormal();
        modal->raise();
    }
    modals.last()->activateWindow();
}

// While a modal window is open, the main window takes no input: when it is activated all
// the same (some window managers activate what the learner clicks), the modal windows
// come back and the topmost takes the keyboard.
class ModalKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched == mainWindow) {
            const QList<QWidget *> modals = openModalWindows();
            if (!modals.isEmpty())
                bringBack(modals);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepModalWindowsWith(QWidget *window)
{
    static ModalKeeper *keeper = nullptr;
    if (!keeper) {
        keeper = new ModalKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    mainWindow = window;
}

int execModal(QDialog &dialog)
{
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner || owner == &dialog)
        owner = mainWindow;
    QPointer<QWidget> blocked = owner;
    if (owner && owner->windowHandle()) {
        dialog.createWinId();
        dialog.windowHandle()->setTransientParent(owner->windowHandle());
    }
    const int result = dialog.exec();
    if (blocked && blocked->isVisible() && !blocked->isMinimized())
        blocked->activateWindow();
    return result;
}

} // namespace fudemaru
