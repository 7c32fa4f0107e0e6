#pragma once

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;

namespace fudemaru {

class DrillWindow;
struct DrillState;
class StrokeOrderPicture;
class StrokePicture;

// The self-grading dialog: after a wrong drawn answer it shows the expected kanji and
// lets the learner accept the drawing as a further correct way of writing the question.
// Below, the drawing is shown small over the expected compound, the strokes that did not
// fit in red with their numbers, and a line saying what was wrong; when only the exact
// judge refused the drawing, a button turns the tolerant judge on. The dialog grows
// downward as far as the compound needs.
class TfrmResult : public FormDialog {
public:
    TfrmResult(DrillState &state, DrillWindow &window);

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
    StrokeOrderPicture *imgOrder; // the compound in the stroke-order face, when it has it
    StrokePicture *imgModel;      // else the compound's reference strokes, when there are any
    QLabel *lblReview;
    QPushButton *cmdTolerant;

    // Whether 正解にする wrote the drawing during the last showing.
    bool accepted() const { return accepted_; }

protected:
    void beforePlacing() override;
    void showEvent(QShowEvent *event) override;

private:
    // Fills the new area from the review of the drawing and fits the dialog to it.
    void showReview();
    void FormShow();
    void cmdAtariClick();
    void cmdHazureClick();
    void cmdTolerantClick();
    // Places the controls below the described ones, top to bottom, and fits the dialog's
    // height to them.
    void layOutReview();

    DrillState &state_;
    bool accepted_ = false;
    DrillWindow &window_;
};

} // namespace fudemaru
