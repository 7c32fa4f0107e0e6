#include "dialogs/TfrmAnswer.h"
#include "dialogs/drill_choice_area.h"

#include "platform_ui/drawing_pad.h"
#include "platform_ui/clock_timer.h"
#include "platform/cp932.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/spin_edit.h"
#include "tests/support/input_method.h"
#include "tests/support/program.h"
#include "tests/support/controls.h"
#include "platform_ui/composing_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace fudemaru;
using test::control;

namespace {

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

// Two lines each: the first random pick after start-up is line 1, never line 0.
const char *const compounds = "土産=みやげ*110211\r\n大人=おとな*2211\r\n";
const char *const idioms = "一期一会=いちごいちえ*一生に一度の出会い\r\n一石二鳥=いっせきにちょう*一つの行為で二つの利益\r\n";

// Clicks a check box or radio button on its indicator, where it takes clicks.
void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

std::vector<QString> items(const RadioGroup *group)
{
    std::vector<QString> result;
    for (int i = 0; i < group->count(); ++i)
        result.push_back(group->itemText(i));
    return result;
}

// The program with both word lists and no sounds, and the question-settings dialog.
struct Dialog {
    explicit Dialog(bool withDictionaries = true)
        : program(prepared(dir, withDictionaries))
    {
    }

    static const test::TempDir &prepared(const test::TempDir &dir, bool withDictionaries)
    {
        dir.write("Setup.ini", "[SETUP]\r\nSeikaiOn=0\r\nHazureOn=0\r\n");
        if (withDictionaries) {
            dir.write("dictionary/jyukugo.txt", cp932::fromUtf8(compounds));
            dir.write("dictionary/yoji.txt", cp932::fromUtf8(idioms));
        }
        return dir;
    }

    // Shown without a modal loop, so that the test acts on it directly.
    void open()
    {
        frmAnswer().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frmAnswer()));
    }

    // The Start command, which shows the dialog modally; `inside` acts while it is open.
    // A dialog that stays open afterwards is closed, so the test goes on.
    void start(const std::function<void()> &inside)
    {
        bool ran = false;
        QTimer::singleShot(0, &frmAnswer(), [&] {
            ran = true;
            EXPECT_TRUE(frmAnswer().isVisible());
            inside();
            if (frmAnswer().isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                frmAnswer().close();
            }
        });
        QTest::mouseClick(control<QPushButton>(program.windows.frmMain(), "cmdStart"), Qt::LeftButton);
        EXPECT_TRUE(ran);
    }

    void ok() { QTest::mouseClick(frmAnswer().cmdOk, Qt::LeftButton); }

    void typeCount(const QString &count)
    {
        frmAnswer().cseQuestionNum->setFocus();
        frmAnswer().cseQuestionNum->selectAll();
        QTest::keyClick(frmAnswer().cseQuestionNum, Qt::Key_Delete);
        test::commitText(frmAnswer().cseQuestionNum, count);
    }

    // Starts a drill with the dialog's OK and answers its questions in turn; the summary
    // at the end is closed as soon as it opens.
    void runDrill(const std::function<void()> &choose, const std::vector<QString> &answers)
    {
        open();
        choose();
        ok();
        ASSERT_FALSE(frmAnswer().isVisible());
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (i + 1 == answers.size()) {
                QTimer::singleShot(0, [] {
                    if (QWidget *summary = QApplication::activeModalWidget())
                        summary->close();
                });
            }
            control<ComposingEdit>(program.windows.frmMain(), "txtKaitou")->setText(answers[i]);
            QTest::mouseClick(control<QPushButton>(program.windows.frmMain(), "cmdResult"), Qt::LeftButton);
        }
        ASSERT_TRUE(control<QPushButton>(program.windows.frmMain(), "cmdStart")->isEnabled()) << "the drill has not ended";
        program.boxes.clear();
    }
    // A drill of two compounds in file order, asked for their readings.
    void runCompoundDrill(const std::vector<QString> &answers)
    {
        runDrill(
            [this, n = answers.size()] {
                clickIndicator(frmAnswer().chkRandom);
                typeCount(QString::number(n));
            },
            answers);
    }

    test::TempDir dir;
    test::Program program;
    // The dialog under test.
    TfrmAnswer &frmAnswer() { return program.windows.frmAnswer(); }
    DrillState &state = program.windows.frmMain().state;
};

// What the main window shows of the chosen question type.
struct Shown {
    bool lblKanji, txtQuestion, lblKaitou, imgKaitou, lblAnswer, txtKaitou;
    bool operator==(const Shown &) const = default;
};
Shown shown(WindowSet &windows)
{
    return {control<QLabel>(windows.frmMain(), "lblKanji")->isVisible(),  control<QLineEdit>(windows.frmMain(), "txtQuestion")->isVisible(), control<QLabel>(windows.frmMain(), "lblKaitou")->isVisible(),
            control<DrawingPad>(windows.frmMain(), "imgKaitou")->isVisible(), control<QLabel>(windows.frmMain(), "lblAnswer")->isVisible(),   control<ComposingEdit>(windows.frmMain(), "txtKaitou")->isVisible()};
}
const Shown readingLayout{true, false, false, false, true, true};
const Shown compoundWritingLayout{false, true, true, true, false, false};
const Shown idiomWritingLayout{false, true, false, false, true, true};

bool idle(WindowSet &windows)
{
    return control<QPushButton>(windows.frmMain(), "cmdStart")->isEnabled() && !control<QPushButton>(windows.frmMain(), "cmdResult")->isEnabled() && !control<QPushButton>(windows.frmMain(), "cmdStop")->isEnabled()
        && !control<QPushButton>(windows.frmMain(), "cmdClear")->isEnabled();
}

TEST(QuestionDialog, FirstShowingSelectsCompoundsAndReading)
{
    Dialog d;
    d.open();
    TfrmAnswer *f = &d.frmAnswer();
    EXPECT_EQ(f->windowTitle(), text("出題の設定"));
    EXPECT_EQ(f->rgpQuestionFile->itemIndex(), 0);
    EXPECT_EQ(f->rgpQuestionType->itemIndex(), 0);
    EXPECT_EQ(items(f->rgpQuestionType), (std::vector<QString>{text("読み"), text("書き")}));
    EXPECT_EQ(f->cseQuestionNum->value(), 10);
    for (QCheckBox *box : {f->chkSameQuestion, f->chkErrorOnly}) {
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_TRUE(f->chkRandom->isEnabled());
    EXPECT_FALSE(f->chkRandom->isChecked());
    EXPECT_EQ(d.state.yojiMode, 0);
    EXPECT_EQ(d.state.writeMode, 0);
    EXPECT_EQ(d.state.noRandom + d.state.sameQuestion + d.state.errorOnly, 0);
    EXPECT_EQ(d.state.dictPath, d.dir.dir() + "dictionary/jyukugo.txt");
    EXPECT_EQ(control<QLabel>(d.program.windows.frmMain(), "lblQuestion")->text(), text("次の漢字の読みはなに？"));
    EXPECT_EQ(shown(d.program.windows), readingLayout);
    EXPECT_TRUE(d.program.boxes.boxes().empty());
}

TEST(QuestionDialog, WordListAndQuestionTypeChangeTheMainWindowAtOnce)
{
    Dialog d;
    d.open();
    TfrmAnswer *f = &d.frmAnswer();
    const QString compoundTypes[] = {text("読み"), text("書き")};
    const QString idiomTypes[] = {text("読み"), text("意味")};
    const struct {
        const char *name;
        RadioGroup *group;
        int item;
        const QString *types;
        int typeSelected;
        const char *prompt;
        int fontPoints;
        int yojiMode;
        int writeMode;
        Shown layout;
    } steps[] = {
        {"四字熟語", f->rgpQuestionFile, 1, idiomTypes, 0, "次の四字熟語の読みはなに？", 12, 1, 0, readingLayout},
        {"意味", f->rgpQuestionType, 1, idiomTypes, 1, "次の意味の四字熟語はなに？", 12, 1, 1, idiomWritingLayout},
        {"熟語 again", f->rgpQuestionFile, 0, compoundTypes, 0, "次の漢字の読みはなに？", 14, 0, 0, readingLayout},
        {"書き", f->rgpQuestionType, 1, compoundTypes, 1, "次の漢字を書きなさい", 14, 0, 1, compoundWritingLayout},
        {"読み", f->rgpQuestionType, 0, compoundTypes, 0, "次の漢字の読みはなに？", 14, 0, 0, readingLayout},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        clickIndicator(step.group->itemButton(step.item));
        EXPECT_EQ(items(f->rgpQuestionType), (std::vector<QString>{step.types[0], step.types[1]}));
        EXPECT_EQ(f->rgpQuestionType->itemIndex(), step.typeSelected);
        EXPECT_EQ(control<QLabel>(d.program.windows.frmMain(), "lblQuestion")->text(), text(step.prompt));
        EXPECT_EQ(control<QLineEdit>(d.program.windows.frmMain(), "txtQuestion")->font().pointSize(), step.fontPoints);
        EXPECT_EQ(d.state.yojiMode, step.yojiMode);
        EXPECT_EQ(d.state.writeMode, step.writeMode);
        EXPECT_EQ(d.state.dictPath, d.dir.dir() + (step.yojiMode ? "dictionary/yoji.txt" : "dictionary/jyukugo.txt"));
        EXPECT_EQ(shown(d.program.windows), step.layout);
    }
    EXPECT_TRUE(idle(d.program.windows));
}

TEST(QuestionDialog, CancelClosesAndLeavesTheChoicesInPlace)
{
    Dialog d;
    d.start([&] {
        clickIndicator(d.frmAnswer().rgpQuestionFile->itemButton(1));
        clickIndicator(d.frmAnswer().rgpQuestionType->itemButton(1));
        clickIndicator(d.frmAnswer().chkRandom);
        QTest::mouseClick(d.frmAnswer().cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(control<QLabel>(d.program.windows.frmMain(), "lblQuestion")->text(), text("次の意味の四字熟語はなに？"));
    EXPECT_EQ(shown(d.program.windows), idiomWritingLayout);
    EXPECT_EQ(d.state.yojiMode, 1);
    EXPECT_EQ(d.state.writeMode, 1);
    EXPECT_EQ(d.state.noRandom, 1);
    EXPECT_EQ(d.state.dictPath, d.dir.dir() + "dictionary/yoji.txt");
    EXPECT_TRUE(idle(d.program.windows));
    EXPECT_TRUE(d.state.moPrevQuestion.lines().empty());

    // The next showing chooses 熟語 and 読み again, which restores the reading layout.
    d.open();
    EXPECT_EQ(d.frmAnswer().rgpQuestionFile->itemIndex(), 0);
    EXPECT_EQ(d.frmAnswer().rgpQuestionType->itemIndex(), 0);
    EXPECT_FALSE(d.frmAnswer().chkRandom->isChecked());
    EXPECT_EQ(d.state.noRandom, 0);
    EXPECT_EQ(control<QLabel>(d.program.windows.frmMain(), "lblQuestion")->text(), text("次の漢字の読みはなに？"));
    EXPECT_EQ(shown(d.program.windows), readingLayout);
}

TEST(QuestionDialog, EscDoesNothing)
{
    Dialog d;
    d.start([&] {
        QTest::keyClick(d.frmAnswer().chkRandom, Qt::Key_Escape);
        EXPECT_TRUE(d.frmAnswer().isVisible());
        QTest::mouseClick(d.frmAnswer().cmdCancel, Qt::LeftButton);
    });
}

TEST(QuestionDialog, OkStartsTheDrillWithItsFirstQuestion)
{
    const struct {
        const char *name;
        int file;
        int type;
        bool fileOrder;
        bool timeLimit;
        const char *question;
        bool inBox; // txtQuestion, otherwise lblKanji
        bool clearEnabled;
    } rows[] = {
        {"compounds, reading, random", 0, 0, false, false, "大人", false, false},
        {"compounds, reading, file order", 0, 0, true, false, "土産", false, false},
        {"compounds, writing", 0, 1, true, true, "みやげ", true, true},
        {"idioms, reading", 1, 0, true, false, "一期一会", false, false},
        {"idioms, meaning, random", 1, 1, false, true, "一つの行為で二つの利益", true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Dialog d;
        if (row.timeLimit) {
            d.state.timerOn = 1;
            d.state.timeReload = 6;
        }
        d.start([&] {
            clickIndicator(d.frmAnswer().rgpQuestionFile->itemButton(row.file));
            clickIndicator(d.frmAnswer().rgpQuestionType->itemButton(row.type));
            if (row.fileOrder)
                clickIndicator(d.frmAnswer().chkRandom);
            d.typeCount(QStringLiteral("3"));
            d.ok();
        });
        const QString question = text(row.question);
        EXPECT_EQ(row.inBox ? control<QLineEdit>(d.program.windows.frmMain(), "txtQuestion")->text() : control<QLabel>(d.program.windows.frmMain(), "lblKanji")->text(), question);
        if (row.inBox) {
            EXPECT_EQ(control<QLineEdit>(d.program.windows.frmMain(), "txtQuestion")->toolTip(), question);
        }
        EXPECT_EQ(control<QLineEdit>(d.program.windows.frmMain(), "txtQuestionNum")->text(), QStringLiteral("1"));
        EXPECT_EQ(d.state.questionTotal, 3);
        EXPECT_EQ(d.state.lastQuestionNum, 3);
        EXPECT_EQ(d.state.lastQuestionFile, row.file);
        EXPECT_EQ(d.state.askedCount, 1);
        EXPECT_EQ(d.state.entryCount, 2);
        EXPECT_EQ(d.state.moPrevQuestion.count(), 1);
        EXPECT_FALSE(control<QPushButton>(d.program.windows.frmMain(), "cmdStart")->isEnabled());
        EXPECT_FALSE(control<QAction>(d.program.windows.frmMain(), "cmdStart1")->isEnabled());
        EXPECT_FALSE(control<QAction>(d.program.windows.frmMain(), "cmdStart2")->isEnabled());
        EXPECT_TRUE(control<QPushButton>(d.program.windows.frmMain(), "cmdResult")->isEnabled());
        EXPECT_TRUE(control<QAction>(d.program.windows.frmMain(), "cmdResult2")->isEnabled());
        EXPECT_TRUE(control<QPushButton>(d.program.windows.frmMain(), "cmdStop")->isEnabled());
        EXPECT_TRUE(control<QAction>(d.program.windows.frmMain(), "cmdStop1")->isEnabled());
        EXPECT_EQ(control<QPushButton>(d.program.windows.frmMain(), "cmdClear")->isEnabled(), row.clearEnabled);
        EXPECT_EQ(control<QAction>(d.program.windows.frmMain(), "cmdClear1")->isEnabled(), row.clearEnabled);
        EXPECT_EQ(control<ClockTimer>(d.program.windows.frmMain(), "tmrTimer")->isActive(), row.timeLimit);
        EXPECT_EQ(d.state.timeLeft, row.timeLimit ? 6 : 0);
        EXPECT_TRUE(d.frmAnswer().chkSameQuestion->isEnabled());
        EXPECT_TRUE(d.frmAnswer().chkErrorOnly->isEnabled());
        EXPECT_TRUE(d.program.boxes.boxes().empty());
    }
}

TEST(QuestionDialog, ACountOutsideTheRangeIsPulledIntoItBeforeOkReadsIt)
{
    const struct {
        const char *name;
        QString typed;
        bool enterInTheBox; // otherwise the OK button
        int total;
    } rows[] = {
        {"0 with Enter", QStringLiteral("0"), true, 1},
        {"1000 with Enter", QStringLiteral("1000"), true, 999},
        {"not a number with Enter", QStringLiteral("x"), true, 1},
        {"-5 with OK", QStringLiteral("-5"), false, 1},
        {"7 with Enter", QStringLiteral("7"), true, 7},
        {"full-width 3 with Enter", QStringLiteral("３"), true, 3},
        {"full-width 10 with OK", QStringLiteral("１０"), false, 10},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Dialog d;
        d.start([&] {
            d.typeCount(row.typed);
            if (row.enterInTheBox)
                QTest::keyClick(d.frmAnswer().cseQuestionNum, Qt::Key_Return);
            else
                d.ok();
        });
        EXPECT_TRUE(d.program.boxes.boxes().empty());
        EXPECT_EQ(d.state.questionTotal, row.total);
        EXPECT_EQ(d.state.lastQuestionNum, row.total);
        EXPECT_EQ(d.frmAnswer().cseQuestionNum->text(), QString::number(row.total));
        EXPECT_FALSE(idle(d.program.windows));
    }
}

TEST(QuestionDialog, OkWithoutAWordListStopsAfterRecordingTheChoice)
{
    Dialog d;
    d.open();
    d.state.askedCount = 4;
    d.frmAnswer().rgpQuestionFile->setItemIndex(-1);
    d.typeCount(QStringLiteral("5"));
    d.ok();
    EXPECT_EQ(d.program.boxes.texts(), std::vector<QString>{text("問題集が指定されていません")});
    EXPECT_EQ(d.program.boxes.boxes()[0].kind, MessageKind::Plain);
    EXPECT_TRUE(d.frmAnswer().isVisible());
    EXPECT_EQ(d.state.askedCount, 0);
    EXPECT_EQ(d.state.questionTotal, 5);
    EXPECT_EQ(d.state.lastQuestionNum, 5);
    EXPECT_EQ(d.state.lastQuestionFile, -1);
    EXPECT_FALSE(d.frmAnswer().chkSameQuestion->isEnabled());
    EXPECT_TRUE(idle(d.program.windows));
}

TEST(QuestionDialog, OkWithAMissingWordListShowsTheErrorAndKeepsStepsOneToSix)
{
    Dialog d(false);
    d.state.moPrevQuestion.append("a");
    d.state.moError.append("b");
    d.state.moQuestion.append("c");
    d.state.moAnswer.append("d");
    d.state.lastHazureCount = 3;
    d.open();
    d.ok();
    ASSERT_EQ(d.program.boxes.boxes().size(), 1u);
    EXPECT_EQ(d.program.boxes.boxes()[0].kind, MessageKind::Error);
    EXPECT_EQ(d.program.boxes.boxes()[0].text,
              QStringLiteral("Cannot open file ") + QString::fromStdString(d.dir.dir()) + QStringLiteral("dictionary/jyukugo.txt"));
    EXPECT_TRUE(d.frmAnswer().isVisible());
    EXPECT_TRUE(idle(d.program.windows));
    EXPECT_EQ(d.state.questionTotal, 10);
    EXPECT_EQ(d.state.lastHazureCount, 0);
    EXPECT_TRUE(d.frmAnswer().chkSameQuestion->isEnabled());
    EXPECT_TRUE(d.frmAnswer().chkErrorOnly->isEnabled());
    EXPECT_EQ(d.state.moPrevQuestion.count() + d.state.moError.count() + d.state.moQuestion.count()
                  + d.state.moAnswer.count(),
              0);
    EXPECT_EQ(control<QLineEdit>(d.program.windows.frmMain(), "txtQuestionNum")->text(), QStringLiteral("0"));
}

TEST(QuestionDialog, ReplayBoxesImposeThePreviousDrillAndLockTheOtherChoices)
{
    Dialog d;
    // Idioms, 2 questions in file order: the first answered right, the second wrong.
    d.runDrill(
        [&] {
            clickIndicator(d.frmAnswer().rgpQuestionFile->itemButton(1));
            clickIndicator(d.frmAnswer().chkRandom);
            d.typeCount(QStringLiteral("2"));
        },
        {text("いちごいちえ"), text("まちがい")});
    ASSERT_EQ(d.state.lastHazureCount, 1);
    TfrmAnswer *f = &d.frmAnswer();
    d.open();
    ASSERT_TRUE(f->chkSameQuestion->isEnabled());
    ASSERT_TRUE(f->chkErrorOnly->isEnabled());
    ASSERT_EQ(f->rgpQuestionFile->itemIndex(), 0);
    d.typeCount(QStringLiteral("30"));

    const struct {
        const char *name;
        QCheckBox *box;
        int count;
        QCheckBox *other;
    } rows[] = {
        {"same questions", f->chkSameQuestion, 2, f->chkErrorOnly},
        {"mistakes only", f->chkErrorOnly, 1, f->chkSameQuestion},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        clickIndicator(row.box);
        EXPECT_TRUE(row.box->isChecked());
        EXPECT_EQ(f->rgpQuestionFile->itemIndex(), 1);
        EXPECT_EQ(d.state.yojiMode, 1);
        EXPECT_EQ(f->cseQuestionNum->value(), row.count);
        EXPECT_FALSE(row.other->isChecked());
        for (QWidget *locked : std::initializer_list<QWidget *>{row.other, f->chkRandom, f->rgpQuestionFile, f->cseQuestionNum})
            EXPECT_FALSE(locked->isEnabled());
        EXPECT_TRUE(f->rgpQuestionType->isEnabled());
        EXPECT_EQ(d.state.sameQuestion, row.box == f->chkSameQuestion ? 1 : 0);
        EXPECT_EQ(d.state.errorOnly, row.box == f->chkErrorOnly ? 1 : 0);

        // Unchecked: free again, with the imposed values left in place.
        clickIndicator(row.box);
        for (QWidget *free : std::initializer_list<QWidget *>{row.other, f->chkRandom, f->rgpQuestionFile, f->cseQuestionNum})
            EXPECT_TRUE(free->isEnabled());
        EXPECT_EQ(f->rgpQuestionFile->itemIndex(), 1);
        EXPECT_EQ(f->cseQuestionNum->value(), row.count);
        EXPECT_EQ(d.state.sameQuestion + d.state.errorOnly, 0);
    }

    // When the word list is already the previous drill's, the question type stays.
    clickIndicator(f->rgpQuestionType->itemButton(1));
    clickIndicator(f->chkSameQuestion);
    EXPECT_EQ(f->rgpQuestionType->itemIndex(), 1);
    EXPECT_EQ(d.state.writeMode, 1);

    // A mistakes-only drill replays the wrong answer.
    clickIndicator(f->chkSameQuestion);
    clickIndicator(f->rgpQuestionType->itemButton(0));
    clickIndicator(f->chkErrorOnly);
    d.ok();
    EXPECT_EQ(control<QLabel>(d.program.windows.frmMain(), "lblKanji")->text(), text("一石二鳥"));
    EXPECT_EQ(d.state.questionTotal, 1);
    EXPECT_TRUE(d.program.boxes.boxes().empty());
}

TEST(QuestionDialog, MistakesOnlyAfterADrillWithoutMistakesIsRefused)
{
    Dialog d;
    d.runCompoundDrill({text("みやげ"), text("おとな")});
    ASSERT_EQ(d.state.lastHazureCount, 0);
    d.open();
    clickIndicator(d.frmAnswer().chkErrorOnly);
    EXPECT_EQ(d.program.boxes.texts(), std::vector<QString>{text("前回は全問正解しています")});
    EXPECT_FALSE(d.frmAnswer().chkErrorOnly->isChecked());
    EXPECT_EQ(d.state.errorOnly, 0);
    for (QWidget *free : std::initializer_list<QWidget *>{d.frmAnswer().chkSameQuestion, d.frmAnswer().chkErrorOnly, d.frmAnswer().chkRandom,
                                                          d.frmAnswer().rgpQuestionFile, d.frmAnswer().cseQuestionNum})
        EXPECT_TRUE(free->isEnabled());
}

TEST(QuestionDialog, FileOrderTakesTheReplayBoxesAwayAndGivesThemBackOnlyAfterADrill)
{
    const struct {
        const char *name;
        bool previousDrill;
    } rows[] = {{"after a drill", true}, {"before any drill", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Dialog d;
        if (row.previousDrill)
            d.runCompoundDrill({text("みやげ")});
        d.open();
        clickIndicator(d.frmAnswer().chkRandom);
        EXPECT_EQ(d.state.noRandom, 1);
        EXPECT_FALSE(d.frmAnswer().chkSameQuestion->isEnabled());
        EXPECT_FALSE(d.frmAnswer().chkErrorOnly->isEnabled());
        clickIndicator(d.frmAnswer().chkRandom);
        EXPECT_EQ(d.state.noRandom, 0);
        EXPECT_EQ(d.frmAnswer().chkSameQuestion->isEnabled(), row.previousDrill);
        EXPECT_EQ(d.frmAnswer().chkErrorOnly->isEnabled(), row.previousDrill);
    }
}

// An OK that fails still offers a replay, with file order left checked. Checking
// "前回と同じ問題をする" then unchecks file order, and the other replay box stays locked.
TEST(QuestionDialog, AReplayBoxCheckedOverFileOrderKeepsTheOtherLocked)
{
    Dialog d(false);
    d.open();
    clickIndicator(d.frmAnswer().chkRandom);
    d.ok();
    ASSERT_EQ(d.program.boxes.boxes().size(), 1u) << "the OK did not fail";
    ASSERT_TRUE(d.frmAnswer().chkRandom->isChecked());
    ASSERT_TRUE(d.frmAnswer().chkSameQuestion->isEnabled());

    clickIndicator(d.frmAnswer().chkSameQuestion);
    EXPECT_TRUE(d.frmAnswer().chkSameQuestion->isChecked());
    EXPECT_FALSE(d.frmAnswer().chkRandom->isChecked());
    EXPECT_EQ(d.state.noRandom, 0);
    for (QWidget *locked : std::initializer_list<QWidget *>{d.frmAnswer().chkErrorOnly, d.frmAnswer().chkRandom})
        EXPECT_FALSE(locked->isEnabled());

    // Unchecked, it gives back what it locked.
    clickIndicator(d.frmAnswer().chkSameQuestion);
    for (QWidget *free : std::initializer_list<QWidget *>{d.frmAnswer().chkErrorOnly, d.frmAnswer().chkRandom})
        EXPECT_TRUE(free->isEnabled());
}

TEST(QuestionDialog, AfterStopNothingIsOfferedForReplay)
{
    const struct {
        const char *name;
        QCheckBox *TfrmAnswer::*replay; // the box checked for the stopped drill, if any
    } rows[] = {
        {"an ordinary drill", nullptr},
        {"a same-questions drill", &TfrmAnswer::chkSameQuestion},
        {"a mistakes-only drill", &TfrmAnswer::chkErrorOnly},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Dialog d;
        d.runCompoundDrill({text("みやげ"), text("まちがい")});
        d.open();
        if (row.replay)
            clickIndicator(d.frmAnswer().*row.replay);
        d.ok();
        ASSERT_FALSE(idle(d.program.windows));
        QTest::mouseClick(control<QPushButton>(d.program.windows.frmMain(), "cmdStop"), Qt::LeftButton);
        ASSERT_TRUE(idle(d.program.windows));

        d.open();
        EXPECT_FALSE(d.frmAnswer().chkSameQuestion->isEnabled());
        EXPECT_FALSE(d.frmAnswer().chkErrorOnly->isEnabled());
        EXPECT_FALSE(d.frmAnswer().chkSameQuestion->isChecked());
        EXPECT_FALSE(d.frmAnswer().chkErrorOnly->isChecked());
        EXPECT_TRUE(d.frmAnswer().chkRandom->isEnabled());
        EXPECT_TRUE(d.frmAnswer().rgpQuestionFile->isEnabled());
        EXPECT_TRUE(d.frmAnswer().cseQuestionNum->isEnabled());
        EXPECT_EQ(d.state.sameQuestion + d.state.errorOnly, 0);
    }
}

TEST(QuestionDialog, TabGoesThroughTheControlsInTheirOrder)
{
    Dialog d;
    d.runCompoundDrill({text("みやげ")}); // the replay boxes take the focus too
    d.open();
    d.frmAnswer().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.frmAnswer()));
    TfrmAnswer *f = &d.frmAnswer();
    // The described controls in their order, then the area below them.
    std::vector<QWidget *> order = {f->chkSameQuestion, f->chkErrorOnly, f->chkRandom,
                                    f->rgpQuestionType->itemButton(0), f->cseQuestionNum,
                                    f->cmdOk, f->cmdCancel, f->rgpQuestionFile->itemButton(0)};
    order.insert(order.end(), f->choices->chkGrades.begin(), f->choices->chkGrades.end());
    order.push_back(f->choices->rgpOrder->itemButton(0));
    order.push_back(f->chkSameQuestion);
    f->chkSameQuestion->setFocus();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == order[i] || order[i]->isAncestorOf(focus)) << "step " << i;
    }
    f->close();
}

TEST(QuestionDialog, MinimisingAndRestoringKeepsTheChoicesMade)
{
    Dialog d;
    d.open();
    d.frmAnswer().rgpQuestionFile->setItemIndex(1);
    d.frmAnswer().rgpQuestionType->setItemIndex(1);
    d.frmAnswer().chkRandom->setChecked(true);
    d.frmAnswer().setWindowState(Qt::WindowMinimized);
    d.frmAnswer().setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(d.frmAnswer().isVisible());
    EXPECT_EQ(d.frmAnswer().rgpQuestionFile->itemIndex(), 1);
    EXPECT_EQ(d.frmAnswer().rgpQuestionType->itemIndex(), 1);
    EXPECT_TRUE(d.frmAnswer().chkRandom->isChecked());
    EXPECT_EQ(d.program.windows.frmMain().state.writeMode, 1);
    EXPECT_EQ(d.program.windows.frmMain().state.yojiMode, 1);
    d.frmAnswer().close();
}

TEST(QuestionDialog, RadioItemsAreDrawnInsideTheirGroupFrames)
{
    Dialog d;
    d.open();
    for (RadioGroup *group : {d.frmAnswer().rgpQuestionFile, d.frmAnswer().rgpQuestionType}) {
        SCOPED_TRACE(group->title().toStdString());
        // The frame's top and bottom lines, found down a column right of every item.
        const QImage image = group->grab().toImage();
        const int x = image.width() - 3;
        const QRgb background = image.pixel(x, 0);
        int frameTop = 0;
        while (frameTop < image.height() && image.pixel(x, frameTop) == background)
            ++frameTop;
        int frameBottom = image.height() - 1;
        while (frameBottom > frameTop && image.pixel(x, frameBottom) == background)
            --frameBottom;
        for (int i = 0; i < group->count(); ++i) {
            const QRect item = group->itemButton(i)->geometry();
            EXPECT_LT(item.right(), x);
            EXPECT_GT(item.top(), frameTop) << "item " << i;
            EXPECT_LT(item.bottom(), frameBottom) << "item " << i;
            EXPECT_GE(item.height(), group->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight)) << "item " << i;
        }
    }
    d.frmAnswer().close();
}

} // namespace
