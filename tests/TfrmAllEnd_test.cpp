#include "app/TfrmMain.h"
#include "dialogs/TfrmAllEnd.h"
#include "dialogs/TfrmErrorList.h"
#include "platform/cp932.h"
#include "tests/support/running_program.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

TEST(TfrmAllEnd, TheVerdictFollowsTheFigures)
{
    const struct {
        const char *name;
        int total;
        int correct;
        QString questions;
        QString answered;
        QString verdict;
        QColor colour;
        bool mistakesButton;
    } rows[] = {
        {"perfect drill", 10, 10, QStringLiteral("あなたは、10 問中"), QStringLiteral("10 問正解しました"),
         QStringLiteral("CONGRATULATION"), Qt::blue, false},
        {"none correct", 10, 0, QStringLiteral("あなたは、10 問中"), QStringLiteral("0 問正解しました"),
         QStringLiteral("全問終了しました"), Qt::white, true},
        {"some correct", 10, 7, QStringLiteral("あなたは、10 問中"), QStringLiteral("7 問正解しました"),
         QStringLiteral("全問終了しました"), Qt::white, true},
        {"one-question perfect drill", 1, 1, QStringLiteral("あなたは、1 問中"), QStringLiteral("1 問正解しました"),
         QStringLiteral("CONGRATULATION"), Qt::blue, false},
        {"three-digit drill", 999, 99, QStringLiteral("あなたは、999 問中"), QStringLiteral("99 問正解しました"),
         QStringLiteral("全問終了しました"), Qt::white, true},
    };
    test::RunningProgram program;
    // One dialog for all rows: every showing must recompute everything from the drill state.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        program.windows.frmMain().state.questionTotal = row.total;
        program.windows.frmMain().state.atariCount = row.correct;
        program.windows.frmAllEnd().show();
        EXPECT_EQ(program.windows.frmAllEnd().lblQuestionNumber->text(), row.questions);
        EXPECT_EQ(program.windows.frmAllEnd().lblAtariNum->text(), row.answered);
        EXPECT_EQ(program.windows.frmAllEnd().pnlResult->text(), row.verdict);
        EXPECT_EQ(program.windows.frmAllEnd().pnlResult->palette().color(QPalette::WindowText), row.colour);
        EXPECT_EQ(program.windows.frmAllEnd().pnlResult->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(program.windows.frmAllEnd().cmdShowError->isEnabled(), row.mistakesButton);
        program.windows.frmAllEnd().cmdClose->click();
        EXPECT_FALSE(program.windows.frmAllEnd().isVisible());
    }
}

TEST(TfrmAllEnd, TheMistakesListOpensOverTheSummaryWhichStaysOpen)
{
    test::RunningProgram program;
    DrillState &s = program.windows.frmMain().state;
    s.questionTotal = 3;
    s.atariCount = 1;
    s.lastHazureCount = 2;
    for (const char *q : {"みやげ", "かんじ"})
        s.moQuestion.append(cp932::fromUtf8(q));
    for (const char *a : {"土産", "漢字"})
        s.moAnswer.append(cp932::fromUtf8(a));

    test::whileModal([&] { program.windows.frmAllEnd().showModalAt(program.windows.frmMain(), 40, 44); },
                     [&] {
                         // The focus arrives with the activation of the window.
                         EXPECT_TRUE(QTest::qWaitFor([&] { return program.windows.frmAllEnd().focusWidget() != nullptr; }, 20000));
                         EXPECT_EQ(program.windows.frmAllEnd().focusWidget(), program.windows.frmAllEnd().cmdShowError);
                         QTimer::singleShot(0, [&] {
                             EXPECT_TRUE(program.windows.frmErrorList().isVisible());
                             EXPECT_EQ(program.windows.frmErrorList().pos(), program.windows.frmMain().frameGeometry().topLeft() + QPoint(9, 40));
                             ASSERT_EQ(program.windows.frmErrorList().lstErrorList->count(), 2);
                             EXPECT_EQ(program.windows.frmErrorList().lstErrorList->item(0)->text(), QStringLiteral("みやげ"));
                             EXPECT_EQ(program.windows.frmErrorList().lstErrorList->item(1)->text(), QStringLiteral("かんじ"));
                             program.windows.frmErrorList().cmdClose->click();
                         });
                         program.windows.frmAllEnd().cmdShowError->click();
                         EXPECT_FALSE(program.windows.frmErrorList().isVisible());
                         EXPECT_TRUE(program.windows.frmAllEnd().isVisible());
                         EXPECT_EQ(program.windows.frmAllEnd().lblQuestionNumber->text(), QStringLiteral("あなたは、3 問中"));
                         EXPECT_EQ(program.windows.frmAllEnd().lblAtariNum->text(), QStringLiteral("1 問正解しました"));
                         program.windows.frmAllEnd().cmdClose->click();
                     });
    EXPECT_FALSE(program.windows.frmAllEnd().isVisible());
    EXPECT_EQ(program.windows.frmErrorList().lstErrorList->count(), 0);
}

} // namespace
