#include "app/program.h"

#include "app/TfrmMain.h"
#include "app/program_folder.h"
#include "app/window_set.h"
#include "dialogs/program_icon.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"
#include "platform/library_error.h"
#include "platform_ui/message_boxes.h"
#include "platform_ui/sound_canberra.h"
#include "platform_ui/toolkit_style.h"
#include "platform_ui/url_opener.h"
#include "platform_ui/window_waits.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace fudemaru {

namespace {

int startAndRun(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("Fudemaru"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setStyle(new ToolkitStyle);
    QApplication::setWindowIcon(programIcon());
    QApplication::setDesktopFileName(QStringLiteral("org.fudemaru.Fudemaru"));
    bindJapaneseFaces();
    keepWindowsRunningDuringFileWaits();

    // The toolkit's own dialogs (the file chooser, standard buttons) speak Japanese too.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);

    CanberraSoundPlayer player;
    setSoundPlayer(&player);
    try {
        const QString folder = programFolder(QApplication::arguments().value(0), QApplication::applicationFilePath());
        setTargetFolder(folder);
        WindowSet windows(folder);
        windows.frmMain().show();
        if (const QString message = unusableFolderMessage(folder); !message.isEmpty())
            showMessage(message);
        application.exec();
    } catch (const LibraryError &error) {
        showException(error);
    }
    return 0;
}

} // namespace

int runProgram(QApplication &application)
{
    // Said while the toolkit is up, so that a box can say it.
    return runStartGuarded([&] { return startAndRun(application); });
}

} // namespace fudemaru
