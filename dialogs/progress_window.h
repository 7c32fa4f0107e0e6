#pragma once

#include "dialogs/form_dialog.h"
#include "quiz/drill_history.h"
#include "quiz/progress.h"

#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace fudemaru {

class KanjiGridView;
class MistakesJournal;

// 学習の記録: the learner's progress as the history holds it when the window is made: the
// figures, the charts of the last and next 30 days, the kanji by school grade and the
// mistakes journal. Without any answer it says in one line how it fills; with a history
// it cannot read, why, and nothing else.
class ProgressWindow : public FormDialog {
public:
    // drillAllowed: whether the journal may start a drill (not while one runs).
    ProgressWindow(DrillHistory &history, bool drillAllowed);

    // The drill the journal's button chose, which closed the window; none otherwise.
    const std::optional<JournalDrill> &chosenDrill() const { return chosenDrill_; }

    // The line shown instead of everything else (empty or unreadable history).
    QLabel *lblMessage;
    QLabel *lblFigures;
    QTabWidget *tabs;
    QWidget *chtAnswers = nullptr;
    QWidget *chtDue = nullptr;
    QWidget *chtTime = nullptr;
    QLabel *lblGridCounts = nullptr;
    QScrollArea *scrGrid = nullptr;
    KanjiGridView *grdKanji = nullptr;
    QLabel *lblCell = nullptr; // the words of the cell pointed at
    MistakesJournal *journal = nullptr;
    QPushButton *cmdClose;

protected:
    // Esc closes the window, as it has nothing to cancel.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showProgress(bool drillAllowed);
    QWidget *chartsPage();
    QWidget *gridPage();
    void showCell(const KanjiCell &cell);
    void cmdCloseClick();
    void drillChosen(const JournalDrill &drill);

    DrillHistory &history_;
    std::int64_t now_;
    Progress progress_;
    std::optional<JournalDrill> chosenDrill_;
};

} // namespace fudemaru
