#pragma once

#include "dialogs/form_dialog.h"
#include "quiz/accepted_drawings.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace fudemaru {

struct DrillState;

// The drawings accepted with 正解にする, as jukugo.ans holds them in file order (the
// newest last): the question each was accepted for, its number of strokes and the
// compounds of the compound list with that reading. A line that is not well formed shows
// as it stands. The one selected can be taken back; every other line stays as it was.
class AcceptedDrawingsWindow : public FormDialog {
public:
    explicit AcceptedDrawingsWindow(const DrillState &state);

    QLabel *lblCount;
    QTreeWidget *lstDrawings;
    QPushButton *cmdRemove;
    QPushButton *cmdClose;

    // Every way of closing (the button, Esc, the close box) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    // Esc closes the window, as it has nothing to cancel.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void lstDrawingsSelect();
    void cmdRemoveClick();
    void cmdCloseClick();

    // Reads the file afresh and shows it; an unreadable file says so and shows nothing.
    void readList();
    void showList();

    const DrillState &state_;
    AcceptedDrawings shown_; // what the list shows, as it was read
};

} // namespace fudemaru
