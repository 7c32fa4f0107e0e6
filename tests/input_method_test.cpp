// Typing as a Japanese learner types: real key and pointer events (xdotool) on an X
// server, through fcitx5 with mozc in hiragana mode, into the real window set. Run by
// input_method_test.sh, which starts that stack; the test reads the drill state to see
// what was judged.
#include "app/TfrmMain.h"
#include "dialogs/TfrmAdd.h"
#include "dialogs/TfrmAnswer.h"
#include "platform_ui/clock_timer.h"
#include "platform/cp932.h"
#include "platform_ui/fonts.h"
#include "platform_ui/kana_input.h"
#include "platform_ui/spin_edit.h"
#include "tests/support/hand_clock.h"
#include "tests/support/program.h"
#include "tests/support/running_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/x_desktop.h"
#include "tests/support/controls.h"
#include "platform_ui/composing_edit.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

using namespace fudemaru;
using test::control;

namespace {

using test::clickWithTheMouse;
using test::focusWindow;
using test::pressEnter;
using test::typeKeys;
using test::waitFor;
using test::xdotool;

QString answerBox(WindowSet &windows) { return control<ComposingEdit>(windows.frmMain(), "txtKaitou")->text(); }

// Waits until the edit has done asking for Japanese input since it took the focus.
void waitUntilAsked(QWidget *edit)
{
    ASSERT_TRUE(waitFor([edit] { return !stillAskingForKanaInput(edit); })) << "the edit kept asking for Japanese input";
}

// What the input method shows as being composed in a widget (the underlined text before
// it commits), as its events to the widget tell.
class Composition : public QObject {
public:
    explicit Composition(QWidget *widget) : widget_(widget) { QApplication::instance()->installEventFilter(this); }
    ~Composition() override { QApplication::instance()->removeEventFilter(this); }

    const QString &text() const { return text_; }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod
            && (receiver == widget_ || widget_->isAncestorOf(qobject_cast<QWidget *>(receiver))))
            text_ = static_cast<QInputMethodEvent *>(event)->preeditString();
        return false;
    }

private:
    QWidget *widget_;
    QString text_;
};

// Types a key into the edit until the input method composes it instead of the edit
// taking it as it is, which it does until the window's input context is made; false
// when it never does.
template <typename Edit>
bool typeUntilComposed(Edit *edit, const QString &key)
{
    Composition composing(edit);
    for (int tries = 0; tries < 20; ++tries) {
        edit->clear();
        typeKeys(key);
        if (!waitFor([&] { return edit->text() == key || !composing.text().isEmpty(); }))
            return false;
        if (!composing.text().isEmpty())
            return true;
    }
    return false;
}

// The real windows on a folder whose word list asks 学校 (がっこう) every time, the main
// window active; the input method is checked to turn "a" into あ in the answer box
// before each test.
class InputMethod : public testing::Test {
protected:
    test::TempDir dir;
    std::unique_ptr<test::Program> program;

    DrillState &state() { return program->windows.frmMain().state; }

    void SetUp() override
    {
        const std::string entry = cp932::fromUtf8("学校=がっこう*1202\r\n");
        dir.write("dictionary/jyukugo.txt", entry + entry + entry);
        program = std::make_unique<test::Program>(dir);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->windows.frmMain()));
        focusWindow(&program->windows.frmMain());
        control<ComposingEdit>(program->windows.frmMain(), "txtKaitou")->setFocus();
        // The window's input context is made, and mozc's server started, only after the
        // window is shown; until then keys arrive as they are.
        // Each round gives the box the focus again, which asks for Japanese input anew
        // (where new fields start with it off), and ends when the box holds what came of
        // the key: "a" as it is, or あ.
        for (int round = 0; round < 20 && answerBox(program->windows) != QStringLiteral("あ"); ++round) {
            control<ComposingEdit>(program->windows.frmMain(), "txtKaitou")->clearFocus();
            control<ComposingEdit>(program->windows.frmMain(), "txtKaitou")->setFocus();
            control<ComposingEdit>(program->windows.frmMain(), "txtKaitou")->clear();
            waitUntilAsked(control<ComposingEdit>(program->windows.frmMain(), "txtKaitou"));
            typeKeys(QStringLiteral("a"));
            pressEnter();
            ASSERT_TRUE(waitFor([&] { return !answerBox(program->windows).isEmpty(); })) << "the key did not reach the answer box";
        }
        ASSERT_EQ(answerBox(program->windows), QStringLiteral("あ"))
            << "the input method did not turn \"a\" into あ (fcitx5 with mozc in hiragana mode)";
        control<ComposingEdit>(program->windows.frmMain(), "txtKaitou")->clear();
    }

    // Starts a drill of the given count through the question-settings dialog, then
    // gives the main window back the X focus (there is no window manager to do it).
    void startDrill(const std::function<void()> &chooseCount)
    {
        test::whileModal([&] { control<QPushButton>(program->windows.frmMain(), "cmdStart")->click(); }, chooseCount);
        ASSERT_FALSE(program->windows.frmAnswer().isVisible());
        focusWindow(&program->windows.frmMain());
    }

    void startDrill(int count)
    {
        startDrill([this, count] {
            program->windows.frmAnswer().cseQuestionNum->setValue(count);
            program->windows.frmAnswer().cmdOk->click();
        });
    }

    int judged() { return state().atariCount + state().hazureCount; }
};

TEST_F(InputMethod, EnterCommitsTheReadingAndASecondEnterJudgesIt)
{
    startDrill(2);
    EXPECT_TRUE(control<ComposingEdit>(program->windows.frmMain(), "txtKaitou")->hasFocus());
    typeKeys(QStringLiteral("gakkou"));
    pressEnter();
    ASSERT_TRUE(waitFor([&] { return answerBox(program->windows) == QStringLiteral("がっこう"); }))
        << "the box holds \"" << answerBox(program->windows).toStdString() << "\"";
    EXPECT_EQ(judged(), 0) << "the Enter that commits the reading must not judge it";

    pressEnter();
    ASSERT_TRUE(waitFor([this] { return judged() == 1; }));
    EXPECT_EQ(state().atariCount, 1);
    EXPECT_EQ(answerBox(program->windows), QString());
}

TEST_F(InputMethod, AReadingStillBeingComposedWhenTheTimeRunsOutIsJudged)
{
    test::HandClock clock;
    state().timerOn = 1;
    state().timeReload = 2;
    startDrill(2);
    Composition composing(control<ComposingEdit>(program->windows.frmMain(), "txtKaitou"));
    typeKeys(QStringLiteral("gakkou"));
    ASSERT_TRUE(waitFor([&] { return composing.text() == QStringLiteral("がっこう"); }))
        << "the input method shows \"" << composing.text().toStdString() << "\"";
    // 2, 1, 0, and out of time.
    for (int second = 0; second < 3; ++second) {
        clock.now += std::chrono::seconds(1);
        control<ClockTimer>(program->windows.frmMain(), "tmrTimer")->check();
    }
    ASSERT_TRUE(waitFor([this] { return judged() == 1; })) << "the time limit did not judge the answer";
    EXPECT_EQ(state().atariCount, 1) << "the reading being composed was not what was judged";
    // The reading was committed once, and the input method let it go: the next key
    // starts a reading of its own. What it might still send of the old one would come
    // before that key.
    waitUntilAsked(control<ComposingEdit>(program->windows.frmMain(), "txtKaitou"));
    typeKeys(QStringLiteral("a"));
    pressEnter();
    ASSERT_TRUE(waitFor([&] { return !answerBox(program->windows).isEmpty(); })) << "the key did not reach the answer box";
    EXPECT_EQ(answerBox(program->windows), QStringLiteral("あ"));
    control<QPushButton>(program->windows.frmMain(), "cmdStop")->click();
}

TEST_F(InputMethod, ACountTypedWithTheInputMethodOnSetsTheNumberOfQuestions)
{
    startDrill([&] {
        focusWindow(&program->windows.frmAnswer());
        SpinEdit *count = program->windows.frmAnswer().cseQuestionNum;
        count->setFocus();
        // Until the dialog's input context is made, a key arrives as it is; once it is,
        // mozc composes the digit and the box shows nothing of it yet.
        ASSERT_TRUE(typeUntilComposed(count, QStringLiteral("3"))) << "the input method did not compose the digit";
        pressEnter();
        EXPECT_TRUE(waitFor([count] { return count->text() == QStringLiteral("３"); }))
            << "the count box holds \"" << count->text().toStdString() << "\"";
        pressEnter();
        EXPECT_TRUE(waitFor([&] { return !program->windows.frmAnswer().isVisible(); }));
    });
    EXPECT_EQ(state().questionTotal, 3);
    EXPECT_EQ(control<QLineEdit>(program->windows.frmMain(), "txtQuestionNum")->text(), QStringLiteral("1"));
}

TEST_F(InputMethod, AReadingTypedAfterResultWasClickedGoesIntoTheAnswerBox)
{
    startDrill(3);
    clickWithTheMouse(control<QPushButton>(program->windows.frmMain(), "cmdResult"));
    ASSERT_TRUE(waitFor([this] { return judged() == 1; }));
    EXPECT_EQ(state().hazureCount, 1);

    typeKeys(QStringLiteral("gakkou"));
    pressEnter();
    EXPECT_TRUE(waitFor([&] { return answerBox(program->windows) == QStringLiteral("がっこう"); }))
        << "the box holds \"" << answerBox(program->windows).toStdString() << "\"";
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
    EXPECT_TRUE(waitFor([&] { return answerBox(program->windows) == QStringLiteral("がっこう"); }))
        << "the box holds \"" << answerBox(program->windows).toStdString() << "\"";
    pressEnter();
    ASSERT_TRUE(waitFor([this] { return judged() == 1; }));
    EXPECT_EQ(state().atariCount, 1);

    // Off during the drill, the box keeping the focus: the next question turns it on.
    waitUntilAsked(control<ComposingEdit>(program->windows.frmMain(), "txtKaitou"));
    switchTheInputMethodOff();
    typeKeys(QStringLiteral("x"));
    ASSERT_TRUE(waitFor([&] { return answerBox(program->windows) == QStringLiteral("x"); })) << "the input method did not switch off";
    pressEnter();
    ASSERT_TRUE(waitFor([this] { return judged() == 2; }));
    EXPECT_TRUE(control<ComposingEdit>(program->windows.frmMain(), "txtKaitou")->hasFocus());
    waitUntilAsked(control<ComposingEdit>(program->windows.frmMain(), "txtKaitou"));
    typeKeys(QStringLiteral("gakkou"));
    pressEnter();
    EXPECT_TRUE(waitFor([&] { return answerBox(program->windows) == QStringLiteral("がっこう"); }))
        << "the box holds \"" << answerBox(program->windows).toStdString() << "\"";
    control<QPushButton>(program->windows.frmMain(), "cmdStop")->click();
}

// The visible windows of the input method's candidate list (fcitx5's own windows).
QList<QRect> candidateWindows()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--class"), QStringLiteral("fcitx")});
    EXPECT_TRUE(search.waitForFinished(30000)) << "xdotool search did not finish";
    QList<QRect> windows;
    for (const QByteArray &id : search.readAllStandardOutput().split('\n')) {
        if (id.trimmed().isEmpty())
            continue;
        QProcess geometry;
        geometry.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                                                   QString::fromLatin1(id.trimmed())});
        EXPECT_TRUE(geometry.waitForFinished(30000)) << "xdotool getwindowgeometry did not finish";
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
    const QRect buttons(control<QPushButton>(program->windows.frmMain(), "cmdStart")->mapToGlobal(QPoint(0, 0)),
                        control<QPushButton>(program->windows.frmMain(), "cmdStop")->mapToGlobal(QPoint(control<QPushButton>(program->windows.frmMain(), "cmdStop")->width(), control<QPushButton>(program->windows.frmMain(), "cmdStop")->height())));
    for (const QRect &list : candidateWindows())
        EXPECT_FALSE(list.intersects(buttons)) << "the candidate list at " << list.x() << "," << list.y() << " "
                                               << list.width() << "x" << list.height() << " covers the buttons";

    test::clickWithTheMouse(control<QPushButton>(program->windows.frmMain(), "cmdResult"));
    ASSERT_TRUE(waitFor([this] { return judged() == 1; })) << "the click did not reach 結果";
    EXPECT_EQ(state().atariCount, 1) << "the reading being composed was not what was judged";
    control<QPushButton>(program->windows.frmMain(), "cmdStop")->click();
}

TEST_F(InputMethod, TheAddEntryFieldsTurnTheInputMethodOnWhenTheyTakeTheFocus)
{
    test::whileModal([&] { control<QAction>(program->windows.frmMain(), "cmdAdd")->trigger(); }, [&] {
        focusWindow(&program->windows.frmAdd());
        QLineEdit *kanji = program->windows.frmAdd().txtKanji;
        QLineEdit *yomi = program->windows.frmAdd().txtYomi;
        kanji->setFocus();
        // Until the dialog's input context is made, keys arrive as they are.
        ASSERT_TRUE(typeUntilComposed(kanji, QStringLiteral("a"))) << "the input method did not compose the key";
        xdotool({QStringLiteral("key"), QStringLiteral("BackSpace")});
        waitUntilAsked(kanji);

        // The learner switches the input method off, then moves to the reading.
        QProcess::execute(QStringLiteral("fcitx5-remote"), {QStringLiteral("-c")});
        typeKeys(QStringLiteral("a"));
        EXPECT_TRUE(waitFor([kanji] { return kanji->text() == QStringLiteral("a"); }))
            << "the input method did not switch off";
        yomi->setFocus();
        waitUntilAsked(yomi);
        typeKeys(QStringLiteral("a"));
        pressEnter();
        EXPECT_TRUE(waitFor([yomi] { return yomi->text() == QStringLiteral("あ"); }))
            << "the reading box holds \"" << yomi->text().toStdString() << "\"";
        program->windows.frmAdd().close();
    }, 30000);
}

// fcitx5 as it is set up by default: every new input field starts with the input
// method off. Run by the script with that configuration only.
class InputMethodOffByDefault : public InputMethod {};

TEST_F(InputMethodOffByDefault, TheFirstFieldOfAWindowJustShownTurnsTheInputMethodOn)
{
    // The answer box has Japanese input on; the add-entry dialog is new, and so is the
    // input context its fields type through.
    test::whileModal([&] { control<QAction>(program->windows.frmMain(), "cmdAdd")->trigger(); }, [&] {
        focusWindow(&program->windows.frmAdd());
        QLineEdit *kanji = program->windows.frmAdd().txtKanji;
        kanji->setFocus();
        ASSERT_TRUE(kanji->hasFocus());
        waitUntilAsked(kanji);
        Composition composing(kanji);
        typeKeys(QStringLiteral("a"));
        ASSERT_TRUE(waitFor([&] { return kanji->text() == QStringLiteral("a") || !composing.text().isEmpty(); }))
            << "the key did not reach the field";
        const bool latin = kanji->text() == QStringLiteral("a");
        EXPECT_FALSE(latin) << "the field took \"a\" in Latin input";
        if (!latin) {
            pressEnter();
            EXPECT_TRUE(waitFor([kanji] { return kanji->text() == QStringLiteral("あ"); }))
                << "the kanji box holds \"" << kanji->text().toStdString() << "\"";
        }
        program->windows.frmAdd().close();
    }, 30000);
}

} // namespace
