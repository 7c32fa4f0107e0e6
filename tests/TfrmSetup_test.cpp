#include "dialogs/TfrmSetup.h"

#include "dialogs/path_box.h"
#include "platform/cp932.h"
#include "platform/ini_profile.h"
#include "platform_ui/spin_edit.h"
#include "tests/support/input_method.h"
#include "tests/support/program.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

using namespace fudemaru;

namespace {

std::string sjis(const QString &text) { return cp932::fromUtf8(text.toStdString()); }

// Answers the file-open dialog in place of the user and records what it was asked.
class ScriptedChooser : public FileChooser {
public:
    ScriptedChooser() { setFileChooser(this); }
    ~ScriptedChooser() override { setFileChooser(nullptr); }
    ScriptedChooser(const ScriptedChooser &) = delete;
    ScriptedChooser &operator=(const ScriptedChooser &) = delete;

    std::optional<QString> chooseFile(QWidget *, const FileOpenRequest &request) override
    {
        requests.push_back(request);
        return answer;
    }

    std::optional<QString> answer; // the file the user picks; nothing: the user cancels
    std::vector<FileOpenRequest> requests;
};

// The program started on a folder, with the basic-settings dialog shown.
struct SetupDialog {
    explicit SetupDialog(const test::TempDir &dir)
        : dir(QString::fromStdString(dir.dir()))
        , program(dir)
    {
        open();
    }

    void open()
    {
        frmSetup().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frmSetup()));
    }

    const DrillState &state() { return program.windows.frmMain().state; }

    QString dir; // the program folder, with its trailing '/'
    ScriptedChooser chooser;
    test::Program program;
    // The dialog under test.
    TfrmSetup &frmSetup() { return program.windows.frmSetup(); }
};

void click(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

void type(SpinEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    test::commitText(box, text);
}

// A key of Setup.ini; nothing when the file or the key is missing.
std::optional<std::string> setting(const test::TempDir &dir, const char *section, const char *key)
{
    return iniValue(dir.read("Setup.ini"), section, key);
}

bool setupIniExists(const test::TempDir &dir) { return std::filesystem::exists(dir.path() / "Setup.ini"); }

TEST(TfrmSetup, FirstShowingAfterAStartWithoutSetupIni)
{
    test::TempDir dir;
    SetupDialog d(dir);
    TfrmSetup &f = d.frmSetup();

    EXPECT_TRUE(f.chkShowResult->isChecked());
    EXPECT_TRUE(f.chkShowError->isEnabled());
    EXPECT_FALSE(f.chkShowError->isChecked());
    EXPECT_TRUE(f.chkSeikaiOn->isChecked());
    EXPECT_EQ(f.txtSeikaiFile->text(), d.dir + QStringLiteral("hit.wav"));
    EXPECT_TRUE(f.cmdSOpen->isEnabled());
    EXPECT_FALSE(f.chkHazureOn->isChecked());
    EXPECT_TRUE(f.txtHazureFile->text().isEmpty());
    EXPECT_FALSE(f.cmdHOpen->isEnabled());
    EXPECT_FALSE(f.chkTimerOn->isChecked());
    EXPECT_FALSE(f.cseTime->isEnabled());
    EXPECT_EQ(f.cseTime->text(), QStringLiteral("5"));
    EXPECT_FALSE(setupIniExists(dir));

    // The tab order; the path boxes and the label are not in it.
    std::vector<QWidget *> chain;
    QWidget *widget = f.chkTimerOn;
    do {
        if (widget->parentWidget() == &f && (widget->focusPolicy() & Qt::TabFocus))
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != f.chkTimerOn);
    EXPECT_EQ(chain, (std::vector<QWidget *>{f.chkTimerOn, f.cseTime, f.chkShowResult, f.chkShowError,
                                             f.chkSeikaiOn, f.cmdSOpen, f.chkHazureOn, f.cmdHOpen, f.cmdOk,
                                             f.cmdCancel}));
}

TEST(TfrmSetup, ATimeLimitIsTakenWithinFiveToSixtyAndShownAgain)
{
    enum class Confirm { OkButton, EnterInTheBox };
    struct Row {
        const char *name;
        QString typed;
        Confirm confirm;
        int limit;
    };
    const Row rows[] = {
        {"10 by OK", QStringLiteral("10"), Confirm::OkButton, 10},
        {"10 by Enter in the box", QStringLiteral("10"), Confirm::EnterInTheBox, 10},
        {"above the range, Enter in the box", QStringLiteral("99"), Confirm::EnterInTheBox, 60},
        {"below the range", QStringLiteral("3"), Confirm::OkButton, 5},
        {"not a number", QStringLiteral("abc"), Confirm::OkButton, 5},
        {"full-width digits as an input method commits them", QStringLiteral("８"), Confirm::OkButton, 8},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::TempDir dir;
        SetupDialog d(dir);
        TfrmSetup &f = d.frmSetup();
        click(f.chkTimerOn);
        EXPECT_TRUE(f.cseTime->isEnabled());
        type(f.cseTime, row.typed);
        if (row.confirm == Confirm::OkButton)
            click(f.cmdOk);
        else
            QTest::keyClick(f.cseTime, Qt::Key_Return);

        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(d.state().timerOn, 1);
        EXPECT_EQ(d.state().timeLimit, row.limit);
        EXPECT_EQ(d.state().timeReload, row.limit + 1);
        d.open();
        EXPECT_TRUE(f.chkTimerOn->isChecked());
        EXPECT_TRUE(f.cseTime->isEnabled());
        EXPECT_EQ(f.cseTime->text(), QString::number(row.limit));
    }
}

TEST(TfrmSetup, OkWithTheTimeLimitUncheckedTurnsItOffAndKeepsItsSeconds)
{
    test::TempDir dir;
    SetupDialog d(dir);
    TfrmSetup &f = d.frmSetup();
    click(f.chkTimerOn);
    type(f.cseTime, QStringLiteral("10"));
    click(f.cmdOk);

    d.open();
    click(f.chkTimerOn);
    EXPECT_FALSE(f.cseTime->isEnabled());
    click(f.cmdOk);
    EXPECT_EQ(d.state().timerOn, 0);
    EXPECT_EQ(d.state().timeLimit, 10);
    EXPECT_EQ(d.state().timeReload, 11);

    d.open();
    EXPECT_FALSE(f.chkTimerOn->isChecked());
    EXPECT_FALSE(f.cseTime->isEnabled());
    EXPECT_EQ(f.cseTime->text(), QStringLiteral("10"));
}

TEST(TfrmSetup, CancelUnchecksTheTimeLimitAndChangesNeitherStateNorFile)
{
    test::TempDir dir;
    const std::string ini = sjis(QStringLiteral("[SETUP]\r\nHazureOn=1\r\nHazureSound=/音/不正解.wav\r\n"));
    dir.write("Setup.ini", ini);
    SetupDialog d(dir);
    TfrmSetup &f = d.frmSetup();
    const DrillState before = d.state();

    click(f.chkTimerOn);
    type(f.cseTime, QStringLiteral("30"));
    click(f.chkShowResult);
    click(f.chkSeikaiOn);
    click(f.chkHazureOn);
    click(f.cmdCancel);

    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.chkTimerOn->isChecked());
    EXPECT_FALSE(f.cseTime->isEnabled());
    const DrillState &after = d.state();
    EXPECT_EQ(after.timerOn, before.timerOn);
    EXPECT_EQ(after.timeLimit, before.timeLimit);
    EXPECT_EQ(after.timeReload, before.timeReload);
    EXPECT_EQ(after.showResult, before.showResult);
    EXPECT_EQ(after.showError, before.showError);
    EXPECT_EQ(after.seikaiOn, before.seikaiOn);
    EXPECT_EQ(after.seikaiSound, before.seikaiSound);
    EXPECT_EQ(after.hazureOn, before.hazureOn);
    EXPECT_EQ(after.hazureSound, before.hazureSound);
    EXPECT_EQ(dir.read("Setup.ini"), ini);

    // Shown again, the dialog shows the settings in force.
    d.open();
    EXPECT_TRUE(f.chkShowResult->isChecked());
    EXPECT_TRUE(f.chkSeikaiOn->isChecked());
    EXPECT_TRUE(f.chkHazureOn->isChecked());
    EXPECT_EQ(f.txtHazureFile->text(), QStringLiteral("/音/不正解.wav"));

    // Esc does nothing; Enter is OK.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    click(f.chkTimerOn);
    QTest::keyClick(f.chkShowError, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(d.state().timerOn, 1);
}

TEST(TfrmSetup, UncheckingTheResultBoxUnchecksAndDisablesTheWrongOnlyBox)
{
    test::TempDir dir;
    dir.write("Setup.ini", "[SETUP]\r\nShowError=1\r\n");
    SetupDialog d(dir);
    TfrmSetup &f = d.frmSetup();
    ASSERT_TRUE(f.chkShowError->isChecked() && f.chkShowError->isEnabled());

    click(f.chkShowResult);
    EXPECT_FALSE(f.chkShowError->isChecked());
    EXPECT_FALSE(f.chkShowError->isEnabled());
    click(f.cmdOk);
    EXPECT_EQ(d.state().showResult, 0);
    EXPECT_EQ(d.state().showError, 0);
    EXPECT_EQ(setting(dir, "SETUP", "ShowResult"), "0");
    EXPECT_EQ(setting(dir, "SETUP", "ShowError"), "0");

    d.open();
    click(f.chkShowResult);
    EXPECT_TRUE(f.chkShowError->isEnabled());
    EXPECT_FALSE(f.chkShowError->isChecked());
}

TEST(TfrmSetup, ASoundSwitchedOffKeepsItsPathInStateAndFile)
{
    test::TempDir dir;
    const std::string path = sjis(QStringLiteral("/音/正解.wav"));
    dir.write("Setup.ini", "[SETUP]\r\nSeikaiSound=" + path + "\r\n");
    SetupDialog d(dir);
    TfrmSetup &f = d.frmSetup();
    EXPECT_EQ(f.txtSeikaiFile->text(), QStringLiteral("/音/正解.wav"));

    click(f.chkSeikaiOn);
    EXPECT_TRUE(f.txtSeikaiFile->text().isEmpty());
    EXPECT_FALSE(f.cmdSOpen->isEnabled());
    click(f.cmdOk);
    EXPECT_EQ(d.state().seikaiOn, 0);
    EXPECT_EQ(d.state().seikaiSound, path);
    EXPECT_EQ(setting(dir, "SETUP", "SeikaiSound"), path);
    EXPECT_EQ(setting(dir, "SETUP", "SeikaiOn"), "0");

    // Checked again, the box shows the path in force.
    d.open();
    click(f.chkSeikaiOn);
    EXPECT_EQ(f.txtSeikaiFile->path(), path);
    EXPECT_TRUE(f.cmdSOpen->isEnabled());
}

TEST(TfrmSetup, AnEmptyPathBoxStoresAnEmptyPathInACreatedFileInWritingOrder)
{
    test::TempDir dir;
    SetupDialog d(dir);
    TfrmSetup &f = d.frmSetup();
    click(f.chkHazureOn);
    EXPECT_TRUE(f.txtHazureFile->text().isEmpty());
    click(f.cmdOk);

    EXPECT_EQ(d.state().hazureOn, 1);
    EXPECT_EQ(d.state().hazureSound, "");
    EXPECT_EQ(dir.read("Setup.ini"), "[SETUP]\r\nSeikaiSound=" + dir.dir()
                                         + "hit.wav\r\nHazureSound=\r\nShowResult=1\r\nShowError=0\r\n"
                                           "SeikaiOn=1\r\nHazureOn=1\r\n");
}

TEST(TfrmSetup, AChosenWavThenCancelKeepsOnlyItsFolder)
{
    test::TempDir dir;
    SetupDialog d(dir);
    TfrmSetup &f = d.frmSetup();
    const QString chosen = d.dir + QStringLiteral("音/正解.wav");
    d.chooser.answer = chosen;
    click(f.cmdSOpen);

    ASSERT_EQ(d.chooser.requests.size(), 1u);
    EXPECT_EQ(d.chooser.requests[0].folder, d.dir);
    EXPECT_EQ(d.chooser.requests[0].filter, QStringLiteral("WAVファイル (*.wav)"));
    EXPECT_TRUE(d.chooser.requests[0].presetFile.isEmpty());
    EXPECT_EQ(f.txtSeikaiFile->text(), chosen);
    EXPECT_EQ(dir.read("Setup.ini"), "[DIR]\r\nSOUND=" + sjis(d.dir + QStringLiteral("音/")) + "\r\n");

    click(f.cmdCancel);
    EXPECT_EQ(d.state().seikaiSound, dir.dir() + "hit.wav");
    EXPECT_EQ(setting(dir, "SETUP", "SeikaiSound"), std::nullopt);

    // The next chooser, for the other sound, starts in that folder with the file preset.
    d.open();
    EXPECT_EQ(f.txtSeikaiFile->text(), d.dir + QStringLiteral("hit.wav"));
    click(f.chkHazureOn);
    d.chooser.answer.reset();
    click(f.cmdHOpen);
    ASSERT_EQ(d.chooser.requests.size(), 2u);
    EXPECT_EQ(d.chooser.requests[1].folder, d.dir + QStringLiteral("音/"));
    EXPECT_EQ(d.chooser.requests[1].presetFile, chosen);
    // Cancelled: nothing changes.
    EXPECT_TRUE(f.txtHazureFile->text().isEmpty());
    EXPECT_EQ(dir.read("Setup.ini"), "[DIR]\r\nSOUND=" + sjis(d.dir + QStringLiteral("音/")) + "\r\n");
}

TEST(TfrmSetup, TheChooserTakesWhatSetupIniCanHoldAndRefusesTheRest)
{
    struct Row {
        const char *name;
        QString file;      // chosen, under the program folder
        QString refusal;   // the message; empty when the path is taken
    };
    const QString longName = QString(40000, QLatin1Char('a')) + QStringLiteral(".wav");
    const QString cannotEncode = QStringLiteral("ファイル名に Shift-JIS で保存できない文字があります");
    const QString lineBreak = QStringLiteral("ファイル名に改行は使えません");
    const Row rows[] = {
        {"Japanese name", QStringLiteral("効果音/正解.wav"), QString()},
        {"characters of code page 932 only", QStringLiteral("①～/音.wav"), QString()},
        {"a path longer than any buffer", QStringLiteral("長い/") + longName, QString()},
        {"emoji", QStringLiteral("🎵.wav"), cannotEncode},
        {"hangul in the folder", QStringLiteral("소리/a.wav"), cannotEncode},
        // Characters whose Shift-JIS form reads back as another character: the stored
        // path would name a file that does not exist.
        {"wave dash in the folder", QStringLiteral("〜/a.wav"), cannotEncode},
        {"double vertical line", QStringLiteral("‖.wav"), cannotEncode},
        {"minus sign", QStringLiteral("−.wav"), cannotEncode},
        {"cent sign", QStringLiteral("¢.wav"), cannotEncode},
        {"pound sign", QStringLiteral("£.wav"), cannotEncode},
        {"not sign", QStringLiteral("¬.wav"), cannotEncode},
        {"em dash", QStringLiteral("—.wav"), cannotEncode},
        {"overline", QStringLiteral("‾.wav"), cannotEncode},
        {"yen sign", QStringLiteral("¥/a.wav"), cannotEncode},
        {"line feed", QStringLiteral("a\nb.wav"), lineBreak},
        {"carriage return in the folder", QStringLiteral("a\r/b.wav"), lineBreak},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::TempDir dir;
        SetupDialog d(dir);
        TfrmSetup &f = d.frmSetup();
        const QString chosen = d.dir + row.file;
        d.chooser.answer = chosen;
        click(f.cmdSOpen);

        if (row.refusal.isEmpty()) {
            EXPECT_TRUE(d.program.boxes.boxes().empty());
            EXPECT_EQ(f.txtSeikaiFile->text(), chosen);
            EXPECT_EQ(f.txtSeikaiFile->path(), sjis(chosen));
            EXPECT_EQ(setting(dir, "DIR", "SOUND"), sjis(chosen.left(chosen.lastIndexOf(QLatin1Char('/')) + 1)));
            click(f.cmdOk);
            EXPECT_EQ(d.state().seikaiSound, sjis(chosen));
        } else {
            ASSERT_EQ(d.program.boxes.boxes().size(), 1u);
            EXPECT_EQ(d.program.boxes.boxes()[0].kind, MessageKind::Plain);
            EXPECT_EQ(d.program.boxes.boxes()[0].text, row.refusal);
            EXPECT_EQ(f.txtSeikaiFile->text(), d.dir + QStringLiteral("hit.wav"));
            EXPECT_FALSE(setupIniExists(dir));
        }
    }
}

TEST(TfrmSetup, AnUnwritableSetupIniStopsAtTheFailedWrite)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "Setup.ini");
    SetupDialog d(dir);
    TfrmSetup &f = d.frmSetup();
    const QString failure = QStringLiteral("Unable to write to ") + d.dir + QStringLiteral("Setup.ini");

    // The chooser still starts in the program folder and fills the path box.
    const QString chosen = d.dir + QStringLiteral("正解.wav");
    d.chooser.answer = chosen;
    click(f.cmdSOpen);
    EXPECT_EQ(d.chooser.requests.at(0).folder, d.dir);
    ASSERT_EQ(d.program.boxes.boxes().size(), 1u);
    EXPECT_EQ(d.program.boxes.boxes()[0].kind, MessageKind::Error);
    EXPECT_EQ(d.program.boxes.boxes()[0].text, failure);
    EXPECT_EQ(f.txtSeikaiFile->text(), chosen);

    click(f.chkTimerOn);
    type(f.cseTime, QStringLiteral("10"));
    click(f.chkShowResult);
    click(f.chkHazureOn);
    click(f.cmdOk);

    ASSERT_EQ(d.program.boxes.boxes().size(), 2u);
    EXPECT_EQ(d.program.boxes.boxes()[1].kind, MessageKind::Error);
    EXPECT_EQ(d.program.boxes.boxes()[1].text, failure);
    EXPECT_TRUE(f.isVisible());
    // Done up to the write of the correct-answer sound's path, nothing after it.
    EXPECT_EQ(d.state().timerOn, 1);
    EXPECT_EQ(d.state().timeLimit, 10);
    EXPECT_EQ(d.state().timeReload, 11);
    EXPECT_EQ(d.state().showResult, 0);
    EXPECT_EQ(d.state().showError, 0);
    EXPECT_EQ(d.state().seikaiOn, 1);
    EXPECT_EQ(d.state().seikaiSound, sjis(chosen));
    EXPECT_EQ(d.state().hazureOn, 0);
}

TEST(TfrmSetup, ConfirmedSettingsSurviveARestartButTheTimeLimitDoesNot)
{
    test::TempDir dir;
    const QString chosen = QString::fromStdString(dir.dir()) + QStringLiteral("音/不正解.wav");
    {
        SetupDialog d(dir);
        TfrmSetup &f = d.frmSetup();
        click(f.chkTimerOn);
        click(f.chkShowResult);
        click(f.chkSeikaiOn);
        click(f.chkHazureOn);
        d.chooser.answer = chosen;
        click(f.cmdHOpen);
        click(f.cmdOk);
        ASSERT_TRUE(d.program.boxes.boxes().empty());
    }

    SetupDialog d(dir);
    TfrmSetup &f = d.frmSetup();
    EXPECT_EQ(d.state().timerOn, 0);
    EXPECT_EQ(d.state().timeLimit, 5);
    EXPECT_EQ(d.state().showResult, 0);
    EXPECT_EQ(d.state().seikaiOn, 0);
    EXPECT_EQ(d.state().seikaiSound, dir.dir() + "hit.wav");
    EXPECT_EQ(d.state().hazureOn, 1);
    EXPECT_EQ(d.state().hazureSound, sjis(chosen));
    EXPECT_FALSE(f.chkTimerOn->isChecked());
    EXPECT_FALSE(f.chkShowResult->isChecked());
    EXPECT_FALSE(f.chkSeikaiOn->isChecked());
    EXPECT_TRUE(f.chkHazureOn->isChecked());
    EXPECT_EQ(f.txtHazureFile->text(), chosen);
}

} // namespace
