// The main of the tests that run on a real display: the platform comes from the
// environment (xcb on the X server their script started), not offscreen.
#include "platform_ui/fonts.h"
#include "platform_ui/program_module.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    fudemaru::bindJapaneseFaces();
    fudemaru::setProgramModuleFolder(QStringLiteral(FUDEMARU_MODULE_DIR));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
