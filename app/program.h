#pragma once

class QApplication;

namespace fudemaru {

// Sets up the application, creates the window set, shows the main window and runs the
// message loop until the main window closes. Returns 0, also after an error was shown;
// 1 when memory ran out on the way, which it says in a box of its own.
int runProgram(QApplication &application);

} // namespace fudemaru
