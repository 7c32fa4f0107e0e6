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
        frmMain->state.questionTotal = row.total;
        frmMain->state.atariCount = row.correct;
        frmAllEnd->show();
        EXPECT_EQ(frmAllEnd->lblQuestionNumber->text(), row.questions);
        EXPECT_EQ(frmAllEnd->lblAtariNum->text(), row.answered);
        EXPECT_EQ(frmAllEnd->pnlResult->text(), row.verdict);
        EXPECT_EQ(frmAllEnd->pnlResult->palette().color(QPalette::WindowText), row.colour);
        EXPECT_EQ(frmAllEnd->pnlResult->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(frmAllEnd->cmdShowError->isEnabled(), row.mistakesButton);
        frmAllEnd->cmdClose->click();
        EXPECT_FALSE(frmAllEnd->isVisible());
    }
}

TEST(TfrmAllEnd, TheMistakesListOpensOverTheSummaryWhichStaysOpen)
{
    test::RunningProgram program;
    DrillState &s = frmMain->state;
    s.questionTotal = 3;
    s.atariCount = 1;
    s.lastHazureCount = 2;
    for (const char *q : {"みやげ", "かんじ"})
        s.moQuestion.append(cp932::fromUtf8(q));
    for (const char *a : {"土産", "漢字"})
        s.moAnswer.append(cp932::fromUtf8(a));

    test::whileModal([] { frmAllEnd->showModalAt(*frmMain, 40, 44); },
                     [] {
                         // The focus arrives with the activation of the window.
                         EXPECT_TRUE(QTest::qWaitFor([] { return frmAllEnd->focusWidget() != nullptr; }, 20000));
                         EXPECT_EQ(frmAllEnd->focusWidget(), frmAllEnd->cmdShowError);
                         QTimer::singleShot(0, [] {
                             EXPECT_TRUE(frmErrorList->isVisible());
                             EXPECT_EQ(frmErrorList->pos(), frmMain->frameGeometry().topLeft() + QPoint(9, 40));
                             ASSERT_EQ(frmErrorList->lstErrorList->count(), 2);
                             EXPECT_EQ(frmErrorList->lstErrorList->item(0)->text(), QStringLiteral("みやげ"));
                             EXPECT_EQ(frmErrorList->lstErrorList->item(1)->text(), QStringLiteral("かんじ"));
                             frmErrorList->cmdClose->click();
                         });
                         frmAllEnd->cmdShowError->click();
                         EXPECT_FALSE(frmErrorList->isVisible());
                         EXPECT_TRUE(frmAllEnd->isVisible());
                         EXPECT_EQ(frmAllEnd->lblQuestionNumber->text(), QStringLiteral("あなたは、3 問中"));
                         EXPECT_EQ(frmAllEnd->lblAtariNum->text(), QStringLiteral("1 問正解しました"));
                         frmAllEnd->cmdClose->click();
                     });
    EXPECT_FALSE(frmAllEnd->isVisible());
    EXPECT_EQ(frmErrorList->lstErrorList->count(), 0);
}

} // namespace
