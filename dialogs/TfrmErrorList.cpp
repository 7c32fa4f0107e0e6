#include "dialogs/TfrmErrorList.h"

#include "dialogs/form_controls.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"
#include "platform_ui/qt_text.h"
#include "quiz/drill_state.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace fudemaru {

namespace {

constexpr int itemHeight = 12;

} // namespace

TfrmErrorList::TfrmErrorList(const DrillState &state)
    : FormDialog(QStringLiteral("あなたの間違えは？"), 273, 179, TitleButtons::CloseOnly), state_(state)
{
    lblHazureNum = addLabel(this, QStringLiteral("あなたは、999 問間違えました。"), QRect(8, 8, 257, 17), Qt::AlignHCenter);

    lstErrorList = new QListWidget(this);
    lstErrorList->setGeometry(8, 24, 257, 89);
    lstErrorList->setSelectionMode(QAbstractItemView::SingleSelection);
    lstErrorList->setUniformItemSizes(true);

    txtAnswer = new QLineEdit(this);
    txtAnswer->setGeometry(8, 120, 257, 24);
    txtAnswer->setReadOnly(true);
    txtAnswer->setFocusPolicy(Qt::ClickFocus);
    txtAnswer->setFont(gothicFont(16));

    cmdClose = addButton(this, QStringLiteral("閉じる (&C)"), QRect(16, 152, 241, 25));
    // A plain button, and the dialog has no default one: Enter in the list does nothing.
    cmdClose->setAutoDefault(false);
    setTabOrder(lstErrorList, cmdClose);

    // The selection, not the current row: the list gets a current row, but no selection,
    // as soon as it takes the focus.
    connect(lstErrorList, &QListWidget::itemSelectionChanged, this, guardedSlot(this, &TfrmErrorList::lstErrorListClick));
    connect(cmdClose, &QPushButton::clicked, this, guardedSlot(this, &TfrmErrorList::cmdCloseClick));
}

void TfrmErrorList::showEvent(QShowEvent *event)
{
    FormDialog::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

void TfrmErrorList::done(int result)
{
    runGuarded([this] { FormClose(); });
    FormDialog::done(result);
}

void TfrmErrorList::FormShow()
{
    const DrillState &state = state_;
    const std::int32_t n = state.lastHazureCount;
    for (std::int32_t i = 0; i < n; ++i) {
        lstAnswer_.append(fromCp932(state.moAnswer.line(i)));
        auto *item = new QListWidgetItem(shownText(state.moQuestion.line(i)), lstErrorList);
        item->setSizeHint(QSize(0, itemHeight));
    }
    lblHazureNum->setText(QStringLiteral("あなたは、") + QString::number(n) + QStringLiteral(" 問間違えました。"));
}

void TfrmErrorList::FormClose()
{
    lstErrorList->clear();
    lstAnswer_.clear();
    txtAnswer->clear();
}

void TfrmErrorList::lstErrorListClick()
{
    const QModelIndexList selected = lstErrorList->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.front().row();
    if (row < lstAnswer_.size()) {
        txtAnswer->setText(lstAnswer_.at(row));
        // Shown from its first character, as the box is not scrolled.
        txtAnswer->setCursorPosition(0);
    }
}

void TfrmErrorList::cmdCloseClick()
{
    close();
}

} // namespace fudemaru
