#pragma once

#include "dialogs/form_dialog.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace fudemaru {

struct DrillState;

// The mistakes list: the questions of the last finished drill that were answered wrong,
// and the expected answer of the one selected. Reads the drill state, changes nothing.
class TfrmErrorList : public FormDialog {
public:
    explicit TfrmErrorList(const DrillState &state);

    QLabel *lblHazureNum;
    QListWidget *lstErrorList;
    QLineEdit *txtAnswer;
    QPushButton *cmdClose;

    // Every way of closing (the button, the close box) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void FormClose();
    void lstErrorListClick();
    void cmdCloseClick();

    // The expected answers, item i belonging to item i of lstErrorList.
    QStringList lstAnswer_;

    const DrillState &state_;
};

} // namespace fudemaru
