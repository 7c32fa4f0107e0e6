#pragma once

#include "dialogs/form_dialog.h"
#include "platform_ui/file_chooser.h"

#include <cstdint>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QPushButton;

namespace fudemaru {

struct DrillState;
class IniProfile;
class PathBox;
class SpinEdit;

// The basic-settings dialog: the time limit of a question, the display of the result
// after each answer and the sounds after correct and wrong answers. OK copies them into
// the drill state and writes the feedback settings to Setup.ini; Cancel changes nothing.
// Only the folder of a chosen WAV file is stored at once.
class TfrmSetup : public FormDialog {
public:
    explicit TfrmSetup(DrillState &state);

    QCheckBox *chkTimerOn;
    SpinEdit *cseTime;
    QCheckBox *chkShowResult;
    QCheckBox *chkShowError;
    QCheckBox *chkSeikaiOn;
    QPushButton *cmdSOpen;
    QCheckBox *chkHazureOn;
    QPushButton *cmdHOpen;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
    PathBox *txtSeikaiFile;
    PathBox *txtHazureFile;
    QLabel *Label1;
    OpenFileDialog opnOpen;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void chkTimerOnClick();
    void chkShowResultClick();
    void chkSeikaiOnClick();
    void chkHazureOnClick();
    void cmdSOpenClick();
    void cmdHOpenClick();
    void cmdOkClick();
    void cmdCancelClick();

    // What the two sounds share: a check box, the box of its path and its ". . ." button.
    void showSoundSetting(QCheckBox *soundOn, PathBox *file, QPushButton *open, std::int32_t on,
                          const std::string &path);
    void soundOnClick(QCheckBox *soundOn, PathBox *file, QPushButton *open, const std::string &path);
    void chooseWavFile(PathBox *file);
    void storeSoundSetting(const IniProfile &settings, QCheckBox *soundOn, PathBox *file, std::int32_t &on,
                           std::string &path, std::string_view key);

    DrillState &state_;
};

} // namespace fudemaru
