#include "dialogs/mistakes_journal.h"

#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"
#include "platform_ui/qt_text.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fudemaru {

namespace {

enum Column { When, Headword, Reading, Asked, Answered };

QString kindName(WordList list, QuestionType type)
{
    const QString words = list == WordList::Idioms ? QStringLiteral("四字熟語") : QStringLiteral("熟語");
    switch (type) {
    case QuestionType::Reading: return words + QStringLiteral("の読み");
    case QuestionType::Writing: return words + QStringLiteral("の書き");
    case QuestionType::Meaning: return words + QStringLiteral("の意味");
    }
    return words;
}

QString answered(const ReviewRecord &mistake)
{
    if (mistake.drawing)
        return QStringLiteral("%1 画を書いた (%2 画が合う)").arg(mistake.drawing->strokes).arg(mistake.drawing->fitting);
    QString text = mistake.typed ? shownText(*mistake.typed) : QString();
    if (mistake.timedOut)
        text += text.isEmpty() ? QStringLiteral("(時間切れ)") : QStringLiteral(" (時間切れ)");
    return text.isEmpty() ? QStringLiteral("(空欄)") : text;
}

QTreeWidgetItem *mistakeItem(const ReviewRecord &mistake)
{
    auto *item = new QTreeWidgetItem;
    item->setText(When, QDateTime::fromMSecsSinceEpoch(mistake.time).toString(QStringLiteral("M/d H:mm")));
    item->setText(Headword, shownText(mistake.word.headword));
    item->setText(Reading, shownText(mistake.word.reading));
    item->setText(Asked, kindName(mistake.word.list, mistake.question));
    item->setText(Answered, answered(mistake));
    item->setToolTip(Answered, plainHint(item->text(Answered)));
    return item;
}

} // namespace

MistakesJournal::MistakesJournal(const std::vector<ReviewRecord> &journal, bool drillAllowed, QWidget *parent)
    : QWidget(parent), drills_(journalDrills(journal))
{
    lstMistakes = new QTreeWidget(this);
    lstMistakes->setColumnCount(5);
    lstMistakes->setHeaderLabels({QStringLiteral("日時"), QStringLiteral("単語"), QStringLiteral("読み"),
                                  QStringLiteral("出題"), QStringLiteral("解答")});
    lstMistakes->setRootIsDecorated(false);
    lstMistakes->setUniformRowHeights(true);
    lstMistakes->setFont(gothicFont(14));
    lstMistakes->header()->setFont(windowFont());
    lstMistakes->header()->setSectionsMovable(false);
    const int widths[] = {104, 150, 160, 110};
    for (int column = 0; column < 4; ++column)
        lstMistakes->setColumnWidth(column, widths[column]);
    QList<QTreeWidgetItem *> items;
    for (const ReviewRecord &mistake : journal)
        items << mistakeItem(mistake);
    lstMistakes->addTopLevelItems(items);

    lblDrill = new QLabel(this);
    lblDrill->setTextFormat(Qt::PlainText);
    cboDrill = new QComboBox(this);
    for (const JournalDrill &drill : drills_)
        cboDrill->addItem(QStringLiteral("%1 (%2 語)").arg(kindName(drill.list, drill.type)).arg(drill.words.size()));
    cmdDrill = new QPushButton(QStringLiteral("この単語を苦手順で練習する (&D)"), this);
    cmdDrill->setEnabled(drillAllowed && !drills_.empty());
    if (journal.empty())
        lblDrill->setText(QStringLiteral("間違えた解答はまだありません。"));
    else if (!drillAllowed)
        lblDrill->setText(QStringLiteral("練習はドリルを止めてから始められます。"));
    else
        lblDrill->setText(QStringLiteral("間違えた %1 回分の単語を練習します:").arg(journal.size()));

    auto *drillRow = new QHBoxLayout;
    drillRow->addWidget(lblDrill);
    drillRow->addWidget(cboDrill, 1);
    drillRow->addWidget(cmdDrill);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lstMistakes, 1);
    layout->addLayout(drillRow);

    connect(cmdDrill, &QPushButton::clicked, this, guardedSlot(this, &MistakesJournal::cmdDrillClick));
}

void MistakesJournal::cmdDrillClick()
{
    const int chosen = cboDrill->currentIndex();
    if (chosen >= 0 && drillChosen_)
        drillChosen_(drills_[static_cast<std::size_t>(chosen)]);
}

} // namespace fudemaru
