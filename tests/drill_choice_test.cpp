// The question-settings dialog's area of school grades and orders, and the learner's
// history that the drills it starts keep, through the real windows.
#include "data/history.h"
#include "dialogs/TfrmAnswer.h"
#include "dialogs/drill_choice_area.h"
#include "platform/cp932.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/spin_edit.h"
#include "tests/support/input_method.h"
#include "tests/support/program.h"
#include "tests/support/recorded_drill.h"
#include "tests/support/controls.h"
#include "platform_ui/composing_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace fudemaru;
using test::control;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

class DrillChoices : public test::RecordedDrill {
protected:
    void addFiles() override
    {
        std::filesystem::copy_file(FUDEMARU_KANJI_GRADES, dir.path() / "dictionary/kanji-grades.dat");
    }

    DrillChoiceArea &area() { return *program->windows.frmAnswer().choices; }

    void onlyGrades(std::initializer_list<int> grades)
    {
        for (QCheckBox *box : area().chkGrades)
            box->setChecked(false);
        for (const int grade : grades)
            area().chkGrades[static_cast<std::size_t>(grade - 1)]->setChecked(true);
    }

    void typeCount(int count)
    {
        program->windows.frmAnswer().cseQuestionNum->setFocus();
        program->windows.frmAnswer().cseQuestionNum->selectAll();
        QTest::keyClick(program->windows.frmAnswer().cseQuestionNum, Qt::Key_Delete);
        test::commitText(program->windows.frmAnswer().cseQuestionNum, QString::number(count));
    }

    // The dialog shown without a modal loop, choices made, OK given.
    void startDrill(const std::function<void()> &choose, int count)
    {
        program->windows.frmAnswer().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->windows.frmAnswer()));
        choose();
        typeCount(count);
        QTest::mouseClick(program->windows.frmAnswer().cmdOk, Qt::LeftButton);
    }

    std::vector<std::pair<Word, CardState>> cards()
    {
        HistoryOpen history = HistoryFile::open(dir.dir() + "history.sqlite");
        EXPECT_EQ(history.problem, HistoryProblem::None);
        return history.file ? history.file->cards(WordList::Compounds) : std::vector<std::pair<Word, CardState>>{};
    }
};

TEST_F(DrillChoices, NothingOfTheHistoryIsTouchedBeforeADrillIsStarted)
{
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "history.sqlite"));
    EXPECT_TRUE(program->boxes.boxes().empty());
}

TEST_F(DrillChoices, EveryAnswerOfADrillThroughTheWindowIsKept)
{
    startDrill([&] { program->windows.frmAnswer().chkRandom->setChecked(true); }, 3);
    for (const bool right : {true, false, true})
        answer(right);
    ASSERT_TRUE(control<QPushButton>(program->windows.frmMain(), "cmdStart")->isEnabled());
    HistoryOpen history = HistoryFile::open(dir.dir() + "history.sqlite");
    ASSERT_TRUE(history.file);
    EXPECT_EQ(history.file->reviewCount(), 3);
    const auto card = [&](const char *headword, const char *reading) {
        return history.file->card({WordList::Compounds, sjis(headword), sjis(reading)});
    };
    ASSERT_TRUE(card("学校", "がっこう"));
    EXPECT_EQ(card("学校", "がっこう")->reps, 1);
    EXPECT_EQ(card("時間", "じかん")->lapses, 0); // a first answer wrong is no lapse yet
    EXPECT_GT(card("学校", "がっこう")->due, card("時間", "じかん")->due);
    EXPECT_TRUE(card("大人", "おとな"));
    EXPECT_FALSE(card("憂鬱", "ゆううつ"));
    EXPECT_TRUE(program->boxes.boxes().empty());
}

TEST_F(DrillChoices, ARangeOfGradesAsksOnlyItsWordsAndSaysWhenThereAreFewer)
{
    program->windows.frmAnswer().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->windows.frmAnswer()));
    EXPECT_EQ(area().lblCounts->text(), QStringLiteral("対象 4 語（今日の復習 0 語）\n出題できるのは 4 語"));
    onlyGrades({1});
    EXPECT_EQ(area().lblCounts->text(), QStringLiteral("対象 2 語（今日の復習 0 語）\n出題できるのは 2 語"));
    program->windows.frmAnswer().close();

    startDrill([this] { onlyGrades({1}); program->windows.frmAnswer().chkRandom->setChecked(true); }, 10);
    ASSERT_EQ(program->boxes.boxes().size(), 1u);
    EXPECT_EQ(program->boxes.boxes()[0].text, QStringLiteral("出題の範囲と順番に合う単語は 2 語なので、2 問出題します"));
    EXPECT_EQ(asked(), "学校");
    answer(true);
    EXPECT_EQ(asked(), "大人");
    answer(true);
    EXPECT_TRUE(control<QPushButton>(program->windows.frmMain(), "cmdStart")->isEnabled()); // two questions, then the drill ended

    // No word of the grades chosen: nothing starts, the dialog stays.
    program->boxes.clear();
    program->windows.frmAnswer().show();
    onlyGrades({});
    QTest::mouseClick(program->windows.frmAnswer().cmdOk, Qt::LeftButton);
    ASSERT_EQ(program->boxes.boxes().size(), 1u);
    EXPECT_EQ(program->boxes.boxes()[0].text, QStringLiteral("出題の範囲と順番に合う単語がありません"));
    EXPECT_TRUE(program->windows.frmAnswer().isVisible());
    EXPECT_FALSE(control<QPushButton>(program->windows.frmMain(), "cmdResult")->isEnabled());
    program->windows.frmAnswer().close();
}

TEST_F(DrillChoices, TheDueAndWeakOrdersFollowTheHistory)
{
    // 学校 right, 時間 wrong: a day later 時間 is due again and half forgotten, 学校 not due.
    startDrill([&] { program->windows.frmAnswer().chkRandom->setChecked(true); }, 2);
    answer(true);
    answer(false);
    ASSERT_EQ(cards().size(), 2u);
    nowMs += day + day / 4;

    program->windows.frmAnswer().show();
    area().rgpOrder->setItemIndex(1); // 復習: what is due, then words never asked
    EXPECT_EQ(area().lblCounts->text(), QStringLiteral("対象 4 語（今日の復習 1 語）\n出題できるのは 3 語"));
    program->windows.frmAnswer().close();
    startDrill([this] { area().rgpOrder->setItemIndex(1); }, 3);
    EXPECT_EQ(asked(), "時間");
    answer(true);
    EXPECT_EQ(asked(), "大人");
    answer(true);
    EXPECT_EQ(asked(), "憂鬱");
    answer(true);

    // 苦手: the words asked before, weakest first: 時間, forgotten once, before 学校.
    nowMs += 2 * day;
    startDrill([this] { area().rgpOrder->setItemIndex(2); onlyGrades({1, 2}); }, 5);
    ASSERT_EQ(program->boxes.boxes().size(), 1u);
    EXPECT_EQ(program->boxes.boxes()[0].text, QStringLiteral("出題の範囲と順番に合う単語は 3 語なので、3 問出題します"));
    EXPECT_EQ(asked(), "時間");
    answer(true);
    EXPECT_EQ(asked(), "学校");
}

TEST_F(DrillChoices, AHistoryThatCannotBeUsedIsToldOfOnceAndTheDrillGoesOn)
{
    std::filesystem::create_directory(dir.path() / "history.sqlite");
    for (int drill = 0; drill < 2; ++drill) {
        startDrill([&] { program->windows.frmAnswer().chkRandom->setChecked(true); }, 1);
        answer(true);
        EXPECT_TRUE(control<QPushButton>(program->windows.frmMain(), "cmdStart")->isEnabled());
    }
    ASSERT_EQ(program->boxes.boxes().size(), 1u);
    EXPECT_EQ(program->boxes.boxes()[0].text.toStdString(),
              cp932::toUtf8(historyProblemLine(HistoryProblem::Unreadable)));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "history.sqlite"));
}

} // namespace
