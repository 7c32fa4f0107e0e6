#pragma once

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;
class QWidget;

namespace fudemaru {

struct DrillState;
class TfrmErrorList;

// The drill summary: how many questions were asked and answered correctly, a verdict,
// and the way to the list of the drill's mistakes.
class TfrmAllEnd : public FormDialog {
public:
    // The mistakes list opens over mainWindow.
    TfrmAllEnd(const DrillState &state, const QWidget &mainWindow);
    void setErrorList(TfrmErrorList &errorList);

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

    const DrillState &state_;
    const QWidget &mainWindow_;
    TfrmErrorList *errorList_ = nullptr;
};

} // namespace fudemaru
