#include "dialogs/TfrmResult.h"

#include "data/accepted_answers.h"
#include "dialogs/form_controls.h"
#include "dialogs/stroke_picture.h"
#include "platform/event_guard.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/qt_text.h"
#include "quiz/drawing_review.h"
#include "quiz/drill_files.h"
#include "quiz/drill_state.h"

#include <QShowEvent>
#include <QLabel>
#include <QPushButton>

namespace fudemaru {

TfrmResult::TfrmResult(DrillState &state)
    : FormDialog(QStringLiteral("結果は？"), 210, 304, TitleButtons::CloseOnly), state_(state)
{
    Panel1 = addPanel(this, QStringLiteral("不正解です"), QRect(8, 8, 193, 25), gothicFont(15, true), Qt::black,
                      Qt::white);
    Label1 = addLabel(this, QStringLiteral("正解は"), QRect(8, 35, 193, 17), Qt::AlignHCenter);
    lblKanji = addLabel(this, QStringLiteral("土産"), QRect(48, 48, 113, 41), Qt::AlignHCenter);
    lblKanji->setFont(minchoFont(37, true));
    Label2 = addLabel(this, QStringLiteral("あなたの解答も正解にしますか？"), QRect(8, 96, 193, 17), Qt::AlignHCenter);
    Label3 = addLabel(this, QStringLiteral("PUSH →  "), QRect(8, 120, 121, 17), Qt::AlignRight);

    cmdAtari = addButton(this, QStringLiteral("正解にする"), QRect(136, 120, 65, 17));
    cmdAtari->setToolTip(QStringLiteral("正解だぜ！！"));
    cmdHazure = addButton(this, QStringLiteral("閉じる (&C)"), QRect(64, 144, 81, 25));
    cmdHazure->setToolTip(QStringLiteral("不正解だぜ！！"));
    cmdHazure->setDefault(true);
    setTabOrder(cmdAtari, cmdHazure);

    // What was drawn, against the expected compound.
    lblYours = addLabel(this, QStringLiteral("あなたの解答"), QRect(8, 176, 94, 17), Qt::AlignHCenter);
    lblModel = addLabel(this, QStringLiteral("正しい書き方"), QRect(107, 176, 94, 17), Qt::AlignHCenter);
    imgYours = new StrokePicture(this);
    imgYours->setGeometry(8, 194, 94, 70);
    imgModel = new StrokePicture(this);
    imgModel->setGeometry(107, 194, 94, 70);
    lblReview = addLabel(this, QString(), QRect(8, 268, 193, 32), Qt::AlignHCenter);
    lblReview->setWordWrap(true);

    connect(cmdAtari, &QPushButton::clicked, this, guardedSlot(this, &TfrmResult::cmdAtariClick));
    connect(cmdHazure, &QPushButton::clicked, this, guardedSlot(this, &TfrmResult::cmdHazureClick));
}

void TfrmResult::showEvent(QShowEvent *event)
{
    FormDialog::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}


void TfrmResult::FormShow()
{
    lblKanji->setText(shownText(state_.answerText));
    const DrawingReview review = reviewDrawing(state_);
    imgYours->setStrokes(review.drawn, review.misfits, review.kanjiStrokes);
    imgModel->setStrokes(review.expected, review.misfits, review.kanjiStrokes);
    lblModel->setVisible(!review.expected.empty());
    imgModel->setVisible(!review.expected.empty());
    lblReview->setText(fromCp932(review.line));
    cmdAtari->setEnabled(true);
    cmdHazure->setFocus();
}

void TfrmResult::cmdAtariClick()
{
    if (appendAcceptedAnswer(state_))
        cmdAtari->setEnabled(false);
    else
        showMessage(fromCp932(acceptedAnswerAppendFailedMessage()));
}

void TfrmResult::cmdHazureClick()
{
    close();
}

} // namespace fudemaru
