#pragma once

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;

namespace fudemaru {

// The self-grading dialog: after a wrong drawn answer it shows the expected kanji and
// lets the learner accept the drawing as a further correct way of writing the question.
class TfrmResult : public FormDialog {
public:
    TfrmResult();

    QLabel *Panel1;
    QLabel *Label1;
    QLabel *lblKanji;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *cmdAtari;
    QPushButton *cmdHazure;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void cmdAtariClick();
    void cmdHazureClick();
};

} // namespace fudemaru
