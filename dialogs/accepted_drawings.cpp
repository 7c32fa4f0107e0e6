#include "dialogs/accepted_drawings.h"

#include "data/accepted_answers.h"
#include "dialogs/form_controls.h"
#include "platform/cp932.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"
#include "platform_ui/message_boxes.h"
#include "platform_ui/qt_text.h"
#include "quiz/drill_state.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

namespace fudemaru {

namespace {

enum Column { Reading, Strokes, Compounds };

QString filePath(const DrillState &state)
{
    return fromCp932(acceptedAnswersPath(state.appDir));
}

QTreeWidgetItem *drawingItem(const AcceptedDrawings &drawings, std::size_t i)
{
    const AcceptedEntry &entry = drawings.file.entries[i];
    auto *item = new QTreeWidgetItem;
    if (!entry.wellFormed) {
        item->setText(Reading, shownText(drawings.file.line(entry)));
        item->setForeground(Reading, QColor(Qt::darkGray));
        item->setToolTip(Reading, QStringLiteral("「よみ=コード」の形ではない行です"));
        return item;
    }
    item->setText(Reading, shownText(entry.question));
    item->setText(Strokes, QString::number(entry.strokes()) + QStringLiteral(" 画"));
    item->setTextAlignment(Strokes, Qt::AlignRight | Qt::AlignVCenter);
    const std::vector<std::string> &compounds = drawings.compounds[i];
    if (compounds.empty()) {
        item->setText(Compounds, QStringLiteral("（単語リストにない読み）"));
        item->setForeground(Compounds, QColor(Qt::darkGray));
        return item;
    }
    std::string joined;
    for (const std::string &headword : compounds)
        joined += (joined.empty() ? std::string() : cp932::fromUtf8("、")) + headword;
    item->setText(Compounds, shownText(joined));
    item->setToolTip(Compounds, plainHint(shownText(joined)));
    return item;
}

} // namespace

AcceptedDrawingsWindow::AcceptedDrawingsWindow(const DrillState &state)
    : FormDialog(QStringLiteral("正解にした書き方"), 360, 260, TitleButtons::CloseOnly), state_(state)
{
    lblCount = addLabel(this, QString(), QRect(8, 8, 344, 17));

    lstDrawings = new QTreeWidget(this);
    lstDrawings->setGeometry(8, 28, 344, 186);
    lstDrawings->setColumnCount(3);
    lstDrawings->setHeaderLabels({QStringLiteral("読み"), QStringLiteral("画数"), QStringLiteral("熟語")});
    lstDrawings->setRootIsDecorated(false);
    lstDrawings->setUniformRowHeights(true);
    lstDrawings->setSelectionMode(QAbstractItemView::SingleSelection);
    lstDrawings->setFont(gothicFont(14));
    lstDrawings->header()->setFont(windowFont());
    lstDrawings->header()->setSectionsMovable(false);
    lstDrawings->setColumnWidth(Reading, 120);
    lstDrawings->setColumnWidth(Strokes, 48);

    cmdRemove = addButton(this, QStringLiteral("削除 (&D)"), QRect(8, 224, 100, 25));
    cmdRemove->setToolTip(QStringLiteral("選んだ書き方を正解にしないようにします"));
    cmdClose = addButton(this, QStringLiteral("閉じる (&C)"), QRect(252, 224, 100, 25));
    cmdClose->setDefault(true);
    setTabOrder(lstDrawings, cmdRemove);
    setTabOrder(cmdRemove, cmdClose);

    connect(lstDrawings, &QTreeWidget::itemSelectionChanged, this,
            guardedSlot(this, &AcceptedDrawingsWindow::lstDrawingsSelect));
    connect(cmdRemove, &QPushButton::clicked, this, guardedSlot(this, &AcceptedDrawingsWindow::cmdRemoveClick));
    connect(cmdClose, &QPushButton::clicked, this, guardedSlot(this, &AcceptedDrawingsWindow::cmdCloseClick));
}

void AcceptedDrawingsWindow::showEvent(QShowEvent *event)
{
    FormDialog::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

void AcceptedDrawingsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    FormDialog::keyPressEvent(event);
}

void AcceptedDrawingsWindow::done(int result)
{
    // The list is read afresh at every showing; nothing of it is kept meanwhile.
    lstDrawings->clear();
    shown_ = {};
    FormDialog::done(result);
}

void AcceptedDrawingsWindow::FormShow()
{
    readList();
    cmdClose->setFocus();
}

void AcceptedDrawingsWindow::readList()
{
    std::optional<AcceptedDrawings> drawings = readAcceptedDrawings(state_);
    shown_ = drawings ? std::move(*drawings) : AcceptedDrawings{};
    showList();
    if (drawings)
        return;
    lblCount->setText(QStringLiteral("jukugo.ans を読めませんでした。"));
    showMessage(filePath(state_) + QStringLiteral("\nを読めませんでした。"));
}

void AcceptedDrawingsWindow::showList()
{
    lstDrawings->clear();
    for (std::size_t i = 0; i < shown_.file.entries.size(); ++i)
        lstDrawings->addTopLevelItem(drawingItem(shown_, i));
    for (int row = 0; row < lstDrawings->topLevelItemCount(); ++row)
        if (!shown_.file.entries[static_cast<std::size_t>(row)].wellFormed)
            lstDrawings->setFirstColumnSpanned(row, {}, true);
    const std::size_t n = shown_.file.entries.size();
    lblCount->setText(n == 0 ? QStringLiteral("正解にした書き方はありません。")
                             : QStringLiteral("正解にした書き方：%1 件（新しいものが下）").arg(n));
    cmdRemove->setEnabled(false);
}

void AcceptedDrawingsWindow::lstDrawingsSelect()
{
    cmdRemove->setEnabled(!lstDrawings->selectedItems().isEmpty());
}

void AcceptedDrawingsWindow::cmdRemoveClick()
{
    const QList<QTreeWidgetItem *> selected = lstDrawings->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = lstDrawings->indexOfTopLevelItem(selected.front());
    if (row < 0)
        return;
    switch (removeAcceptedDrawing(state_, shown_, static_cast<std::size_t>(row))) {
    case Removal::Removed:
        readList();
        break;
    case Removal::Changed:
        showMessage(filePath(state_)
                    + QStringLiteral("\nは、一覧を読んだ後で書き換えられていました。何も削除していません。\n"
                                     "一覧を読み直します。"));
        readList();
        break;
    case Removal::Failed:
        showMessage(filePath(state_)
                    + QStringLiteral("\nに書き込めなかったので、削除できませんでした。ファイルは元のままです。"));
        break;
    }
}

void AcceptedDrawingsWindow::cmdCloseClick()
{
    close();
}

} // namespace fudemaru
