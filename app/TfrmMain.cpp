#include "app/TfrmMain.h"

#include "app/fonts.h"
#include "data/settings.h"
#include "platform/event_guard.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>

#include <cstdlib>
#include <ctime>

namespace fudemaru {

TfrmMain::TfrmMain(QString programDir)
    : programDir_(std::move(programDir))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Fudemaru"));
    setFont(windowFont());
    auto *client = new QWidget(this);
    client->setFixedSize(313, 253);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(178, 105);
    FormCreate();
}

void TfrmMain::FormCreate()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void TfrmMain::FormShow()
{
    QString dir = programDir_;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    state.appDir = toCp932(dir);
    loadSettings(settingsFile(state), state);
    state.setStartValues();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Runs once per run: restoring a minimised window does not read the settings again.
    if (shown_)
        return;
    shown_ = true;
    runGuarded([this] { FormShow(); });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    QApplication::quit();
}

} // namespace fudemaru
