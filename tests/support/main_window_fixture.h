#pragma once

#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "tests/support/recorded_message_boxes.h"
#include "tests/support/temp_dir.h"

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace fudemaru::test {

// The real window set on a program folder of the test's own, with the main window shown.
// open() starts the program again over the same folder, as a restart would.
class MainWindowFixture : public testing::Test {
protected:
    TempDir dir;
    RecordedMessageBoxes boxes;
    std::unique_ptr<WindowSet> windows;
    TfrmMain *w = nullptr;

    void SetUp() override { open(); }

    void open()
    {
        windows.reset(); // the old window set goes before the new one takes the references
        windows = std::make_unique<WindowSet>(QString::fromStdString(dir.path().string()));
        w = frmMain;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
};

} // namespace fudemaru::test
