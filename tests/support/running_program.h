#pragma once

#include "tests/support/recorded_message_boxes.h"
#include "tests/support/temp_dir.h"

#include "app/window_set.h"

#include <functional>

namespace fudemaru::test {

// The real window set on a fresh program folder, its main window shown (so the drill
// state has its folder, settings and start values), every message box recorded.
struct RunningProgram {
    RunningProgram();

    TempDir dir;
    RecordedMessageBoxes boxes;
    WindowSet windows;
};

// Opens a modal dialog with open() and runs act() inside its event loop, as the user
// would act on it; act should close the dialog. A dialog still open after the given time
// (by default a generous 30 s: a loaded machine may take seconds) is closed and the test
// fails, so a dialog that ignores act cannot hang the run.
void whileModal(const std::function<void()> &open, const std::function<void()> &act, int watchdogMilliseconds = 30000);

} // namespace fudemaru::test
