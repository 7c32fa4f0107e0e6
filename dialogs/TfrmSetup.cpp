#include "dialogs/TfrmSetup.h"

#include "dialogs/form_controls.h"
#include "dialogs/path_box.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"
#include "platform_ui/message_boxes.h"
#include "platform_ui/qt_text.h"
#include "platform_ui/spin_edit.h"
#include "quiz/drill_files.h"
#include "quiz/drill_state.h"

#include <QShowEvent>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace fudemaru {

namespace {

QCheckBox *checkBox(const QString &caption, QRect geometry, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setGeometry(geometry);
    return box;
}

// A chosen file's path as Setup.ini can hold it, or nothing, with a message, when it
// cannot: a character with no Shift-JIS form, or one whose form reads back as another
// character (〜 as ～), would leave a path naming some other file, and a line break would
// split its line of the file.
std::optional<std::string> storablePath(const QString &chosen)
{
    const std::optional<std::string> path = exactCp932(chosen);
    if (!path) {
        showMessage(QStringLiteral("ファイル名に Shift-JIS で保存できない文字があります"));
        return std::nullopt;
    }
    if (path->find_first_of("\r\n") != std::string::npos) {
        showMessage(QStringLiteral("ファイル名に改行は使えません"));
        return std::nullopt;
    }
    return path;
}

// The folder part of a path, with its trailing separator.
std::string folderOf(const std::string &path) { return path.substr(0, path.rfind('/') + 1); }

} // namespace

TfrmSetup::TfrmSetup(DrillState &state)
    : FormDialog(QStringLiteral("基本設定"), 209, 205, TitleButtons::CloseOnly)
    , opnOpen(QStringLiteral("WAVファイル (*.wav)"))
    , state_(state)
{
    // Created in the dialog's tab order; the path boxes and the label take no tab stop.
    chkTimerOn = checkBox(QStringLiteral("時間制限をする"), {8, 8, 193, 17}, this);
    cseTime = new SpinEdit(5, 60, this);
    cseTime->setGeometry(127, 16, 49, 26);
    cseTime->setFont(gothicFont(16, true));
    cseTime->setEnabled(false);
    chkShowResult = checkBox(QStringLiteral("正解・不正解の時結果を表示する"), {8, 48, 193, 17}, this);
    chkShowError = checkBox(QStringLiteral("不正解の時だけ表示する"), {24, 64, 177, 17}, this);
    chkShowError->setEnabled(false);
    chkSeikaiOn = checkBox(QStringLiteral("正解時に音を鳴らす (WAVﾌｧｲﾙ)"), {8, 88, 193, 17}, this);
    cmdSOpen = addButton(this, QStringLiteral(". . ."), {168, 106, 33, 17});
    cmdSOpen->setEnabled(false);
    chkHazureOn = checkBox(QStringLiteral("不正解時に音を鳴らす (WAVﾌｧｲﾙ)"), {8, 128, 201, 17}, this);
    cmdHOpen = addButton(this, QStringLiteral(". . ."), {168, 146, 33, 17});
    cmdHOpen->setEnabled(false);
    cmdOk = addButton(this, QStringLiteral("&OK"), {24, 176, 73, 25});
    cmdOk->setDefault(true);
    cmdCancel = addButton(this, QStringLiteral("ｷｬﾝｾﾙ"), {112, 176, 73, 25});
    txtSeikaiFile = new PathBox(this);
    txtSeikaiFile->setGeometry(8, 104, 153, 20);
    txtHazureFile = new PathBox(this);
    txtHazureFile->setGeometry(8, 144, 153, 20);
    Label1 = addLabel(this, QStringLiteral("秒"), {177, 27, 12, 12});

    // Check boxes run their handler whenever their state really changes, from code too.
    connect(chkTimerOn, &QCheckBox::toggled, this, guardedSlot(this, &TfrmSetup::chkTimerOnClick));
    connect(chkShowResult, &QCheckBox::toggled, this, guardedSlot(this, &TfrmSetup::chkShowResultClick));
    connect(chkSeikaiOn, &QCheckBox::toggled, this, guardedSlot(this, &TfrmSetup::chkSeikaiOnClick));
    connect(chkHazureOn, &QCheckBox::toggled, this, guardedSlot(this, &TfrmSetup::chkHazureOnClick));
    connect(cmdSOpen, &QPushButton::clicked, this, guardedSlot(this, &TfrmSetup::cmdSOpenClick));
    connect(cmdHOpen, &QPushButton::clicked, this, guardedSlot(this, &TfrmSetup::cmdHOpenClick));
    connect(cmdOk, &QPushButton::clicked, this, guardedSlot(this, &TfrmSetup::cmdOkClick));
    connect(cmdCancel, &QPushButton::clicked, this, guardedSlot(this, &TfrmSetup::cmdCancelClick));
}

void TfrmSetup::showEvent(QShowEvent *event)
{
    FormDialog::showEvent(event);
    // A window restored by the desktop is not shown afresh.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}


void TfrmSetup::FormShow()
{
    const DrillState &state = state_;
    chkShowResult->setChecked(state.showResult == 1);
    chkShowError->setChecked(state.showError == 1);
    showSoundSetting(chkSeikaiOn, txtSeikaiFile, cmdSOpen, state.seikaiOn, state.seikaiSound);
    showSoundSetting(chkHazureOn, txtHazureFile, cmdHOpen, state.hazureOn, state.hazureSound);
    // The time limit as it is in force, like the other settings.
    chkTimerOn->setChecked(state.timerOn == 1);
    cseTime->setValue(state.timeLimit);
}

void TfrmSetup::showSoundSetting(QCheckBox *soundOn, PathBox *file, QPushButton *open, std::int32_t on,
                                 const std::string &path)
{
    soundOn->setChecked(on == 1);
    // Also when the box kept its state, so that no path chosen in a cancelled showing
    // is shown as if it were in force.
    if (soundOn->isChecked())
        file->setPath(path);
    open->setEnabled(on == 1);
}

void TfrmSetup::chkTimerOnClick()
{
    cseTime->setEnabled(chkTimerOn->isChecked());
}

void TfrmSetup::chkShowResultClick()
{
    if (chkShowResult->isChecked()) {
        chkShowError->setEnabled(true);
    } else {
        chkShowError->setChecked(false);
        chkShowError->setEnabled(false);
    }
}

void TfrmSetup::chkSeikaiOnClick()
{
    soundOnClick(chkSeikaiOn, txtSeikaiFile, cmdSOpen, state_.seikaiSound);
}

void TfrmSetup::chkHazureOnClick()
{
    soundOnClick(chkHazureOn, txtHazureFile, cmdHOpen, state_.hazureSound);
}

void TfrmSetup::soundOnClick(QCheckBox *soundOn, PathBox *file, QPushButton *open, const std::string &path)
{
    const bool on = soundOn->isChecked();
    file->setPath(on ? path : std::string());
    open->setEnabled(on);
}

void TfrmSetup::cmdSOpenClick()
{
    chooseWavFile(txtSeikaiFile);
}

void TfrmSetup::cmdHOpenClick()
{
    chooseWavFile(txtHazureFile);
}

void TfrmSetup::chooseWavFile(PathBox *file)
{
    const DrillState &state = state_;
    const IniProfile settings = settingsFile(state);
    opnOpen.initialDir = fromCp932(settings.readString("DIR", "SOUND", state.appDir));
    if (!opnOpen.execute(this))
        return;
    const std::optional<std::string> path = storablePath(opnOpen.fileName);
    if (!path)
        return;
    file->setPath(*path);
    // Remembered at once, whether or not the dialog is confirmed.
    settings.writeString("DIR", "SOUND", folderOf(*path));
}

void TfrmSetup::cmdOkClick()
{
    DrillState &state = state_;
    const IniProfile settings = settingsFile(state);
    if (chkTimerOn->isChecked()) {
        cseTime->clampToRange(); // also a value typed and confirmed with Enter
        state.timerOn = 1;
        state.timeLimit = cseTime->value();
        state.timeReload = state.timeLimit + 1;
    } else {
        state.timerOn = 0;
    }
    state.showResult = chkShowResult->isChecked() ? 1 : 0;
    state.showError = chkShowError->isChecked() ? 1 : 0;
    storeSoundSetting(settings, chkSeikaiOn, txtSeikaiFile, state.seikaiOn, state.seikaiSound, "SeikaiSound");
    storeSoundSetting(settings, chkHazureOn, txtHazureFile, state.hazureOn, state.hazureSound, "HazureSound");
    settings.writeString("SETUP", "ShowResult", std::to_string(state.showResult));
    settings.writeString("SETUP", "ShowError", std::to_string(state.showError));
    settings.writeString("SETUP", "SeikaiOn", std::to_string(state.seikaiOn));
    settings.writeString("SETUP", "HazureOn", std::to_string(state.hazureOn));
    close();
}

void TfrmSetup::storeSoundSetting(const IniProfile &settings, QCheckBox *soundOn, PathBox *file,
                                  std::int32_t &on, std::string &path, std::string_view key)
{
    if (soundOn->isChecked()) {
        on = 1;
        path = file->path();
        settings.writeString("SETUP", key, path);
    } else {
        // The sound's path stays, in the drill state and in the file.
        on = 0;
    }
}

void TfrmSetup::cmdCancelClick()
{
    if (chkTimerOn->isChecked())
        chkTimerOn->setChecked(false);
    close();
}

} // namespace fudemaru
