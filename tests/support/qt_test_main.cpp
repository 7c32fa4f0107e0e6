// Runs the window tests headless: the offscreen platform is chosen before the
// application exists, also when test discovery runs the binary during the build. File
// waits let the windows run, as in the program. The program's modules come from the build.
#include "platform_ui/fonts.h"
#include "platform_ui/program_module.h"
#include "platform_ui/window_waits.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char *argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    fudemaru::bindJapaneseFaces();
    fudemaru::setProgramModuleFolder(QStringLiteral(FUDEMARU_MODULE_DIR));
    fudemaru::keepWindowsRunningDuringFileWaits();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
