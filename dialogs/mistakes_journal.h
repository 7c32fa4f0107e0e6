#pragma once

#include "quiz/progress.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace fudemaru {

// The mistakes journal: the last wrong answers, the newest first, each with its word, how
// it was asked, what was answered and when; and the drill of their words, one list asked
// one way, which the button hands to the handler.
class MistakesJournal : public QWidget {
public:
    // drillAllowed: whether a drill may start now (not while one runs).
    MistakesJournal(const std::vector<ReviewRecord> &journal, bool drillAllowed, QWidget *parent);

    void setDrillHandler(std::function<void(const JournalDrill &)> handler) { drillChosen_ = std::move(handler); }

    QTreeWidget *lstMistakes;
    QLabel *lblDrill;
    QComboBox *cboDrill; // which of the journal's drills
    QPushButton *cmdDrill;

private:
    void cmdDrillClick();

    std::vector<JournalDrill> drills_;
    std::function<void(const JournalDrill &)> drillChosen_;
};

} // namespace fudemaru
