#include "app/TfrmMain.h"
#include "dialogs/TfrmErrorList.h"
#include "platform/cp932.h"
#include "tests/support/running_program.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

// The program after a drill that ended with three mistakes.
struct ThreeMistakes : test::RunningProgram {
    ThreeMistakes()
    {
        DrillState &s = windows.frmMain().state;
        s.lastHazureCount = 3;
        for (const char *q : {"みやげ", "かんじ", "<b>いちご</b>"})
            s.moQuestion.append(sjis(q));
        for (const char *a : {"土産", "漢字", "苺"})
            s.moAnswer.append(sjis(a));
    }
};

QStringList items(WindowSet &windows)
{
    QStringList texts;
    for (int i = 0; i < windows.frmErrorList().lstErrorList->count(); ++i)
        texts << windows.frmErrorList().lstErrorList->item(i)->text();
    return texts;
}

void clickItem(WindowSet &windows, int row)
{
    QListWidget *list = windows.frmErrorList().lstErrorList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

const QStringList threeQuestions{QStringLiteral("みやげ"), QStringLiteral("かんじ"), QStringLiteral("<b>いちご</b>")};

TEST(TfrmErrorList, ShowsTheQuestionsAndTheAnswerOfTheSelectedOne)
{
    ThreeMistakes program;
    program.windows.frmErrorList().show();
    EXPECT_EQ(program.windows.frmErrorList().lblHazureNum->text(), QStringLiteral("あなたは、3 問間違えました。"));
    EXPECT_EQ(items(program.windows), threeQuestions);
    EXPECT_TRUE(program.windows.frmErrorList().lstErrorList->selectedItems().isEmpty());
    EXPECT_EQ(program.windows.frmErrorList().txtAnswer->text(), QString());

    clickItem(program.windows, 1);
    EXPECT_EQ(program.windows.frmErrorList().txtAnswer->text(), QStringLiteral("漢字"));
    QTest::keyClick(program.windows.frmErrorList().lstErrorList, Qt::Key_Down);
    EXPECT_EQ(program.windows.frmErrorList().txtAnswer->text(), QStringLiteral("苺"));
    clickItem(program.windows, 0);
    EXPECT_EQ(program.windows.frmErrorList().txtAnswer->text(), QStringLiteral("土産"));
    program.windows.frmErrorList().cmdClose->click();
}

// The dialog has no default button: Enter in the list, with an item selected or not,
// leaves it open.
TEST(TfrmErrorList, EnterInTheListDoesNothing)
{
    ThreeMistakes program;
    program.windows.frmErrorList().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.windows.frmErrorList()));
    program.windows.frmErrorList().lstErrorList->setFocus();
    QTest::keyClick(program.windows.frmErrorList().lstErrorList, Qt::Key_Return);
    EXPECT_TRUE(program.windows.frmErrorList().isVisible());
    clickItem(program.windows, 1);
    QTest::keyClick(program.windows.frmErrorList().lstErrorList, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(program.windows.frmErrorList().isVisible());
    EXPECT_EQ(program.windows.frmErrorList().txtAnswer->text(), QStringLiteral("漢字"));
    program.windows.frmErrorList().cmdClose->click();
}

TEST(TfrmErrorList, ClosingEmptiesItAndReopeningShowsTheSameListWithAnEmptyAnswer)
{
    const struct {
        const char *name;
        void (*close)(WindowSet &);
    } closers[] = {
        {"close button", [](WindowSet &windows) { windows.frmErrorList().cmdClose->click(); }},
        {"close box", [](WindowSet &windows) { windows.frmErrorList().close(); }},
    };
    ThreeMistakes program;
    for (const auto &closer : closers) {
        SCOPED_TRACE(closer.name);
        test::whileModal([&] { program.windows.frmErrorList().showModalAt(program.windows.frmMain(), 40, 9); },
                         [&] {
                             clickItem(program.windows, 2);
                             EXPECT_EQ(program.windows.frmErrorList().txtAnswer->text(), QStringLiteral("苺"));
                             closer.close(program.windows);
                         });
        EXPECT_FALSE(program.windows.frmErrorList().isVisible());
        EXPECT_EQ(program.windows.frmErrorList().lstErrorList->count(), 0);
        EXPECT_EQ(program.windows.frmErrorList().txtAnswer->text(), QString());

        program.windows.frmErrorList().show();
        EXPECT_EQ(items(program.windows), threeQuestions);
        EXPECT_EQ(program.windows.frmErrorList().txtAnswer->text(), QString());
        clickItem(program.windows, 0);
        EXPECT_EQ(program.windows.frmErrorList().txtAnswer->text(), QStringLiteral("土産")) << "answers were not emptied with the list";
        program.windows.frmErrorList().cmdClose->click();
    }
    const DrillState &s = program.windows.frmMain().state;
    EXPECT_EQ(s.lastHazureCount, 3);
    EXPECT_EQ(s.moQuestion.count(), 3);
    EXPECT_EQ(s.moAnswer.count(), 3);
}

TEST(TfrmErrorList, ListsOnlyTheMistakesOfTheLastFinishedDrill)
{
    const struct {
        const char *name;
        int lastHazureCount;
        QStringList shown;
        QString label;
    } rows[] = {
        {"no drill finished, or a new one started", 0, {}, QStringLiteral("あなたは、0 問間違えました。")},
        {"fewer than the lines kept", 1, {QStringLiteral("みやげ")}, QStringLiteral("あなたは、1 問間違えました。")},
    };
    ThreeMistakes program;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        program.windows.frmMain().state.lastHazureCount = row.lastHazureCount;
        program.windows.frmErrorList().show();
        EXPECT_EQ(items(program.windows), row.shown);
        EXPECT_EQ(program.windows.frmErrorList().lblHazureNum->text(), row.label);
        program.windows.frmErrorList().cmdClose->click();
    }
}

TEST(TfrmErrorList, ALongAnswerIsShownFromItsFirstCharacter)
{
    test::RunningProgram program;
    DrillState &s = program.windows.frmMain().state;
    s.lastHazureCount = 1;
    s.moQuestion.append(sjis("いっしょうにいちどのであい"));
    s.moAnswer.append(sjis("一生に一度の出会いだと思って、その時を大切にすること。"));
    program.windows.frmErrorList().show();
    clickItem(program.windows, 0);
    QLineEdit *box = program.windows.frmErrorList().txtAnswer;
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    // The left of the box looks as it does with only the answer's first words in it.
    const QRect left(0, 0, box->fontMetrics().horizontalAdvance(QStringLiteral("一生に一")), box->height());
    const QImage shown = box->grab(left).toImage();
    box->setText(QStringLiteral("一生に一度"));
    EXPECT_EQ(shown, box->grab(left).toImage());
    program.windows.frmErrorList().close();
}

} // namespace
