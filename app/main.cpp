#include "app/program.h"
#include "platform_ui/event_guard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Memory may already run out in the toolkit's start, before any window can say so.
    fudemaru::endUncaughtOutOfMemoryInOurWords();
    // The program takes no arguments: the toolkit is given only the program's name, so
    // that its own options (-platform, -reverse, -qwindowtitle, ...) do not act either.
    int programNameOnly = argc > 0 ? 1 : 0;
    QApplication application(programNameOnly, argv);
    return fudemaru::runProgram(application);
}
