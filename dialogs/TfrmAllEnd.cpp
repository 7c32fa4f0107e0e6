#include "dialogs/TfrmAllEnd.h"

#include "dialogs/TfrmErrorList.h"
#include "dialogs/form_controls.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"
#include "quiz/drill_state.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace fudemaru {

TfrmAllEnd::TfrmAllEnd(const DrillState &state, const QWidget &mainWindow)
    : FormDialog(QStringLiteral("全問終了"), 225, 165, TitleButtons::CloseOnly), state_(state), mainWindow_(mainWindow)
{
    pnlResult = addPanel(this, QStringLiteral("CONGRATULATION"), QRect(8, 8, 209, 33), gothicFont(19, true),
                         Qt::black, Qt::white);
    lblQuestionNumber = addLabel(this, QStringLiteral("あなたは、999 問中"), QRect(8, 48, 209, 17), Qt::AlignHCenter);
    lblQuestionNumber->setFont(gothicFont(16, true));
    lblAtariNum = addLabel(this, QStringLiteral("999 問正解しました"), QRect(8, 72, 209, 17), Qt::AlignHCenter);
    lblAtariNum->setFont(gothicFont(16, true));
    cmdShowError = addButton(this, QStringLiteral("間違えた問題を表示する"), QRect(16, 104, 193, 25));
    cmdClose = addButton(this, QStringLiteral("閉じる"), QRect(16, 136, 193, 25));
    setTabOrder(cmdShowError, cmdClose);

    connect(cmdShowError, &QPushButton::clicked, this, guardedSlot(this, &TfrmAllEnd::cmdShowErrorClick));
    connect(cmdClose, &QPushButton::clicked, this, guardedSlot(this, &TfrmAllEnd::cmdCloseClick));
}

void TfrmAllEnd::setErrorList(TfrmErrorList &errorList)
{
    errorList_ = &errorList;
}

void TfrmAllEnd::showEvent(QShowEvent *event)
{
    FormDialog::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

void TfrmAllEnd::FormShow()
{
    const DrillState &state = state_;
    const QString total = QString::number(state.questionTotal);
    const QString correct = QString::number(state.atariCount);
    lblQuestionNumber->setText(QStringLiteral("あなたは、") + total + QStringLiteral(" 問中"));
    lblAtariNum->setText(correct + QStringLiteral(" 問正解しました"));
    const bool perfect = total == correct;
    cmdShowError->setEnabled(!perfect);
    setPanelTextColour(pnlResult, perfect ? Qt::blue : Qt::white);
    pnlResult->setText(perfect ? QStringLiteral("CONGRATULATION") : QStringLiteral("全問終了しました"));
}

void TfrmAllEnd::cmdShowErrorClick()
{
    errorList_->showModalAt(mainWindow_, 40, 9);
}

void TfrmAllEnd::cmdCloseClick()
{
    close();
}

} // namespace fudemaru
