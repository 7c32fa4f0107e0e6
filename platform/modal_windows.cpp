#include "platform/modal_windows.h"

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

class ModalKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::WindowActivate)
            follow(watched, event->type());
        return QObject::eventFilter(watched, event);
    }

private:
    // Only reports that a window became active or minimised are acted on. Acting on
    // reports of a restore undid, now and then, a minimise the window manager was making.
    static void follow(QObject *watched, QEvent::Type type)
    {
        QWidget *main = mainWindow;
        if (!main || !watched->isWidgetType())
            return;
        auto *window = static_cast<QWidget *>(watched);
        const bool activated = type == QEvent::WindowActivate;
        if (!activated && !window->isMinimized())
            return;
        const QList<QWidget *> modals = openModalWindows();
        if (modals.isEmpty())
            return;
        if (window == main) {
            if (activated) {
                bringBack(modals);
                return;
            }
            for (QWidget *modal : modals)
                if (!modal->isMinimized())
                    modal->showMinimized();
            return;
        }
        if (!activated && modals.contains(window) && !main->isMinimized())
            main->showMinimized();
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
