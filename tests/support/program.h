#pragma once

#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "tests/support/recorded_message_boxes.h"
#include "tests/support/temp_dir.h"

#include <QApplication>

namespace fudemaru::test {

// The real window set on a program folder, its main window shown (which sets appDir and
// the start values), every message box recorded from the start.
struct Program {
    explicit Program(const TempDir &dir)
        : Program(QString::fromStdString(dir.path().string()))
    {
    }
    explicit Program(const QString &programDir)
        : windows(programDir)
    {
        windows.frmMain().show();
        QApplication::processEvents();
    }
    RecordedMessageBoxes boxes;
    WindowSet windows;
};

} // namespace fudemaru::test
