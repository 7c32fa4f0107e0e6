// Random command sequences over the real windows, each step checked against a small model
// of the drill: its counters, its four lists, the command states, the feedback given and
// the files on disk. FUDEMARU_STRESS_STEPS sets the number of steps (default 3000).

#include "app/TfrmMain.h"
#include "dialogs/TfrmAdd.h"
#include "dialogs/TfrmAnswer.h"
#include "dialogs/TfrmResult.h"
#include "dialogs/TfrmSetup.h"
#include "platform_ui/drawing_pad.h"
#include "platform_ui/clock_timer.h"
#include "platform/cp932.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/sound.h"
#include "platform_ui/spin_edit.h"
#include "tests/support/hand_clock.h"
#include "tests/support/modal_actor.h"
#include "tests/support/program.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/controls.h"
#include "platform_ui/composing_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>

using namespace fudemaru;
using test::control;

namespace {

std::string sjis(const std::string &utf8) { return cp932::fromUtf8(utf8); }
QString qt(const std::string &cp932Bytes) { return QString::fromStdString(cp932::toUtf8(cp932Bytes)); }

// Stroke codes are drawn with two strokes: "11" to the right and "02" straight down. The
// readings overlap (はな in はなび) so that accepted codes are shared as their lookup says.
const char *const compoundLines[] = {
    "土産=みやげ*1102", "大人=おとな*02", "学校=がっこう*111102", "日本=にほん*0211",
    "花火=はなび*11",   "花=はな*0202",   "一=いち*",
};
const char *const idiomLines[] = {
    "一期一会=いちごいちえ*一生に一度の出会い", "一石二鳥=いっせきにちょう*一つの行為で二つの利益",
    "十人十色=じゅうにんといろ*人それぞれ",     "温故知新=おんこちしん*古きをたずねて新しきを知る",
    "四苦八苦=しくはっく*ひどく苦しむこと",     "七転八起=しちてんはっき*何度失敗しても立ち上がる",
};

struct Parts {
    std::string headword, reading, third;
};

Parts split(const std::string &line)
{
    const std::size_t eq = line.find('=');
    const std::string rest = eq == std::string::npos ? line : line.substr(eq + 1);
    const std::size_t star = rest.find('*');
    return {eq == std::string::npos ? std::string() : line.substr(0, eq),
            star == std::string::npos ? std::string() : rest.substr(0, star),
            star == std::string::npos ? rest : rest.substr(star + 1)};
}

class RecordedSounds : public SoundPlayer {
public:
    RecordedSounds() { setSoundPlayer(this); }
    ~RecordedSounds() override { setSoundPlayer(nullptr); }
    void play(const std::string &path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// What the program should hold after every step.
struct Model {
    std::string compounds, idioms, accepted; // the files' bytes
    std::vector<std::string> prev, error, question, answer;
    bool running = false;
    bool replayOffered = false;   // a drill was started and not stopped since
    bool replayBoxEnabled = false; // as the dialog was left
    int total = 10, asked = 0, atari = 0, hazure = 0, lastHazure = 0, lastNum = 10, lastFile = 0;
    int file = 0, type = 0, entryCount = 0;
    bool same = false, errorOnly = false, fileOrder = false;
    std::string line, questionText, answerText, answerCode;
    std::string drawn;
    std::string typed;
    int timerOn = 0, reload = 6, showResult = 1, showError = 0, seikaiOn = 1, hazureOn = 0;
    bool timerActive = false;
    int timeLeft = 0;
    std::vector<QString> boxes;
    std::size_t sounds = 0;
    std::vector<std::string> modals;

    std::vector<std::string> lines(int which) const
    {
        std::vector<std::string> result;
        std::istringstream in(which == 0 ? compounds : idioms);
        for (std::string l; std::getline(in, l);)
            result.push_back(l.substr(0, l.size() - 1)); // without the CR
        return result;
    }

    bool acceptedCode(const std::string &code) const
    {
        if (questionText.empty())
            return false;
        std::istringstream in(accepted);
        for (std::string l; std::getline(in, l);) {
            l.pop_back();
            const std::size_t eq = l.find('=');
            if (l.find(questionText) != std::string::npos && (eq == std::string::npos ? l : l.substr(eq + 1)) == code)
                return true;
        }
        return false;
    }

    void present(const std::string &entry)
    {
        line = entry;
        prev.push_back(entry);
        const Parts p = split(entry);
        if (type == 0) {
            questionText = p.headword, answerText = p.reading, answerCode = p.third;
        } else if (file == 0) {
            questionText = p.reading, answerText = p.headword, answerCode = p.third;
        } else {
            questionText = p.third, answerText = p.headword, answerCode = p.reading;
        }
        ++asked;
        if (timerOn == 1) {
            timerActive = true;
            timeLeft = reload;
        }
    }
};

class Stress {
public:
    explicit Stress(unsigned seed) : random_(seed), program_(prepared(dir_))
    {
        model_.compounds = dir_.read("dictionary/jyukugo.txt");
        model_.idioms = dir_.read("dictionary/yoji.txt");
    }

    void step()
    {
        const int roll = pick(100);
        if (!model_.running) {
            if (roll < 60)
                start();
            else if (roll < 75)
                settings();
            else if (roll < 85)
                add();
            else
                scribble();
        } else if (roll < 45) {
            answer();
        } else if (roll < 65) {
            ticks();
        } else if (roll < 72) {
            scribble();
        } else if (roll < 77) {
            QTest::mouseClick(control<QPushButton>(program_.windows.frmMain(), "cmdStop"), Qt::LeftButton);
            stop();
        } else if (roll < 82) {
            clearPad();
        } else if (roll < 92) {
            settings();
        } else {
            add();
        }
        check();
    }

    std::string trail; // the steps taken, for the failure report

private:
    static const test::TempDir &prepared(const test::TempDir &dir)
    {
        std::string compounds, idioms;
        for (const char *l : compoundLines)
            compounds += sjis(l) + "\r\n";
        for (const char *l : idiomLines)
            idioms += sjis(l) + "\r\n";
        dir.write("dictionary/jyukugo.txt", compounds);
        dir.write("dictionary/yoji.txt", idioms);
        dir.write("Setup.ini", "[SETUP]\r\nSeikaiOn=1\r\nHazureOn=0\r\nShowResult=1\r\nShowError=0\r\n");
        return dir;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    DrillState &state() { return program_.windows.frmMain().state; }
    void note(const std::string &what) { trail += what + "\n"; }

    // Start, with the question-settings dialog's controls and OK (or Cancel).
    void start()
    {
        // Cancel only plain choices: a replay box left checked keeps the other one locked
        // until the next showing.
        const bool cancel = pick(10) == 0;
        const bool wantSame = !cancel && pick(4) == 0, wantErrors = !cancel && !wantSame && pick(3) == 0;
        int file = pick(2), type = pick(2);
        const bool fileOrder = pick(2) == 0;
        const int entries = static_cast<int>(model_.lines(file).size());
        int count = 1 + pick(fileOrder ? entries : 8);
        std::ostringstream what;
        what << "start file " << file << " type " << type << " count " << count << (fileOrder ? " in order" : "")
             << (wantSame ? " same" : "") << (wantErrors ? " errors" : "") << (cancel ? " cancel" : "");
        note(what.str());

        bool same = false, errors = false;
        if (wantSame && model_.replayOffered) {
            same = true;
            file = model_.lastFile, count = model_.lastNum;
        } else if (wantErrors && model_.replayOffered) {
            if (model_.lastHazure == 0)
                model_.boxes.push_back(QStringLiteral("前回は全問正解しています"));
            else
                errors = true, file = model_.lastFile, count = model_.lastHazure;
        }
        actor_.queue([&](QWidget *) {
            if (wantSame && program_.windows.frmAnswer().chkSameQuestion->isEnabled())
                program_.windows.frmAnswer().chkSameQuestion->setChecked(true);
            else if (wantErrors && program_.windows.frmAnswer().chkErrorOnly->isEnabled())
                program_.windows.frmAnswer().chkErrorOnly->setChecked(true);
            if (!same && !errors) {
                program_.windows.frmAnswer().rgpQuestionFile->setItemIndex(file);
                program_.windows.frmAnswer().chkRandom->setChecked(fileOrder);
                program_.windows.frmAnswer().cseQuestionNum->setValue(count);
            }
            program_.windows.frmAnswer().rgpQuestionType->setItemIndex(type);
            QTest::mouseClick(cancel ? program_.windows.frmAnswer().cmdCancel : program_.windows.frmAnswer().cmdOk, Qt::LeftButton);
        });
        model_.modals.push_back("出題の設定");
        // Checking chkRandom locks the replays out until the box is unchecked again.
        model_.replayBoxEnabled = model_.replayOffered && (same || errors || !fileOrder);
        const std::int32_t lastPick = state().lastPick;
        QTest::mouseClick(control<QPushButton>(program_.windows.frmMain(), "cmdStart"), Qt::LeftButton);
        if (cancel)
            return;

        Model &m = model_;
        m.file = file, m.type = type, m.same = same, m.errorOnly = errors, m.fileOrder = fileOrder && !same && !errors;
        m.total = count, m.lastNum = count, m.lastFile = file, m.asked = 0;
        m.replayOffered = m.replayBoxEnabled = true;
        m.lastHazure = 0;
        if (!same)
            m.prev.clear();
        if (!errors)
            m.error.clear();
        m.question.clear(), m.answer.clear();
        const std::vector<std::string> entries2 = m.lines(file);
        m.entryCount = static_cast<int>(entries2.size());
        std::string entry;
        if (same)
            entry = m.prev.at(0);
        else if (errors)
            entry = m.error.at(0);
        else if (m.fileOrder)
            entry = entries2.at(0);
        else
            entry = randomEntry(entries2, lastPick);
        m.present(entry);
        m.running = true;
    }

    // A random pick never repeats the one before it and ranges over the count taken at OK.
    std::string randomEntry(const std::vector<std::string> &entries, std::int32_t lastPick)
    {
        const std::int32_t now = state().lastPick;
        EXPECT_NE(now, lastPick) << "a random pick repeated the one before it";
        EXPECT_LT(now, model_.entryCount);
        return entries.at(static_cast<std::size_t>(now));
    }

    void scribble()
    {
        if (model_.running && model_.type == 1 && model_.file == 0) {
            const std::string code = pick(2) ? "11" : "02";
            note("draw " + code);
            stroke(control<DrawingPad>(program_.windows.frmMain(), "imgKaitou"), code);
            model_.drawn += code;
        } else if (!model_.running || model_.type == 0 || model_.file == 1) {
            const std::string typed = pick(2) ? model_.answerText : model_.answerText + "x";
            note("type");
            control<ComposingEdit>(program_.windows.frmMain(), "txtKaitou")->setText(qt(typed));
            model_.typed = typed;
        }
    }

    static void stroke(QWidget *pad, const std::string &code)
    {
        const QPoint from = code == "11" ? QPoint(10, 10) : QPoint(80, 5);
        const QPoint to = code == "11" ? QPoint(60, 10) : QPoint(80, 60);
        QTest::mousePress(pad, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), pad->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pad, &move);
        QTest::mouseRelease(pad, Qt::LeftButton, {}, to);
    }

    // An answer, right or wrong, then Result.
    void answer()
    {
        const bool right = pick(2) == 0;
        if (model_.type == 1 && model_.file == 0) {
            control<QPushButton>(program_.windows.frmMain(), "cmdClear")->click();
            model_.drawn.clear();
            std::string code = right ? model_.answerCode : std::string(pick(3) == 0 ? "" : "02");
            if (!right && code == model_.answerCode)
                code += "11";
            for (std::size_t i = 0; i < code.size(); i += 2) {
                stroke(control<DrawingPad>(program_.windows.frmMain(), "imgKaitou"), code.substr(i, 2));
                model_.drawn += code.substr(i, 2);
            }
        } else {
            model_.typed = right ? model_.answerText : model_.answerText + "x";
            control<ComposingEdit>(program_.windows.frmMain(), "txtKaitou")->setText(qt(model_.typed));
        }
        note(right ? "answer right" : "answer wrong");
        result([this] { QTest::mouseClick(control<QPushButton>(program_.windows.frmMain(), "cmdResult"), Qt::LeftButton); });
    }

    // A few seconds pass.
    void ticks()
    {
        for (int n = 1 + pick(8); n > 0 && model_.running; --n)
            tick();
    }

    void tick()
    {
        note("tick");
        if (!model_.timerActive) {
            ASSERT_FALSE(control<ClockTimer>(program_.windows.frmMain(), "tmrTimer")->isActive());
            return;
        }
        if (model_.timeLeft != 0) {
            --model_.timeLeft;
            passASecond();
            EXPECT_EQ(control<QLineEdit>(program_.windows.frmMain(), "txtTime")->text(), QString::number(model_.timeLeft));
            return;
        }
        model_.timerActive = false;
        result([this] { passASecond(); });
    }

    // The Result command as the model expects it, around the action that gives it.
    void result(const std::function<void()> &give)
    {
        Model &m = model_;
        const bool reading = m.type == 0, idiomWriting = m.type == 1 && m.file == 1;
        const bool right = (reading || idiomWriting) ? m.typed == m.answerText
                                                     : (m.drawn == m.answerCode || m.acceptedCode(m.drawn));
        bool accept = false;
        if (right) {
            if (!idiomWriting && m.seikaiOn == 1)
                ++m.sounds;
            if (idiomWriting || (m.showResult == 1 && m.showError != 1))
                m.boxes.push_back(QStringLiteral("正解です"));
            ++m.atari;
        } else {
            if (!idiomWriting && m.hazureOn == 1)
                ++m.sounds;
            m.question.push_back(m.questionText);
            m.answer.push_back(m.answerText);
            m.error.push_back(m.line);
            if (idiomWriting || (reading && m.showResult == 1))
                m.boxes.push_back(QStringLiteral("不正解です\n正解は、") + qt(m.answerText) + QStringLiteral(" です"));
            if (!reading && !idiomWriting && m.showResult == 1) {
                m.modals.push_back("結果は？");
                accept = pick(2) == 0;
                if (accept)
                    m.accepted += m.questionText + "=" + m.drawn + "\r\n";
                actor_.queue([this, accept](QWidget *) {
                    expireWhileJudging();
                    QTest::mouseClick(accept ? program_.windows.frmResult().cmdAtari : program_.windows.frmResult().cmdHazure, Qt::LeftButton);
                });
            }
            ++m.hazure;
        }
        // The countdown may run out while the answer's box is open: it must not judge again.
        program_.boxes.whileOpen = [this](const test::RecordedMessageBoxes::Box &) { expireWhileJudging(); };
        const struct Reset {
            test::RecordedMessageBoxes &boxes;
            ~Reset() { boxes.whileOpen = nullptr; }
        } reset{program_.boxes};
        if (m.asked != m.total) {
            m.typed.clear(), m.drawn.clear();
            const std::vector<std::string> entries = m.lines(m.file);
            std::string entry;
            const std::int32_t lastPick = state().lastPick;
            give();
            if (m.same)
                entry = m.prev.at(static_cast<std::size_t>(m.asked));
            else if (m.errorOnly)
                entry = m.error.at(static_cast<std::size_t>(m.asked));
            else if (m.fileOrder)
                entry = entries.at(static_cast<std::size_t>(m.asked));
            else
                entry = randomEntry(entries, lastPick);
            m.present(entry);
            return;
        }
        m.modals.push_back("全問終了");
        give();
        m.lastHazure = m.hazure;
        m.running = false;
        m.timerActive = false;
        m.total = m.asked = m.atari = m.hazure = 0;
        m.typed.clear(), m.drawn.clear();
        m.line.clear(); // not compared once the drill is over
    }

    // Ticks enough to run out any time limit, while a Result command is open.
    void expireWhileJudging()
    {
        for (int i = 0; i < 6; ++i)
            passASecond();
    }

    // A second of the program clock passes, and the question timer sees it.
    void passASecond()
    {
        clock_.now += std::chrono::seconds(1);
        control<ClockTimer>(program_.windows.frmMain(), "tmrTimer")->check();
    }

    void stop()
    {
        note("stop");
        Model &m = model_;
        m.prev.clear(), m.error.clear(), m.question.clear(), m.answer.clear();
        m.running = false, m.timerActive = false, m.timeLeft = 0;
        m.total = m.asked = m.atari = m.hazure = m.lastHazure = 0;
        m.lastFile = 0, m.lastNum = 10;
        m.replayOffered = m.replayBoxEnabled = false;
        m.typed.clear(), m.drawn.clear();
    }

    void clearPad()
    {
        note("clear");
        if (!control<QPushButton>(program_.windows.frmMain(), "cmdClear")->isEnabled())
            return;
        control<QPushButton>(program_.windows.frmMain(), "cmdClear")->click();
        model_.drawn.clear();
    }

    // The basic-settings dialog: the time limit and the feedback, confirmed or not.
    void settings()
    {
        const bool timer = pick(2) == 0, showResult = pick(4) != 0, showError = pick(3) == 0;
        const bool seikai = pick(2) == 0, hazure = pick(2) == 0, cancel = pick(8) == 0;
        const int limit = 5 + pick(3); // the box takes 5 to 60 seconds
        note("settings");
        actor_.queue([&](QWidget *) {
            program_.windows.frmSetup().chkTimerOn->setChecked(timer);
            program_.windows.frmSetup().cseTime->setValue(limit);
            program_.windows.frmSetup().chkShowResult->setChecked(showResult);
            if (program_.windows.frmSetup().chkShowError->isEnabled())
                program_.windows.frmSetup().chkShowError->setChecked(showError);
            program_.windows.frmSetup().chkSeikaiOn->setChecked(seikai);
            program_.windows.frmSetup().chkHazureOn->setChecked(hazure);
            if (!cancel) {
                model_.showError = program_.windows.frmSetup().chkShowError->isChecked() ? 1 : 0;
                model_.timerOn = timer ? 1 : 0;
                if (timer)
                    model_.reload = limit + 1;
                model_.showResult = showResult ? 1 : 0;
                model_.seikaiOn = seikai ? 1 : 0;
                model_.hazureOn = hazure ? 1 : 0;
            }
            QTest::mouseClick(cancel ? program_.windows.frmSetup().cmdCancel : program_.windows.frmSetup().cmdOk, Qt::LeftButton);
        });
        model_.modals.push_back("基本設定");
        control<QAction>(program_.windows.frmMain(), "cmdSetup")->trigger();
    }

    // The add-entry dialog: a compound drawn once, or an idiom, appended to its list.
    void add()
    {
        if (++added_ > 6)
            return;
        const bool compound = pick(2) == 0;
        const std::string n = std::to_string(added_);
        note("add " + std::string(compound ? "compound" : "idiom"));
        std::string entry;
        if (compound) {
            const std::string code = pick(2) ? "11" : "0211";
            entry = sjis("新" + n) + "=" + sjis("しん" + n) + "*" + code;
            actor_.queue([this, n, code](QWidget *) {
                program_.windows.frmAdd().pcAdd->setCurrentIndex(0);
                program_.windows.frmAdd().txtKanji->setText(QString::fromUtf8("新") + QString::fromStdString(n));
                program_.windows.frmAdd().txtYomi->setText(QString::fromUtf8("しん") + QString::fromStdString(n));
                QTest::mouseClick(program_.windows.frmAdd().cmdClear, Qt::LeftButton);
                for (std::size_t i = 0; i < code.size(); i += 2)
                    stroke(program_.windows.frmAdd().imgKanji, code.substr(i, 2));
                QTest::mouseClick(program_.windows.frmAdd().cmdAdd, Qt::LeftButton);
                QTest::mouseClick(program_.windows.frmAdd().cmdClose, Qt::LeftButton);
            });
            model_.compounds += entry + "\r\n";
        } else {
            entry = sjis("新" + n + "=しん" + n + "*意味" + n);
            actor_.queue([this, n](QWidget *) {
                program_.windows.frmAdd().pcAdd->setCurrentIndex(1);
                program_.windows.frmAdd().txt4kanji->setText(QString::fromUtf8("新") + QString::fromStdString(n));
                program_.windows.frmAdd().txt4yomi->setText(QString::fromUtf8("しん") + QString::fromStdString(n));
                program_.windows.frmAdd().txtMean->setText(QString::fromUtf8("意味") + QString::fromStdString(n));
                QTest::mouseClick(program_.windows.frmAdd().cmdAdd, Qt::LeftButton);
                QTest::mouseClick(program_.windows.frmAdd().cmdClose, Qt::LeftButton);
            });
            model_.idioms += entry + "\r\n";
        }
        const Parts p = split(entry);
        model_.boxes.push_back(qt(p.headword) + QLatin1Char('=') + qt(p.reading) + QStringLiteral(" を追加しました。"));
        model_.modals.push_back("漢字の追加");
        control<QAction>(program_.windows.frmMain(), "cmdAdd")->trigger();
    }

    void check()
    {
        const Model &m = model_;
        const DrillState &s = state();
        ASSERT_TRUE(actor_.idle()) << "a dialog the model expected did not open";
        EXPECT_EQ(actor_.met, m.modals);
        EXPECT_EQ(program_.boxes.texts(), m.boxes);
        EXPECT_EQ(sounds_.played.size(), m.sounds);

        // Command states.
        EXPECT_EQ(control<QPushButton>(program_.windows.frmMain(), "cmdStart")->isEnabled(), !m.running);
        EXPECT_EQ(control<QPushButton>(program_.windows.frmMain(), "cmdResult")->isEnabled(), m.running);
        EXPECT_EQ(control<QPushButton>(program_.windows.frmMain(), "cmdStop")->isEnabled(), m.running);
        EXPECT_EQ(control<QAction>(program_.windows.frmMain(), "cmdResult1")->isEnabled(), m.running);
        EXPECT_EQ(control<QAction>(program_.windows.frmMain(), "cmdStop2")->isEnabled(), m.running);
        EXPECT_EQ(program_.windows.frmAnswer().chkSameQuestion->isEnabled(), m.replayBoxEnabled);
        EXPECT_EQ(control<ClockTimer>(program_.windows.frmMain(), "tmrTimer")->isActive(), m.timerActive);

        // Counters: every question judged once, each either right or wrong.
        EXPECT_EQ(s.atariCount, m.atari);
        EXPECT_EQ(s.hazureCount, m.hazure);
        EXPECT_EQ(s.askedCount, m.asked);
        EXPECT_EQ(s.questionTotal, m.total);
        if (m.running) {
            EXPECT_EQ(s.atariCount + s.hazureCount, s.askedCount - 1);
        }
        EXPECT_EQ(control<QLineEdit>(program_.windows.frmMain(), "txtAtariNum")->text(), QString::number(m.atari));
        EXPECT_EQ(control<QLineEdit>(program_.windows.frmMain(), "txtHazureNum")->text(), QString::number(m.hazure));
        EXPECT_EQ(control<QLineEdit>(program_.windows.frmMain(), "txtQuestionNum")->text(), QString::number(m.asked));
        EXPECT_EQ(s.lastHazureCount, m.lastHazure);
        EXPECT_EQ(s.lastQuestionNum, m.lastNum);
        EXPECT_EQ(s.lastQuestionFile, m.lastFile);
        if (m.timerActive) {
            EXPECT_EQ(s.timeLeft, m.timeLeft);
        }

        // The four lists, paired.
        EXPECT_EQ(s.moPrevQuestion.lines(), m.prev);
        EXPECT_EQ(s.moError.lines(), m.error);
        EXPECT_EQ(s.moQuestion.lines(), m.question);
        EXPECT_EQ(s.moAnswer.lines(), m.answer);
        EXPECT_EQ(s.moQuestion.count(), s.moAnswer.count());

        // The question on show.
        if (m.running) {
            EXPECT_EQ(s.entryLine, m.line);
            EXPECT_EQ(s.questionText, m.questionText);
            EXPECT_EQ(s.answerText, m.answerText);
            EXPECT_EQ(s.answerCode, m.answerCode);
            EXPECT_EQ(s.drawnCode, m.drawn);
        }

        // The files: grown only by the lines added, whole.
        EXPECT_EQ(dir_.read("dictionary/jyukugo.txt"), m.compounds);
        EXPECT_EQ(dir_.read("dictionary/yoji.txt"), m.idioms);
        if (!m.accepted.empty()) {
            EXPECT_EQ(dir_.read("jukugo.ans"), m.accepted);
        }
    }

    std::mt19937 random_;
    test::TempDir dir_;
    RecordedSounds sounds_;
    test::ModalActor actor_;
    // Ticks come from the steps alone: the program clock moves only with them.
    test::HandClock clock_;
    test::Program program_;
    Model model_;
    int added_ = 0;
};

int stepsWanted()
{
    const char *steps = std::getenv("FUDEMARU_STRESS_STEPS");
    return steps ? std::max(1, std::atoi(steps)) : 3000;
}

TEST(Stress, RandomDrillsKeepTheirCountsListsStatesAndFiles)
{
    constexpr int stepsPerSequence = 250;
    const int steps = stepsWanted();
    for (int done = 0, seed = 1; done < steps; ++seed) {
        Stress stress(static_cast<unsigned>(seed));
        for (int i = 0; i < stepsPerSequence && done < steps; ++i, ++done) {
            stress.step();
            if (::testing::Test::HasFailure()) {
                FAIL() << "sequence " << seed << ", step " << i << ":\n" << stress.trail;
            }
        }
    }
}

} // namespace
