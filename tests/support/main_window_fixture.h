#pragma once

#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "tests/support/recorded_message_boxes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/controls.h"
#include "platform_ui/drawing_pad.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
        windows.reset(); // the old window set ends before the new one starts, as at a restart
        windows = std::make_unique<WindowSet>(QString::fromStdString(dir.path().string()));
        w = &windows->frmMain();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    // A drill that draws compounds, over the given entry lines (Shift-JIS) in file order,
    // without feedback boxes or sounds: the verdicts show in the counters.
    void startDrawingDrill(const std::vector<std::string> &lines)
    {
        std::string text;
        for (const std::string &line : lines)
            text += line + "\r\n";
        dir.write("dictionary/jyukugo.txt", text);
        DrillState &s = w->state;
        s.dictPath = s.appDir + "dictionary/jyukugo.txt";
        s.yojiMode = 0;
        s.writeMode = 1;
        s.noRandom = 1;
        s.questionTotal = static_cast<std::int32_t>(lines.size());
        s.entryCount = static_cast<std::int32_t>(lines.size());
        s.showResult = 0;
        s.seikaiOn = 0;
        s.hazureOn = 0;
        w->applyLayout(TfrmMain::Layout::CompoundWriting);
        w->flow().firstDraw();
        w->enterCommandState(DrillView::CommandState::Running);
    }

    // A stroke on the main pad, pressed, dragged through a few points and released, as a
    // hand draws.
    void drawStroke(QPoint from, QPoint to)
    {
        QWidget *pad = control<DrawingPad>(*w, "imgKaitou");
        QTest::mousePress(pad, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            const QPointF at = QPointF(from) + (QPointF(to) - QPointF(from)) * step / 4.0;
            QMouseEvent move(QEvent::MouseMove, at, pad->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pad, &move);
        }
        QTest::mouseRelease(pad, Qt::LeftButton, {}, to);
    }

    // The Result command for what is on the pad: "right" or "wrong", by the counter that
    // grew.
    std::string result()
    {
        const QString right = control<QLineEdit>(*w, "txtAtariNum")->text(), wrong = control<QLineEdit>(*w, "txtHazureNum")->text();
        QTest::mouseClick(control<QPushButton>(*w, "cmdResult"), Qt::LeftButton);
        if (control<QLineEdit>(*w, "txtAtariNum")->text() != right)
            return "right";
        return control<QLineEdit>(*w, "txtHazureNum")->text() != wrong ? "wrong" : "not judged";
    }
};

} // namespace fudemaru::test
