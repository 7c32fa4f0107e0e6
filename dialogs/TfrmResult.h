#pragma once

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;

namespace fudemaru {

struct DrillState;
class StrokePicture;

// The self-grading dialog: after a wrong drawn answer it shows the expected kanji and
// lets the learner accept the drawing as a further correct way of writing the question.
// Below, the drawing is shown small beside the expected compound, the strokes that did
// not fit in red, with a line saying what was wrong.
class TfrmResult : public FormDialog {
public:
    explicit TfrmResult(DrillState &state);

    QLabel *Panel1;
    QLabel *Label1;
    QLabel *lblKanji;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *cmdAtari;
    QPushButton *cmdHazure;
    QLabel *lblYours;
    QLabel *lblModel;
    StrokePicture *imgYours;
    StrokePicture *imgModel;
    QLabel *lblReview;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void cmdAtariClick();
    void cmdHazureClick();

    DrillState &state_;
};

} // namespace fudemaru
