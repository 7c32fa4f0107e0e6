#include "tests/support/running_program.h"

#include "app/TfrmMain.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace fudemaru::test {

RunningProgram::RunningProgram()
    : windows(QString::fromStdString(dir.path().string()))
{
    windows.frmMain().show();
    QApplication::processEvents();
}

void whileModal(const std::function<void()> &open, const std::function<void()> &act, int watchdogMilliseconds)
{
    QTimer acting;
    acting.setSingleShot(true);
    QObject::connect(&acting, &QTimer::timeout, act);
    acting.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        while (QWidget *dialog = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal dialog was left open: " << dialog->windowTitle().toStdString();
            dialog->close();
            if (dialog->isVisible())
                dialog->hide();
        }
    });
    watchdog.start(watchdogMilliseconds);
    open();
    if (acting.isActive()) {
        acting.stop();
        ADD_FAILURE() << "no modal dialog was open to act on";
    }
}

} // namespace fudemaru::test
