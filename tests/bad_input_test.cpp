// Bad input tried through the real program: each case prepares a program folder, starts
// the real window set on it, drives its windows as the learner would, and checks what the
// learner is shown and that every file is as it was, but for the one line meant to be added.

#include "app/TfrmMain.h"
#include "dialogs/TfrmAdd.h"
#include "dialogs/TfrmAnswer.h"
#include "dialogs/TfrmErrorList.h"
#include "dialogs/TfrmResult.h"
#include "dialogs/TfrmSetup.h"
#include "platform_ui/drawing_pad.h"
#include "platform/cp932.h"
#include "platform_ui/help_viewer.h"
#include "platform_ui/qt_text.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/sound.h"
#include "platform_ui/sound_canberra.h"
#include "platform_ui/spin_edit.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/modal_actor.h"
#include "tests/support/program.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/controls.h"
#include "platform_ui/composing_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace fudemaru;
using test::control;
namespace fs = std::filesystem;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

// Half a million of one character: a megabyte of Shift-JIS.
std::string halfAMillion(const char *utf8)
{
    std::string text;
    for (int i = 0; i < 1 << 19; ++i)
        text += sjis(utf8);
    return text;
}
QString text(const std::string &utf8) { return QString::fromStdString(utf8); }

void write(const fs::path &file, const std::string &bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Two compounds and two idioms, so that a drill can run after a failure.
const char *const compounds = "土産=みやげ*11\r\n大人=おとな*22\r\n";
const char *const idioms = "一期一会=いちごいちえ*一生に一度の出会い\r\n";

void writeWordLists(const fs::path &folder)
{
    write(folder / "dictionary/jyukugo.txt", sjis(compounds));
    write(folder / "dictionary/yoji.txt", sjis(idioms));
}

const char *const correct = "正解です";

// The program on its folder, and the learner's hands.
struct Learner {
    explicit Learner(const QString &programDir) : program(programDir) {}

    test::ModalActor actor;
    test::Program program;
    DrillState &state() { return program.windows.frmMain().state; }

    // Start with the question-settings dialog: the word list (0 compounds, 1 idioms), the
    // question type (0 reading, 1 writing), the count and the order. True when OK started
    // the drill and closed the dialog.
    bool start(int file, int type, int count, bool fileOrder)
    {
        bool started = false;
        actor.queue([&](QWidget *) {
            program.windows.frmAnswer().rgpQuestionFile->setItemIndex(file);
            program.windows.frmAnswer().rgpQuestionType->setItemIndex(type);
            program.windows.frmAnswer().chkRandom->setChecked(fileOrder);
            program.windows.frmAnswer().cseQuestionNum->setValue(count);
            QTest::mouseClick(program.windows.frmAnswer().cmdOk, Qt::LeftButton);
            started = !program.windows.frmAnswer().isVisible();
        });
        QTest::mouseClick(control<QPushButton>(program.windows.frmMain(), "cmdStart"), Qt::LeftButton);
        return started;
    }

    void answer(const QString &typed)
    {
        control<ComposingEdit>(program.windows.frmMain(), "txtKaitou")->setText(typed);
        QTest::mouseClick(control<QPushButton>(program.windows.frmMain(), "cmdResult"), Qt::LeftButton);
    }
    void answer(const char *typed) { answer(QString::fromUtf8(typed)); }

    // One pen stroke on a pad.
    static void stroke(QWidget *pad, QPoint from, QPoint to)
    {
        QTest::mousePress(pad, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), pad->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pad, &move);
        QTest::mouseRelease(pad, Qt::LeftButton, {}, to);
    }
    // Strokes whose codes are "11" (to the right) and "02" (straight down).
    static void right(QWidget *pad) { stroke(pad, {20, 20}, {120, 20}); }
    static void down(QWidget *pad) { stroke(pad, {150, 10}, {150, 80}); }

    bool running() { return control<QPushButton>(program.windows.frmMain(), "cmdResult")->isEnabled() && !control<QPushButton>(program.windows.frmMain(), "cmdStart")->isEnabled(); }
};

// The idiom list still serves a drill: the program goes on after the failure.
void aDrillStillRuns(Learner &learner)
{
    ASSERT_TRUE(learner.start(1, 0, 1, true));
    learner.answer("いちごいちえ");
    EXPECT_FALSE(learner.running());
}

struct Case {
    const char *name;
    // The program folder inside the temporary folder; empty for the temporary folder.
    const char *folder;
    std::function<void(const fs::path &programDir)> prepare;
    std::function<void(Learner &)> drive;
    // The message boxes in order, "{dir}" standing for the program folder. A text that
    // ends with "…" need only begin the box's text.
    std::vector<std::string> boxes;
    // Files (relative to the temporary folder) that may grow, and by what.
    std::map<std::string, std::string> grown;
};

void PrintTo(const Case &row, std::ostream *out) { *out << row.name; }

// Bytes that are not Shift-JIS: 0xFF and 0x80 stand for no character.
const std::string badHeadword = "\x93\x79\xFF";         // 土 and a stray byte
const std::string badReading = "\x82\xA0\xFF\x80";      // あ and two stray bytes
const QString replacement = QString(QChar(0xFFFD));

std::string accepted100000Lines()
{
    std::string file;
    file.reserve(12 << 20);
    for (int i = 0; i < 100000; ++i) {
        if (i == 500)
            file += std::string(10000, 'z') + sjis("みやげ=0202"); // found inside a 10 KB line
        else if (i == 31999)
            file += sjis("みやげ=11"); // the last line examined
        else if (i == 32000)
            file += sjis("みやげ=02"); // never examined
        else if (i % 100 == 0)
            file += std::string(10240, 'z');
        else
            file += sjis("かな=12");
        file += "\r\n";
    }
    return file;
}

// Sound files a learner may name: none of them may crash or hold up the program.
void writeSounds(const fs::path &dir, const char *seikai, const char *hazure)
{
    write(dir / "empty.wav", "");
    std::mt19937 random(7);
    std::string garbage(4096, '\0');
    for (char &c : garbage)
        c = static_cast<char>(random());
    write(dir / "garbage.wav", garbage);
    // A header that promises a second of sound, and four bytes of it.
    std::string truncated("RIFF\x24\xAC\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x44\xAC\x00\x00"
                          "\x88\x58\x01\x00\x02\x00\x10\x00"
                          "data\x00\xAC\x00\x00\x01\x02\x03\x04",
                          48);
    write(dir / "truncated.wav", truncated);
    write(dir / "Setup.ini", "[SETUP]\r\nSeikaiSound=" + (dir / seikai).string() + "\r\nHazureOn=1\r\nHazureSound="
                                 + (dir / hazure).string() + "\r\nShowResult=1\r\n");
    writeWordLists(dir);
}

// Plays through the desktop's sound library: with no sound server it plays nothing, and
// no file may block the answer.
void answerWithRealSounds(Learner &learner)
{
    CanberraSoundPlayer player;
    setSoundPlayer(&player);
    ASSERT_TRUE(learner.start(0, 0, 2, true));
    learner.answer("みやげ");
    learner.answer("x");
    EXPECT_TRUE(player.waitUntilPlayed(1, std::chrono::seconds(30))) << "the sound worker is stuck in a file";
    setSoundPlayer(nullptr);
}

// A disk that fills up after `room` more bytes of any file that grows: writes past the
// limit fail (EFBIG) as on a full disk, a part of a write up to it lands. For its lifetime.
class DiskRoom {
public:
    DiskRoom(const fs::path &file, std::uintmax_t room)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = fs::file_size(file) + room;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskRoom() { setrlimit(RLIMIT_FSIZE, &saved_); }
    DiskRoom(const DiskRoom &) = delete;
    DiskRoom &operator=(const DiskRoom &) = delete;

private:
    rlimit saved_;
};

// Adds 大人=おとな with the stroke code 02 through the add-entry dialog.
void addOtona(Learner &learner, std::function<void()> around = {})
{
    learner.actor.queue([around, &learner](QWidget *) {
        learner.program.windows.frmAdd().pcAdd->setCurrentIndex(0);
        learner.program.windows.frmAdd().txtKanji->setText(QString::fromUtf8("大人"));
        learner.program.windows.frmAdd().txtYomi->setText(QString::fromUtf8("おとな"));
        Learner::down(learner.program.windows.frmAdd().imgKanji);
        if (around)
            around();
        else
            QTest::mouseClick(learner.program.windows.frmAdd().cmdAdd, Qt::LeftButton);
    });
    control<QAction>(learner.program.windows.frmMain(), "cmdAdd")->trigger();
}

// The text a hint shows when the pointer rests on the widget.
QString hintShown(QWidget *widget)
{
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &hover);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("qtooltip_label") || !top->isVisible())
            continue;
        const auto *tip = static_cast<QLabel *>(top);
        QTextDocument rendered;
        if (tip->textFormat() == Qt::PlainText || !Qt::mightBeRichText(tip->text()))
            rendered.setPlainText(tip->text());
        else
            rendered.setHtml(tip->text());
        QToolTip::hideText();
        return rendered.toPlainText();
    }
    return {};
}

// A red picture, outside the program folder (which is "program" in the temporary folder).
void writeSecretPicture(const fs::path &programDir)
{
    QImage secret(80, 80, QImage::Format_RGB32);
    secret.fill(Qt::red);
    ASSERT_TRUE(secret.save(QString::fromStdString((programDir.parent_path() / "secret.png").string())));
}

// Opens the help as the learner does, from the folder `workingDir` (the program may be
// started from anywhere), and tells whether its window shows anything red; it is then
// closed.
bool helpShowsRed(Learner &learner, const fs::path &workingDir)
{
    const fs::path before = fs::current_path();
    fs::current_path(workingDir);
    control<QAction>(learner.program.windows.frmMain(), "cmdHelp")->trigger();
    HelpWindow *window = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *help = dynamic_cast<HelpWindow *>(top); help && help->isVisible())
            window = help;
    QImage shown;
    if (window) {
        EXPECT_TRUE(window->browser()->toPlainText().startsWith(QStringLiteral("help")));
        shown = window->grab().toImage();
        window->close();
        QApplication::processEvents();
    }
    fs::current_path(before);
    if (!window)
        ADD_FAILURE() << "the help window did not open";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == QColor(Qt::red))
                return true;
    return false;
}

// The program folder of a running learner.
fs::path programDirOf(Learner &learner)
{
    return fs::path(cp932::toUtf8(learner.state().appDir)).parent_path();
}

const char *const acceptFailed = "ファイルを開く事ができませんでした\nこの辞書ファイルには正解を保存するファイルが関連付けていない可能性があります。\n"
                                 "“ﾌｧｲﾙ->ﾌｧｲﾙの関連付け”で関連付けを行ってください";

const Case cases[] = {
    {"InvalidShiftJisBytesAreShownAsReplacementsAndKeptExactly", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", badHeadword + "=" + badReading + "*11\r\n");
     },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 0, 1, true));
         EXPECT_EQ(control<QLabel>(learner.program.windows.frmMain(), "lblKanji")->text(), QString::fromUtf8("土") + replacement);
         // The learner cannot type the stray bytes: whatever is typed is wrong.
         learner.answer("あ");
         EXPECT_EQ(learner.state().moQuestion.lines(), std::vector<std::string>{badHeadword});
         EXPECT_EQ(learner.state().moAnswer.lines(), std::vector<std::string>{badReading});
         learner.actor.queue([&](QWidget *) {
             ASSERT_EQ(learner.program.windows.frmErrorList().lstErrorList->count(), 1);
             EXPECT_EQ(learner.program.windows.frmErrorList().lstErrorList->item(0)->text(), QString::fromUtf8("土") + replacement);
         });
         control<QAction>(learner.program.windows.frmMain(), "cmdErrorShow")->trigger();
     },
     {"不正解です\n正解は、あ\uFFFD\uFFFD です"},
     {}},
    {"ANulEndsTheWordListAndTheLinesAfterItAreNoEntries", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt",
               sjis("土産=みやげ*11\r\n大人=おと") + std::string(1, '\0') + sjis("な*22\r\n子供=こども*33\r\n"));
     },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 0, 3, true));
         EXPECT_EQ(learner.state().entryCount, 2);
         learner.answer("みやげ");
         EXPECT_EQ(learner.state().entryLine, sjis("大人=おと")); // no "*": the reading is empty
         learner.answer(""); // the third question is past the end
         EXPECT_TRUE(learner.running());
         learner.answer(""); // judged against the second again; the drill ends
         EXPECT_FALSE(learner.running());
     },
     {correct, correct, "List index out of bounds (2)", correct},
     {}},
    {"AMegabyteLineIsOneEntry", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", sjis("巨大=") + halfAMillion("あ") + sjis("*11\r\n土産=みやげ*11\r\n"));
     },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 0, 2, true));
         EXPECT_EQ(learner.state().entryCount, 2);
         learner.answer("x");
         ASSERT_EQ(learner.state().moAnswer.count(), 1);
         EXPECT_EQ(learner.state().moAnswer.line(0).size(), std::size_t{1} << 20);
         // The box shows what fits a screen, not half a million characters.
         const QString box = learner.program.boxes.texts().back();
         EXPECT_LT(box.size(), 4096);
         EXPECT_TRUE(box.endsWith(QStringLiteral("…")));
         learner.answer("みやげ");
         EXPECT_FALSE(learner.running());
     },
     {"不正解です\n正解は、ああああ…", correct},
     {}},
    {"AHugeHeadwordIsShownCutAndKeptWhole", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", halfAMillion("漢") + sjis("=かん*11\r\n"));
     },
     [](Learner &learner) {
         const QString shown = QStringLiteral("漢").repeated(2048) + QStringLiteral("…");
         ASSERT_TRUE(learner.start(0, 0, 1, true));
         EXPECT_EQ(control<QLabel>(learner.program.windows.frmMain(), "lblKanji")->text(), shown);
         learner.answer("x");
         ASSERT_EQ(learner.state().moQuestion.count(), 1);
         EXPECT_EQ(learner.state().moQuestion.line(0).size(), std::size_t{1} << 20);
         learner.actor.queue([shown, &learner](QWidget *) {
             ASSERT_EQ(learner.program.windows.frmErrorList().lstErrorList->count(), 1);
             EXPECT_EQ(learner.program.windows.frmErrorList().lstErrorList->item(0)->text(), shown);
         });
         control<QAction>(learner.program.windows.frmMain(), "cmdErrorShow")->trigger();
     },
     {"不正解です\n正解は、かん です"},
     {}},
    {"AHugeQuestionIsHintedCut", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", sjis("巨大=") + halfAMillion("あ") + sjis("*11\r\n"));
     },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 1, 1, true));
         EXPECT_EQ(hintShown(control<QLineEdit>(learner.program.windows.frmMain(), "txtQuestion")), QStringLiteral("あ").repeated(2048) + QStringLiteral("…"));
     },
     {},
     {}},
    {"CrOnlyLineEndsSeparateEntries", "",
     [](const fs::path &dir) { write(dir / "dictionary/jyukugo.txt", sjis("土産=みやげ*11\r大人=おとな*22\r")); },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 0, 2, true));
         EXPECT_EQ(learner.state().entryCount, 2);
         learner.answer("みやげ");
         learner.answer("おとな");
         EXPECT_FALSE(learner.running());
     },
     {correct, correct},
     {}},
    {"AnEmptyWordListInFileOrderStartsNothing", "",
     [](const fs::path &dir) {
         writeWordLists(dir);
         write(dir / "dictionary/jyukugo.txt", "");
     },
     [](Learner &learner) {
         EXPECT_FALSE(learner.start(0, 0, 5, true));
         EXPECT_FALSE(learner.running());
         aDrillStillRuns(learner);
     },
     {"List index out of bounds (0)", correct},
     {}},
    {"AnEmptyWordListInRandomOrderStartsNothing", "",
     [](const fs::path &dir) {
         writeWordLists(dir);
         write(dir / "dictionary/jyukugo.txt", "");
     },
     [](Learner &learner) {
         EXPECT_FALSE(learner.start(0, 0, 5, false));
         EXPECT_FALSE(learner.running());
         aDrillStillRuns(learner);
     },
     {"List index out of bounds (0)", correct},
     {}},
    {"AWordListThatIsAFolderCannotBeOpened", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/yoji.txt", sjis(idioms));
         fs::create_directories(dir / "dictionary/jyukugo.txt");
     },
     [](Learner &learner) {
         EXPECT_FALSE(learner.start(0, 0, 1, true));
         EXPECT_FALSE(learner.running());
         aDrillStillRuns(learner);
     },
     {"Cannot open file {dir}dictionary/jyukugo.txt", correct},
     {}},
    {"NoDictionaryFolderKeepsTheDialogOpenAndTheWindowIdle", "", [](const fs::path &) {},
     [](Learner &learner) {
         EXPECT_FALSE(learner.start(0, 0, 1, true));
         EXPECT_FALSE(learner.running());
         EXPECT_TRUE(control<QPushButton>(learner.program.windows.frmMain(), "cmdStart")->isEnabled());
         EXPECT_EQ(learner.state().moPrevQuestion.count(), 0);
     },
     {"Cannot open file {dir}dictionary/jyukugo.txt"},
     {}},
    {"ASetupIniOfBinaryGarbageGivesTheDefaults", "",
     [](const fs::path &dir) {
         writeWordLists(dir);
         std::mt19937 random(1);
         std::string garbage(65536, '\0');
         for (char &c : garbage)
             c = static_cast<char>(random());
         write(dir / "Setup.ini", garbage);
     },
     [](Learner &learner) {
         EXPECT_EQ(learner.state().seikaiOn, 1);
         EXPECT_EQ(learner.state().showResult, 1);
         EXPECT_EQ(learner.state().lastQuestionNum, 10);
         aDrillStillRuns(learner);
     },
     {correct},
     {}},
    {"GarbageInAFlagStopsTheReadingAndTheProgramGoesOn", "",
     [](const fs::path &dir) {
         writeWordLists(dir);
         write(dir / "Setup.ini", "[SETUP]\r\nHazureOn=0\r\nSeikaiOn=\xFF\xFEx\x01y\r\n");
     },
     [](Learner &learner) {
         EXPECT_EQ(learner.state().seikaiOn, 0);
         EXPECT_EQ(learner.state().showResult, 0); // not read: the reading stopped before it
         EXPECT_EQ(learner.state().seikaiSound, "");
         // No result is shown with showResult 0, but the drill runs and ends.
         ASSERT_TRUE(learner.start(1, 0, 1, true));
         learner.answer("いちごいちえ");
         EXPECT_FALSE(learner.running());
     },
     {"'\uFFFD\uFFFDx\x01" "y' is not a valid integer value"},
     {}},
    {"ASetupIniOfTenMegabytesIsReadWhole", "",
     [](const fs::path &dir) {
         writeWordLists(dir);
         std::string ini = "[OTHER]\r\n";
         while (ini.size() < 10u << 20)
             ini += "SomeKey=some value that is long enough\r\n";
         write(dir / "Setup.ini", ini + "[setup]\r\nshowresult = 0 \r\n");
     },
     [](Learner &learner) {
         EXPECT_EQ(learner.state().showResult, 0);
         EXPECT_EQ(learner.state().seikaiOn, 1);
     },
     {},
     {}},
    {"ASettingOf5000BytesIsCutTo2047", "",
     [](const fs::path &dir) { write(dir / "Setup.ini", "[SETUP]\r\nSeikaiSound=" + std::string(5000, 'a') + "\r\n"); },
     [](Learner &learner) {
         EXPECT_EQ(learner.state().seikaiSound, std::string(2047, 'a'));
         EXPECT_EQ(learner.state().showResult, 1); // the keys after it are read as usual
     },
     {},
     {}},
    {"ASetupIniThatIsADeviceGivesTheDefaultsAndCannotBeWritten", "",
     [](const fs::path &dir) {
         writeWordLists(dir);
         fs::create_symlink("/dev/zero", dir / "Setup.ini");
     },
     [](Learner &learner) {
         EXPECT_EQ(learner.state().seikaiOn, 1);
         EXPECT_EQ(learner.state().showResult, 1);
         learner.actor.queue([&](QWidget *) { QTest::mouseClick(learner.program.windows.frmSetup().cmdOk, Qt::LeftButton); });
         control<QAction>(learner.program.windows.frmMain(), "cmdSetup")->trigger();
         aDrillStillRuns(learner);
     },
     {"Unable to write to {dir}Setup.ini", correct},
     {}},
    {"AHundredThousandLineAcceptedAnswersFileIsSearchedInItsFirst32000Lines", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", sjis("土産=みやげ*99\r\n土産=みやげ*99\r\n土産=みやげ*99\r\n"));
         write(dir / "jukugo.ans", accepted100000Lines());
     },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 1, 3, true));
         Learner::right(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou")); // 11: on line 31999
         learner.answer("");
         Learner::down(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou")); // 02: only on line 32000
         learner.answer("");
         Learner::down(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou")); // 0202: at the end of a 10 KB line
         Learner::down(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou"));
         learner.answer("");
         EXPECT_FALSE(learner.running());
         EXPECT_EQ((learner.actor.met), (std::vector<std::string>{"出題の設定", "結果は？", "全問終了"}));
     },
     {correct, correct},
     {}},
    {"AcceptingOnAFullDiskSaysSoAndLeavesTheCommandAvailable", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", sjis("土産=みやげ*99\r\n"));
         fs::create_symlink("/dev/full", dir / "jukugo.ans");
     },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 1, 1, true));
         Learner::right(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou"));
         bool stillAvailable = false;
         learner.actor.queue([&](QWidget *) {
             QTest::mouseClick(learner.program.windows.frmResult().cmdAtari, Qt::LeftButton);
             stillAvailable = learner.program.windows.frmResult().cmdAtari->isEnabled();
         });
         learner.answer("");
         EXPECT_TRUE(stillAvailable);
         EXPECT_FALSE(learner.running());
     },
     {acceptFailed},
     {}},
    {"AddingToAWordListOnAFullDiskDoesNothingSilently", "",
     [](const fs::path &dir) {
         fs::create_directories(dir / "dictionary");
         fs::create_symlink("/dev/full", dir / "dictionary/jyukugo.txt");
         fs::create_symlink("/dev/full", dir / "dictionary/yoji.txt");
     },
     [](Learner &learner) {
         learner.actor.queue([&](QWidget *) {
             learner.program.windows.frmAdd().pcAdd->setCurrentIndex(0);
             learner.program.windows.frmAdd().txtKanji->setText(QString::fromUtf8("土産"));
             learner.program.windows.frmAdd().txtYomi->setText(QString::fromUtf8("みやげ"));
             Learner::right(learner.program.windows.frmAdd().imgKanji);
             QTest::mouseClick(learner.program.windows.frmAdd().cmdAdd, Qt::LeftButton);
             EXPECT_EQ(learner.program.windows.frmAdd().txtKanji->text(), QString::fromUtf8("土産"));
             EXPECT_EQ(learner.program.windows.frmAdd().drawnCode, "11");
             learner.program.windows.frmAdd().pcAdd->setCurrentIndex(1);
             learner.program.windows.frmAdd().txt4kanji->setText(QString::fromUtf8("一石二鳥"));
             learner.program.windows.frmAdd().txt4yomi->setText(QString::fromUtf8("いっせきにちょう"));
             learner.program.windows.frmAdd().txtMean->setText(QString::fromUtf8("一度に二つの得"));
             QTest::mouseClick(learner.program.windows.frmAdd().cmdAdd, Qt::LeftButton);
             EXPECT_EQ(learner.program.windows.frmAdd().txtMean->text(), QString::fromUtf8("一度に二つの得"));
         });
         control<QAction>(learner.program.windows.frmMain(), "cmdAdd")->trigger();
         EXPECT_TRUE(learner.actor.idle());
     },
     {},
     {}},
    {"AcceptingAfterALastLineWithoutItsEndAddsOneWholeLine", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", sjis("土産=みやげ*99\r\n土産=みやげ*99\r\n土産=みやげ*99\r\n"));
         write(dir / "jukugo.ans", sjis("みやげ=02")); // edited by hand: no line end
     },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 1, 3, true));
         Learner::right(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou"));
         learner.actor.queue([&](QWidget *) { QTest::mouseClick(learner.program.windows.frmResult().cmdAtari, Qt::LeftButton); });
         learner.answer(""); // 11: wrong, and accepted from now on
         Learner::down(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou"));
         learner.answer(""); // 02: the line that was there is still whole
         Learner::right(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou"));
         learner.answer(""); // 11: the line just added
         EXPECT_FALSE(learner.running());
     },
     {correct, correct},
     {{"jukugo.ans", sjis("\r\nみやげ=11\r\n")}}},
    {"AddingAfterALastLineWithoutItsEndAddsOneWholeLine", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", sjis("土産=みやげ*11"));
         write(dir / "dictionary/yoji.txt", sjis(idioms));
     },
     [](Learner &learner) {
         learner.actor.queue([&](QWidget *) {
             learner.program.windows.frmAdd().pcAdd->setCurrentIndex(0);
             learner.program.windows.frmAdd().txtKanji->setText(QString::fromUtf8("大人"));
             learner.program.windows.frmAdd().txtYomi->setText(QString::fromUtf8("おとな"));
             Learner::down(learner.program.windows.frmAdd().imgKanji);
             QTest::mouseClick(learner.program.windows.frmAdd().cmdAdd, Qt::LeftButton);
         });
         control<QAction>(learner.program.windows.frmMain(), "cmdAdd")->trigger();
         ASSERT_TRUE(learner.start(0, 0, 2, true));
         learner.answer("みやげ");
         learner.answer("おとな");
     },
     {"大人=おとな を追加しました。", correct, correct},
     {{"dictionary/jyukugo.txt", sjis("\r\n大人=おとな*02\r\n")}}},
    {"AQuestionThatLooksLikeMarkupIsHintedAsTyped", "",
     [](const fs::path &dir) {
         // Shown as markup, the hint would wait for ever on the FIFO its picture names.
         ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
         write(dir / "dictionary/jyukugo.txt", "<b>" + sjis("土産") + "</b>=<img src=\"" + (dir / "fifo").string() + "\">*11\r\n");
         write(dir / "dictionary/yoji.txt", sjis(idioms));
     },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 1, 1, true));
         const QString question = fromCp932(learner.state().questionText);
         ASSERT_TRUE(question.startsWith(QStringLiteral("<img")));
         EXPECT_EQ(hintShown(control<QLineEdit>(learner.program.windows.frmMain(), "txtQuestion")), question);
         Learner::down(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou"));
         learner.actor.queue([&](QWidget *) {
             EXPECT_EQ(learner.program.windows.frmResult().lblKanji->textFormat(), Qt::PlainText);
             EXPECT_EQ(learner.program.windows.frmResult().lblKanji->text(), QString::fromUtf8("<b>土産</b>"));
         });
         learner.answer("");
     },
     {},
     {}},
    {"AddingOnAFullDiskLeavesTheWordListAsItWasAndTheRetryAddsOneLine", "",
     [](const fs::path &dir) { writeWordLists(dir); },
     [](Learner &learner) {
         const fs::path list = fs::path(learner.state().appDir) / "dictionary/jyukugo.txt";
         addOtona(learner, [&] {
             {
                 const DiskRoom room(list, 3); // "大人" and half of "="'s line would fit
                 QTest::mouseClick(learner.program.windows.frmAdd().cmdAdd, Qt::LeftButton);
             }
             EXPECT_EQ(fs::file_size(list), std::string(sjis(compounds)).size());
             EXPECT_EQ(learner.program.windows.frmAdd().txtKanji->text(), QString::fromUtf8("大人")); // kept for the retry
             QTest::mouseClick(learner.program.windows.frmAdd().cmdAdd, Qt::LeftButton);
         });
         ASSERT_TRUE(learner.start(0, 0, 3, true));
         learner.answer("みやげ");
         learner.answer("おとな");
         learner.answer("おとな");
     },
     {"大人=おとな を追加しました。", correct, correct, correct},
     {{"dictionary/jyukugo.txt", sjis("大人=おとな*02\r\n")}}},
    {"AcceptingOnAFullDiskLeavesTheAnswersFileAsItWasAndTheRetryAddsOneLine", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", sjis("学校=がっこう*99\r\n学校=がっこう*99\r\n"));
         write(dir / "jukugo.ans", sjis("がっこう=0202\r\n"));
     },
     [](Learner &learner) {
         const fs::path answers = fs::path(learner.state().appDir) / "jukugo.ans";
         ASSERT_TRUE(learner.start(0, 1, 2, true));
         learner.actor.queue([&](QWidget *) {
             {
                 const DiskRoom room(answers, 5);
                 QTest::mouseClick(learner.program.windows.frmResult().cmdAtari, Qt::LeftButton);
             }
             EXPECT_TRUE(learner.program.windows.frmResult().cmdAtari->isEnabled());
             QTest::mouseClick(learner.program.windows.frmResult().cmdAtari, Qt::LeftButton);
         });
         learner.answer(""); // an empty drawing: wrong, and accepted on the retry
         learner.answer(""); // accepted from now on, by the one line added
         EXPECT_FALSE(learner.running());
     },
     {acceptFailed, correct},
     {{"jukugo.ans", sjis("がっこう=\r\n")}}},
    {"AWordListThatIsAFifoCannotBeOpened", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/yoji.txt", sjis(idioms));
         ASSERT_EQ(mkfifo((dir / "dictionary/jyukugo.txt").c_str(), 0600), 0);
     },
     [](Learner &learner) {
         EXPECT_FALSE(learner.start(0, 0, 1, true));
         addOtona(learner); // silently nothing, as for a list that cannot be opened
         aDrillStillRuns(learner);
     },
     {"Cannot open file {dir}dictionary/jyukugo.txt", correct},
     {}},
    {"AnAcceptedAnswersFileThatIsAFifoIsNeitherReadNorWritten", "",
     [](const fs::path &dir) {
         write(dir / "dictionary/jyukugo.txt", sjis("土産=みやげ*99\r\n"));
         ASSERT_EQ(mkfifo((dir / "jukugo.ans").c_str(), 0600), 0);
     },
     [](Learner &learner) {
         ASSERT_TRUE(learner.start(0, 1, 1, true));
         Learner::right(control<DrawingPad>(learner.program.windows.frmMain(), "imgKaitou"));
         learner.actor.queue([&](QWidget *) { QTest::mouseClick(learner.program.windows.frmResult().cmdAtari, Qt::LeftButton); });
         learner.answer("");
         EXPECT_FALSE(learner.running());
     },
     {acceptFailed},
     {}},
    {"AddingToAListThatNulBytesEndEarlySaysWhereAndWritesNothing", "",
     [](const fs::path &dir) {
         writeWordLists(dir);
         write(dir / "dictionary/jyukugo.txt", sjis("土産=みやげ*11\r\n") + std::string(64, '\0'));
     },
     [](Learner &learner) {
         addOtona(learner);
         EXPECT_EQ(learner.program.windows.frmAdd().txtKanji->text(), QString::fromUtf8("大人"));
     },
     {"{dir}dictionary/jyukugo.txt\nこの辞書ファイルは 1 行目より後が壊れています（NUL バイトがあります）。\n"
      "追加しても出題されないため、追加しませんでした。"},
     {}},
    {"ASetupIniOverTheSizeLimitIsTakenAsDamagedAndLeftUntouched", "",
     [](const fs::path &dir) {
         writeWordLists(dir);
         std::string ini = "[SETUP]\r\nShowResult=0\r\n[OTHER]\r\n";
         ini.resize((std::size_t{16} << 20) + 1, 'x');
         write(dir / "Setup.ini", ini);
     },
     [](Learner &learner) {
         EXPECT_EQ(learner.state().showResult, 1); // the defaults
         learner.actor.queue([&](QWidget *) { QTest::mouseClick(learner.program.windows.frmSetup().cmdOk, Qt::LeftButton); });
         control<QAction>(learner.program.windows.frmMain(), "cmdSetup")->trigger();
         aDrillStillRuns(learner);
     },
     {"設定ファイルが 16 MB を超えているため、壊れているものとみなしました。読み込みも書き込みもしません。\n{dir}Setup.ini",
      "設定ファイルが 16 MB を超えているため、壊れているものとみなしました。読み込みも書き込みもしません。\n{dir}Setup.ini",
      correct},
     {}},
    {"AnEmptyOrGarbageSoundNeitherCrashesNorBlocks", "",
     [](const fs::path &dir) { writeSounds(dir, "empty.wav", "garbage.wav"); }, answerWithRealSounds,
     {correct, "不正解です\n正解は、おとな です"},
     {}},
    {"ATruncatedSoundNeitherCrashesNorBlocks", "",
     [](const fs::path &dir) { writeSounds(dir, "truncated.wav", "dictionary"); }, answerWithRealSounds,
     {correct, "不正解です\n正解は、おとな です"},
     {}},
    {"AFolderNamedWithAnEmojiRefusesToStartWithAMessage", "ふで😀",
     [](const fs::path &dir) {
         writeWordLists(dir);
         write(dir / "Setup.ini", "[SETUP]\r\nSeikaiOn=0\r\n");
     },
     [](Learner &learner) {
         QApplication::processEvents();
         EXPECT_FALSE(learner.program.windows.frmMain().isVisible());
         EXPECT_EQ(learner.state().appDir, "");
     },
     {"Fudemaruのフォルダの名前に、Shift-JISで表せない文字があります。\n{dir}\n"
      "英数字と日本語だけの名前のフォルダに移してから起動してください。"},
     {}},
    // Shift-JIS writes the yen sign as the backslash byte: the path would name another folder.
    {"AFolderNamedWithAYenSignRefusesToStartWithAMessage", "ふで¥",
     [](const fs::path &dir) {
         writeWordLists(dir);
         fs::create_directories(dir.parent_path() / "ふで\\");
     },
     [](Learner &learner) {
         QApplication::processEvents();
         EXPECT_FALSE(learner.program.windows.frmMain().isVisible());
         EXPECT_EQ(learner.state().appDir, "");
     },
     {"Fudemaruのフォルダの名前に、Shift-JISで表せない文字があります。\n{dir}\n"
      "英数字と日本語だけの名前のフォルダに移してから起動してください。"},
     {}},
    // The help shows nothing but its own folder's regular files, and never waits.
    {"TheHelpShowsNoPictureNamedByItsFullPath", "program",
     [](const fs::path &dir) {
         writeWordLists(dir);
         writeSecretPicture(dir);
         write(dir / "Fudemaru.html", "<p>help</p><img src=\"" + (dir.parent_path() / "secret.png").string() + "\">");
     },
     [](Learner &learner) { EXPECT_FALSE(helpShowsRed(learner, programDirOf(learner))); },
     {},
     {}},
    {"TheHelpShowsNoPictureThroughALinkThatLeadsOut", "program",
     [](const fs::path &dir) {
         writeWordLists(dir);
         writeSecretPicture(dir);
         fs::create_directories(dir / "help");
         fs::create_symlink(dir.parent_path() / "secret.png", dir / "help/stroke-code.png");
         write(dir / "Fudemaru.html", "<p>help</p><img src=\"help/stroke-code.png\">");
     },
     [](Learner &learner) { EXPECT_FALSE(helpShowsRed(learner, programDirOf(learner))); },
     {},
     {}},
    {"TheHelpDoesNotWaitOnAFifoInItsFolder", "program",
     [](const fs::path &dir) {
         writeWordLists(dir);
         fs::create_directories(dir / "help");
         ASSERT_EQ(::mkfifo((dir / "help/stroke-code.png").c_str(), 0600), 0);
         write(dir / "Fudemaru.html", "<p>help</p><img src=\"help/stroke-code.png\"><img src=\"help/../help/stroke-code.png\">");
     },
     // Were it opened waiting for a writer, the test would hang until ctest ends it.
     [](Learner &learner) { EXPECT_FALSE(helpShowsRed(learner, programDirOf(learner))); },
     {},
     {}},
    {"TheHelpTakesARelativeNameFromItsOwnFolder", "program",
     [](const fs::path &dir) {
         writeWordLists(dir);
         writeSecretPicture(dir);
         write(dir / "Fudemaru.html", "<p>help</p><img src=\"secret.png\">");
     },
     // Started from the folder that holds secret.png, which the help's folder does not.
     [](Learner &learner) { EXPECT_FALSE(helpShowsRed(learner, programDirOf(learner).parent_path())); },
     {},
     {}},
};

class BadInput : public ::testing::TestWithParam<Case> {};

TEST_P(BadInput, IsReportedClearlyAndLosesNothing)
{
    const Case &row = GetParam();
    test::TempDir temp;
    const fs::path programDir = *row.folder ? temp.path() / row.folder : temp.path();
    fs::create_directories(programDir);
    row.prepare(programDir);
    const test::FolderSnapshot before(temp.path());
    const QString dir = QString::fromStdString(programDir.string());
    {
        Learner learner(dir);
        row.drive(learner);
        std::vector<QString> shown = learner.program.boxes.texts();
        ASSERT_EQ(shown.size(), row.boxes.size()) << "boxes shown: "
                                                  << (shown.empty() ? std::string() : shown.front().left(200).toStdString());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QString expected = text(row.boxes[i]);
            expected.replace(QStringLiteral("{dir}"), dir + QLatin1Char('/'));
            if (expected.endsWith(QChar(0x2026)))
                EXPECT_TRUE(shown[i].startsWith(expected.chopped(1))) << shown[i].left(200).toStdString();
            else
                EXPECT_EQ(shown[i], expected);
        }
    }
    before.expectUnchangedExcept(row.grown);
}

INSTANTIATE_TEST_SUITE_P(RealProgram, BadInput, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
