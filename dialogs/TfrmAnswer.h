#pragma once

#include "dialogs/form_dialog.h"

class QCheckBox;

namespace fudemaru {

// The question-settings dialog: chooses the word list, the question type, the count and
// the order, and starts a drill.
class TfrmAnswer : public FormDialog {
public:
    TfrmAnswer();

    // Stop empties the lists a replay draws from, so nothing can be replayed after it.
    void disableReplayBoxes();

    QCheckBox *chkSameQuestion;
    QCheckBox *chkErrorOnly;
};

} // namespace fudemaru
