#pragma once

#include "quiz/drill_options.h"
#include "quiz/question_pool.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace fudemaru {

class RadioGroup;

// The question-settings dialog's area below its described controls: which school grades
// a drill's words may use (出題の範囲), in which order it takes them (出題の順番), and how
// many words qualify and are due today.
class DrillChoiceArea : public QWidget {
public:
    // The area is as wide as the column of the described controls (177) and this high.
    static constexpr int areaHeight = 150;

    explicit DrillChoiceArea(QWidget *parent);

    GradeRange range() const;
    DrillOrder order() const;

    // Runs whenever a grade or the order changes.
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
    // Shows how many words of the list qualify and how many of them are due.
    void showCounts(const QuestionPool &pool);
    void showListUnreadable();

    QGroupBox *grpRange;
    std::array<QCheckBox *, GradeRange::secondary> chkGrades; // 1年 … 6年, 中学以上
    RadioGroup *rgpOrder;                                     // 普通, 復習, 苦手
    QLabel *lblCounts;

private:
    std::function<void()> onChange_;
};

} // namespace fudemaru
