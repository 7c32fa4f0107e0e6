#pragma once

#include "dialogs/form_dialog.h"
#include "quiz/drill_options.h"
#include "quiz/progress.h"

#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace fudemaru {

struct DrillState;
class DrillChoiceArea;
class DrillWindow;
class RadioGroup;
class SpinEdit;

// The question-settings dialog: chooses the word list, the question type, the count and
// the order, and starts a drill. Each choice is written into the main window's drill
// state, prompt and layout as it is made; OK records the count and starts the drill.
class TfrmAnswer : public FormDialog {
public:
    TfrmAnswer(DrillState &state, DrillWindow &window);

    // Starts a drill of the mistakes journal's words through the dialog's choices, as OK
    // would with them chosen, without showing it.
    void startJournalDrill(const JournalDrill &drill);

    // Stop empties the lists a replay draws from, so nothing can be replayed after it.
    void disableReplayBoxes();

    // The controls in their tab order.
    QCheckBox *chkSameQuestion;
    QCheckBox *chkErrorOnly;
    QCheckBox *chkRandom;
    RadioGroup *rgpQuestionType;
    SpinEdit *cseQuestionNum;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
    RadioGroup *rgpQuestionFile;
    QLabel *Label1;
    DrillChoiceArea *choices; // below the described controls

protected:
    void showEvent(QShowEvent *event) override;
    // The dialog has no close box: a close the window manager asks for all the same is
    // refused. OK and Cancel close it.
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void chkSameQuestionClick();
    void chkErrorOnlyClick();
    void chkRandomClick();
    void rgpQuestionFileClick();
    void rgpQuestionTypeClick();
    void cmdOkClick();
    // OK's steps for a drill with the options.
    void confirm(const DrillOptions &options);
    void cmdCancelClick();
    // How many words of the list qualify for the grades and order chosen, and how many
    // are due.
    void showQualifyingWords();

    // A replay box checked: the previous drill's word list and count are imposed, and
    // the other ways of choosing questions are locked.
    void lockForReplay(QCheckBox *otherReplayBox, std::int32_t count);
    // A replay box unchecked: the choices are free again.
    void unlockAfterReplay(QCheckBox *otherReplayBox);
    void offerReplay(QCheckBox *replayBox);

    // A drill has been started by OK and not stopped since; only then is a replay offered.
    bool previousDrill_ = false;

    DrillState &state_;
    DrillWindow &window_;
};

} // namespace fudemaru
