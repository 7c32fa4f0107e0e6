#pragma once

#include "app/TfrmMain.h"
#include "platform/cp932.h"
#include "platform_ui/composing_edit.h"
#include "tests/support/controls.h"
#include "tests/support/program.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace fudemaru::test {

// The real program over four compounds, without sounds or result boxes, its history on
// a clock the test moves on; reading questions are answered through the main window.
// 学校 and 大人 use only kanji of grade 1, 時間 of grade 2, 憂鬱 of secondary school.
class RecordedDrill : public testing::Test {
protected:
    static constexpr const char *compounds = "学校=がっこう*1\r\n時間=じかん*2\r\n大人=おとな*3\r\n憂鬱=ゆううつ*4\r\n";
    static constexpr std::int64_t day = 86'400'000;

    TempDir dir;
    std::unique_ptr<Program> program;
    // The clock the history reads: 2027-01-04 10:00 UTC, moved on by the test.
    std::int64_t nowMs = 1'799'056'800'000;

    void SetUp() override
    {
        dir.write("Setup.ini", "[SETUP]\r\nSeikaiOn=0\r\nHazureOn=0\r\nShowResult=0\r\n");
        dir.write("dictionary/jyukugo.txt", cp932::fromUtf8(compounds));
        addFiles();
        program = std::make_unique<Program>(dir);
        program->windows.frmMain().setHistoryClock({[this] { return nowMs; }, [this] { return nowMs; }});
    }

    // What a test puts in the program's folder beside the settings and the list.
    virtual void addFiles() {}

    // Answers the question shown, right or wrong; the summary after the last is closed.
    void answer(bool right)
    {
        TfrmMain &main = program->windows.frmMain();
        const std::string typed = right ? main.state.answerText : cp932::fromUtf8("ちがう");
        control<ComposingEdit>(main, "txtKaitou")->setText(QString::fromStdString(cp932::toUtf8(typed)));
        QTimer::singleShot(0, [] {
            if (QWidget *summary = QApplication::activeModalWidget())
                summary->close();
        });
        QTest::mouseClick(control<QPushButton>(main, "cmdResult"), Qt::LeftButton);
        QApplication::processEvents(); // no closing left pending for a later window
    }

    // The question shown, as UTF-8.
    std::string asked() const { return cp932::toUtf8(program->windows.frmMain().state.questionText); }
};

} // namespace fudemaru::test
