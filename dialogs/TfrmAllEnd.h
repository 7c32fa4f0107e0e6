#pragma once

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;

namespace fudemaru {

// The drill summary: how many questions were asked and answered correctly, a verdict,
// and the way to the list of the drill's mistakes.
class TfrmAllEnd : public FormDialog {
public:
    TfrmAllEnd();

    QLabel *pnlResult;
    QLabel *lblQuestionNumber;
    QLabel *lblAtariNum;
    QPushButton *cmdShowError;
    QPushButton *cmdClose;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void cmdShowErrorClick();
    void cmdCloseClick();
};

} // namespace fudemaru
