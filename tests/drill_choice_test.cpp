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

// 学校 and 大人 use only kanji of grade 1, 時間 of grade 2, 憂鬱 of secondary school.
const char *const compounds = "学校=がっこう*1\r\n時間=じかん*2\r\n大人=おとな*3\r\n憂鬱=ゆううつ*4\r\n";

class DrillChoices : public testing::Test {
protected:
    test::TempDir dir;
    std::unique_ptr<test::Program> program;

    void SetUp() override
    {
        dir.write("Setup.ini", "[SETUP]\r\nSeikaiOn=0\r\nHazureOn=0\r\nShowResult=0\r\n");
        dir.write("dictionary/jyukugo.txt", sjis(compounds));
        std::filesystem::copy_file(FUDEMARU_KANJI_GRADES, dir.path() / "dictionary/kanji-grades.dat");
        program = std::make_unique<test::Program>(dir);
        program->windows.frmMain().setHistoryClock({[this] { return nowMs; }, [this] { return nowMs; }});
    }

    // The clock the history reads: 2027-01-04 10:00 UTC, moved on by the test.
    std::int64_t nowMs = 1'799'056'800'000;
    static constexpr std::int64_t day = 86'400'000;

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

    // Answers the question shown, right or wrong; the summary after the last is closed.
    void answer(bool right)
    {
        const std::string expected = program->windows.frmMain().state.answerText;
        control<ComposingEdit>(program->windows.frmMain(), "txtKaitou")->setText(QString::fromStdString(cp932::toUtf8(right ? expected : sjis("ちがう"))));
        QTimer::singleShot(0, [] {
            if (QWidget *summary = QApplication::activeModalWidget())
                summary->close();
        });
        QTest::mouseClick(control<QPushButton>(program->windows.frmMain(), "cmdResult"), Qt::LeftButton);
    }

    std::string asked() const { return cp932::toUtf8(program->windows.frmMain().state.questionText); }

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
