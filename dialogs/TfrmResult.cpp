#include "dialogs/TfrmResult.h"

#include "data/accepted_answers.h"
#include "dialogs/drill_window.h"
#include "dialogs/form_controls.h"
#include "dialogs/stroke_order_picture.h"
#include "dialogs/stroke_picture.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"
#include "platform_ui/message_boxes.h"
#include "platform_ui/qt_text.h"
#include "quiz/drawing_review.h"
#include "quiz/drill_files.h"
#include "quiz/drill_state.h"

#include <QShowEvent>
#include <QLabel>
#include <QPushButton>

namespace fudemaru {

namespace {

// The new area below the described controls: the dialog's width less its margins.
constexpr int left = 8;
constexpr int areaWidth = 194;
constexpr int pictureHeight = 76; // a drawing of the pad's proportions at the area's width
constexpr int gap = 4;

} // namespace

TfrmResult::TfrmResult(DrillState &state, DrillWindow &window)
    : FormDialog(QStringLiteral("結果は？"), 210, 172, TitleButtons::CloseOnly), state_(state), window_(window)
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

    // What was drawn, over the expected compound.
    lblYours = addLabel(this, QStringLiteral("あなたの解答"), QRect(left, 176, areaWidth, 17), Qt::AlignHCenter);
    imgYours = new StrokePicture(this);
    imgYours->setGeometry(left, 194, areaWidth, pictureHeight);
    lblModel = addLabel(this, QStringLiteral("正しい書き方"), QRect(left, 274, areaWidth, 17), Qt::AlignHCenter);
    imgOrder = new StrokeOrderPicture(this);
    imgModel = new StrokePicture(this);
    lblReview = addLabel(this, QString(), QRect(), Qt::AlignHCenter);
    lblReview->setWordWrap(true);
    // Only the mouse reaches it: the described tab order and focus stay as they are.
    cmdTolerant = addButton(this, QStringLiteral("「ゆるやかに判定する」にする"), QRect());
    cmdTolerant->setFocusPolicy(Qt::NoFocus);
    cmdTolerant->setAutoDefault(false);
    cmdTolerant->setToolTip(QStringLiteral("設定メニューの「ゆるやかに判定する」に印を付けます。次の解答から効きます"));
    layOutReview();

    connect(cmdAtari, &QPushButton::clicked, this, guardedSlot(this, &TfrmResult::cmdAtariClick));
    connect(cmdHazure, &QPushButton::clicked, this, guardedSlot(this, &TfrmResult::cmdHazureClick));
    connect(cmdTolerant, &QPushButton::clicked, this, guardedSlot(this, &TfrmResult::cmdTolerantClick));
}

void TfrmResult::showEvent(QShowEvent *event)
{
    FormDialog::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

void TfrmResult::beforePlacing()
{
    runGuarded([this] { showReview(); });
}

void TfrmResult::showReview()
{
    const QString headword = shownText(state_.answerText);
    const DrawingReview review = reviewDrawing(state_);
    imgYours->setStrokes(review.drawn, review.misfits, review.kanjiStrokes);
    const bool byFace = imgOrder->setHeadword(headword);
    imgOrder->setVisible(byFace);
    imgModel->setStrokes(review.expected, review.misfits, review.kanjiStrokes);
    imgModel->setVisible(!byFace && !review.expected.empty());
    lblModel->setVisible(byFace || !review.expected.empty());
    lblReview->setText(fromCp932(review.line));
    cmdTolerant->setVisible(review.tolerantJudgeTakes);
    cmdTolerant->setEnabled(true);
    layOutReview();
}

void TfrmResult::FormShow()
{
    lblKanji->setText(shownText(state_.answerText));
    accepted_ = false;
    cmdAtari->setEnabled(true);
    cmdHazure->setFocus();
}

void TfrmResult::layOutReview()
{
    // Hidden controls get their place too, so that none ever stands among the described ones.
    int y = imgYours->geometry().bottom() + 1 + gap;
    lblModel->move(left, y);
    imgOrder->setGeometry(left, y + lblModel->height() + 1, areaWidth, imgOrder->neededHeight());
    imgModel->setGeometry(left, y + lblModel->height() + 1, areaWidth, pictureHeight);
    if (lblModel->isVisibleTo(this)) {
        const QWidget *model = imgOrder->isVisibleTo(this) ? static_cast<QWidget *>(imgOrder) : imgModel;
        y = model->geometry().bottom() + 1 + gap;
    }
    lblReview->setGeometry(left, y, areaWidth, 32);
    y += lblReview->height() + gap;
    cmdTolerant->setGeometry(left, y, areaWidth, 25);
    if (cmdTolerant->isVisibleTo(this))
        y += cmdTolerant->height() + gap;
    setFixedSize(width(), y + gap);
}

void TfrmResult::cmdAtariClick()
{
    if (appendAcceptedAnswer(state_)) {
        accepted_ = true;
        cmdAtari->setEnabled(false);
    } else
        showMessage(fromCp932(acceptedAnswerAppendFailedMessage()));
}

void TfrmResult::cmdHazureClick()
{
    close();
}

void TfrmResult::cmdTolerantClick()
{
    window_.turnOnTolerantJudge();
    cmdTolerant->setEnabled(state_.tolerantJudge != 1);
}

} // namespace fudemaru
