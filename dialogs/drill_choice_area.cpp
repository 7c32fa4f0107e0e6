#include "dialogs/drill_choice_area.h"

#include "platform_ui/radio_group.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>

namespace fudemaru {

DrillChoiceArea::DrillChoiceArea(QWidget *parent) : QWidget(parent)
{
    grpRange = new QGroupBox(QStringLiteral("出題の範囲"), this);
    grpRange->setGeometry(0, 0, 177, 62);
    for (int grade = 1; grade <= GradeRange::secondary; ++grade) {
        const QString caption =
            grade == GradeRange::secondary ? QStringLiteral("中学以上") : QString::number(grade) + QStringLiteral("年");
        QCheckBox *box = new QCheckBox(caption, grpRange);
        const int index = grade - 1;
        // Four to a row: 1年 2年 3年 4年 / 5年 6年 中学以上.
        box->setGeometry(8 + 42 * (index % 4), 18 + 20 * (index / 4), grade == GradeRange::secondary ? 80 : 42, 17);
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this] {
            if (onChange_)
                onChange_();
        });
        chkGrades[static_cast<std::size_t>(index)] = box;
    }

    rgpOrder = new RadioGroup(QStringLiteral("出題の順番"), 3, this);
    rgpOrder->setGeometry(0, 68, 177, 33);
    rgpOrder->addItem(QStringLiteral("普通"));
    rgpOrder->addItem(QStringLiteral("復習"));
    rgpOrder->addItem(QStringLiteral("苦手"));
    rgpOrder->setItemIndex(0);
    rgpOrder->setClickHandler([this] {
        if (onChange_)
            onChange_();
    });

    lblCounts = new QLabel(this);
    lblCounts->setGeometry(0, 106, 177, 40);
    lblCounts->setAlignment(Qt::AlignCenter);
    lblCounts->setWordWrap(true);
    lblCounts->setTextFormat(Qt::PlainText);
    resize(177, areaHeight);
}

GradeRange DrillChoiceArea::range() const
{
    GradeRange range;
    for (int grade = 1; grade <= GradeRange::secondary; ++grade)
        range.set(grade, chkGrades[static_cast<std::size_t>(grade - 1)]->isChecked());
    return range;
}

DrillOrder DrillChoiceArea::order() const
{
    switch (rgpOrder->itemIndex()) {
    case 1: return DrillOrder::Due;
    case 2: return DrillOrder::Weak;
    default: return DrillOrder::Usual;
    }
}

void DrillChoiceArea::showListUnreadable()
{
    lblCounts->setText(QStringLiteral("単語リストを読めません"));
}

void DrillChoiceArea::showCounts(const QuestionPool &pool)
{
    const QLocale numbers(QLocale::Japanese);
    lblCounts->setText(QStringLiteral("対象 %1 語（今日の復習 %2 語）\n出題できるのは %3 語")
                           .arg(numbers.toString(static_cast<qulonglong>(pool.qualifying)),
                                numbers.toString(static_cast<qulonglong>(pool.due)),
                                numbers.toString(static_cast<qulonglong>(pool.lines.size()))));
}

} // namespace fudemaru
