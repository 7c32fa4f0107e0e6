// Typing as a Japanese learner types: real key and pointer events (xdotool) on an X
// server, through fcitx5 with mozc in hiragana mode, into the real window set. Run by
// input_method_test.sh, which starts that stack; the test reads the drill state to see
// what was judged.
#include "app/TfrmMain.h"
#include "dialogs/TfrmAdd.h"
#include "dialogs/TfrmAnswer.h"
#include "platform/cp932.h"
#include "platform_ui/fonts.h"
#include "platform_ui/spin_edit.h"
#include "tests/support/program.h"
#include "tests/support/running_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/x_desktop.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace fudemaru;

namespace {

using test::clickWithTheMouse;
using test::focusWindow;
using test::pressEnter;
using test::typeKeys;
using test::waitFor;
using test::xdotool;

QString answerBox() { return frmMain->txtKaitou->text(); }

// The real windows on a folder whose word list asks 学校 (がっこう) every time, the main
// window active; the input method is checked to turn "a" into あ in the answer box
// before each test.
class InputMethod : public testing::Test {
protected:
    test::TempDir dir;
    std::unique_ptr<test::Program> program;

    DrillState &state() { return frmMain->state; }

    void SetUp() override
    {
        const std::string entry = cp932::fromUtf8("学校=がっこう*1202\r\n");
        dir.write("dictionary/jyukugo.txt", entry + entry + entry);
        program = std::make_unique<test::Program>(dir);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain));
        focusWindow(frmMain);
        frmMain->txtKaitou->setFocus();
        // The window's input context is made, and mozc's server started, only after the
        // window is shown; until then keys arrive as they are.
        // Each round gives the box the focus again, which asks for Japanese input anew
        // (where new fields start with it off).
        QElapsedTimer clock;
        clock.start();
        do {
            frmMain->txtKaitou->clearFocus();
            frmMain->txtKaitou->setFocus();
            frmMain->txtKaitou->clear();
            typeKeys(QStringLiteral("a"));
            pressEnter();
        } while (!waitFor([] { return answerBox() == QStringLiteral("あ"); }, 1000) && clock.elapsed() < 20000);
        ASSERT_EQ(answerBox(), QStringLiteral("あ"))
            << "the input method did not turn \"a\" into あ (fcitx5 with mozc in hiragana mode)";
        frmMain->txtKaitou->clear();
    }

    // Starts a drill of the given count through the question-settings dialog, then
    // gives the main window back the X focus (there is no window manager to do it).
    void startDrill(const std::function<void()> &chooseCount)
    {
        test::whileModal([] { frmMain->cmdStart->click(); }, chooseCount, 30000);
        ASSERT_FALSE(frmAnswer->isVisible());
        focusWindow(frmMain);
    }

    void startDrill(int count)
    {
        startDrill([count] {
            frmAnswer->cseQuestionNum->setValue(count);
            frmAnswer->cmdOk->click();
        });
    }

    int judged() { return state().atariCount + state().hazureCount; }
};

TEST_F(InputMethod, EnterCommitsTheReadingAndASecondEnterJudgesIt)
{
    startDrill(2);
    EXPECT_TRUE(frmMain->txtKaitou->hasFocus());
    typeKeys(QStringLiteral("gakkou"));
    pressEnter();
    ASSERT_TRUE(waitFor([] { return answerBox() == QStringLiteral("がっこう"); }))
        << "the box holds \"" << answerBox().toStdString() << "\"";
    EXPECT_EQ(judged(), 0) << "the Enter that commits the reading must not judge it";

    pressEnter();
    ASSERT_TRUE(waitFor([this] { return judged() == 1; }));
    EXPECT_EQ(state().atariCount, 1);
    EXPECT_EQ(answerBox(), QString());
}

TEST_F(InputMethod, AReadingStillBeingComposedWhenTheTimeRunsOutIsJudged)
{
    state().timerOn = 1;
    state().timeReload = 2;
    startDrill(2);
    typeKeys(QStringLiteral("gakkou"));
    ASSERT_TRUE(waitFor([this] { return judged() == 1; }, 8000)) << "the time limit did not judge the answer";
    EXPECT_EQ(state().atariCount, 1) << "the reading being composed was not what was judged";
    // The next question starts with an empty box: the reading was committed once.
    QTest::qWait(300);
    EXPECT_EQ(answerBox(), QString());
    frmMain->cmdStop->click();
}

TEST_F(InputMethod, ACountTypedWithTheInputMethodOnSetsTheNumberOfQuestions)
{
    startDrill([] {
        focusWindow(frmAnswer);
        SpinEdit *count = frmAnswer->cseQuestionNum;
        count->setFocus();
        // Until the dialog's input context is made, a key arrives as it is; once it is,
        // mozc composes the digit and the box shows nothing of it yet.
        QElapsedTimer clock;
        clock.start();
        do {
            count->clear();
            typeKeys(QStringLiteral("3"));
        } while (waitFor([count] { return count->text() == QStringLiteral("3"); }, 700) && clock.elapsed() < 10000);
        pressEnter();
        EXPECT_TRUE(waitFor([count] { return count->text() == QStringLiteral("３"); }))
            << "the count box holds \"" << count->text().toStdString() << "\"";
        pressEnter();
        EXPECT_TRUE(waitFor([] { return !frmAnswer->isVisible(); }));
    });
    EXPECT_EQ(state().questionTotal, 3);
    EXPECT_EQ(frmMain->txtQuestionNum->text(), QStringLiteral("1"));
}

TEST_F(InputMethod, AReadingTypedAfterResultWasClickedGoesIntoTheAnswerBox)
{
    startDrill(3);
    clickWithTheMouse(frmMain->cmdResult);
    ASSERT_TRUE(waitFor([this] { return judged() == 1; }));
    EXPECT_EQ(state().hazureCount, 1);

    typeKeys(QStringLiteral("gakkou"));
    pressEnter();
    EXPECT_TRUE(waitFor([] { return answerBox() == QStringLiteral("がっこう"); }))
        << "the box holds \"" << answerBox().toStdString() << "\"";
    pressEnter();
    ASSERT_TRUE(waitFor([this] { return judged() == 2; }));
    EXPECT_EQ(state().atariCount, 1);
    EXPECT_EQ(state().hazureCount, 1);
}

// The learner has Japanese input off, as fcitx5 starts every field by default.
void switchTheInputMethodOff()
{
    QProcess::execute(QStringLiteral("fcitx5-remote"), {QStringLiteral("-c")});
    ASSERT_TRUE(waitFor([] {
        QProcess state;
        state.start(QStringLiteral("fcitx5-remote"), QStringList());
        state.waitForFinished(5000);
        return state.readAllStandardOutput().trimmed() == "1";
    })) << "fcitx5 did not switch its input method off";
}

TEST_F(InputMethod, EveryReadingQuestionTurnsTheInputMethodOnInTheAnswerBox)
{
    // Off before the drill: the first question turns it on.
    switchTheInputMethodOff();
    startDrill(3);
    typeKeys(QStringLiteral("gakkou"));
    pressEnter();
    EXPECT_TRUE(waitFor([] { return answerBox() == QStringLiteral("がっこう"); }))
        << "the box holds \"" << answerBox().toStdString() << "\"";
    pressEnter();
    ASSERT_TRUE(waitFor([this] { return judged() == 1; }));
    EXPECT_EQ(state().atariCount, 1);

    // Off during the drill, the box keeping the focus: the next question turns it on.
    QTest::qWait(1500); // after the box has asked for this question (for about a second)
    switchTheInputMethodOff();
    typeKeys(QStringLiteral("x"));
    ASSERT_TRUE(waitFor([] { return answerBox() == QStringLiteral("x"); })) << "the input method did not switch off";
    pressEnter();
    ASSERT_TRUE(waitFor([this] { return judged() == 2; }));
    EXPECT_TRUE(frmMain->txtKaitou->hasFocus());
    QTest::qWait(300);
    typeKeys(QStringLiteral("gakkou"));
    pressEnter();
    EXPECT_TRUE(waitFor([] { return answerBox() == QStringLiteral("がっこう"); }))
        << "the box holds \"" << answerBox().toStdString() << "\"";
    frmMain->cmdStop->click();
}

// The visible windows of the input method's candidate list (fcitx5's own windows).
QList<QRect> candidateWindows()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--class"), QStringLiteral("fcitx")});
    search.waitForFinished(5000);
    QList<QRect> windows;
    for (const QByteArray &id : search.readAllStandardOutput().split('\n')) {
        if (id.trimmed().isEmpty())
            continue;
        QProcess geometry;
        geometry.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                                                   QString::fromLatin1(id.trimmed())});
        geometry.waitForFinished(5000);
        int x = 0, y = 0, width = 0, height = 0;
        for (const QByteArray &line : geometry.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> pair = line.split('=');
            if (pair.size() != 2)
                continue;
            const int value = pair[1].toInt();
            if (pair[0] == "X") x = value;
            else if (pair[0] == "Y") y = value;
            else if (pair[0] == "WIDTH") width = value;
            else if (pair[0] == "HEIGHT") height = value;
        }
        if (width > 1 && height > 1)
            windows.append(QRect(x, y, width, height));
    }
    return windows;
}

TEST_F(InputMethod, AClickOnResultWhileTheCandidateListIsOpenJudgesTheComposedReading)
{
    startDrill(2);
    // mozc suggests words for a reading being typed, in a list of its own.
    typeKeys(QStringLiteral("gakkou"));
    ASSERT_TRUE(waitFor([] { return !candidateWindows().isEmpty(); })) << "no candidate list opened";
    const QRect buttons(frmMain->cmdStart->mapToGlobal(QPoint(0, 0)),
                        frmMain->cmdStop->mapToGlobal(QPoint(frmMain->cmdStop->width(), frmMain->cmdStop->height())));
    for (const QRect &list : candidateWindows())
        EXPECT_FALSE(list.intersects(buttons)) << "the candidate list at " << list.x() << "," << list.y() << " "
                                               << list.width() << "x" << list.height() << " covers the buttons";

    test::clickWithTheMouse(frmMain->cmdResult);
    ASSERT_TRUE(waitFor([this] { return judged() == 1; })) << "the click did not reach 結果";
    EXPECT_EQ(state().atariCount, 1) << "the reading being composed was not what was judged";
    frmMain->cmdStop->click();
}

TEST_F(InputMethod, TheAddEntryFieldsTurnTheInputMethodOnWhenTheyTakeTheFocus)
{
    test::whileModal([] { frmMain->cmdAdd->trigger(); }, [] {
        focusWindow(frmAdd);
        QLineEdit *kanji = frmAdd->txtKanji;
        QLineEdit *yomi = frmAdd->txtYomi;
        kanji->setFocus();
        // Until the dialog's input context is made, keys arrive as they are.
        QElapsedTimer clock;
        clock.start();
        do {
            kanji->clear();
            typeKeys(QStringLiteral("a"));
        } while (waitFor([kanji] { return kanji->text() == QStringLiteral("a"); }, 700) && clock.elapsed() < 10000);
        xdotool({QStringLiteral("key"), QStringLiteral("BackSpace")});

        // The learner switches the input method off, then moves to the reading.
        QProcess::execute(QStringLiteral("fcitx5-remote"), {QStringLiteral("-c")});
        typeKeys(QStringLiteral("a"));
        EXPECT_TRUE(waitFor([kanji] { return kanji->text() == QStringLiteral("a"); }))
            << "the input method did not switch off";
        yomi->setFocus();
        QTest::qWait(300);
        typeKeys(QStringLiteral("a"));
        pressEnter();
        EXPECT_TRUE(waitFor([yomi] { return yomi->text() == QStringLiteral("あ"); }))
            << "the reading box holds \"" << yomi->text().toStdString() << "\"";
        frmAdd->close();
    }, 30000);
}

// fcitx5 as it is set up by default: every new input field starts with the input
// method off. Run by the script with that configuration only.
class InputMethodOffByDefault : public InputMethod {};

TEST_F(InputMethodOffByDefault, TheFirstFieldOfAWindowJustShownTurnsTheInputMethodOn)
{
    // The answer box has Japanese input on; the add-entry dialog is new, and so is the
    // input context its fields type through.
    test::whileModal([] { frmMain->cmdAdd->trigger(); }, [] {
        focusWindow(frmAdd);
        QLineEdit *kanji = frmAdd->txtKanji;
        kanji->setFocus();
        ASSERT_TRUE(kanji->hasFocus());
        // Past the time the field asks for Japanese input after taking the focus.
        QTest::qWait(2000);
        typeKeys(QStringLiteral("a"));
        const bool latin = waitFor([kanji] { return kanji->text() == QStringLiteral("a"); }, 1000);
        EXPECT_FALSE(latin) << "the field took \"a\" in Latin input";
        if (!latin) {
            pressEnter();
            EXPECT_TRUE(waitFor([kanji] { return kanji->text() == QStringLiteral("あ"); }))
                << "the kanji box holds \"" << kanji->text().toStdString() << "\"";
        }
        frmAdd->close();
    }, 30000);
}

} // namespace
