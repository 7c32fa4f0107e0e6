// The main window's controls as its layout gives them, each with its name as its object
// name, and its layouts.
#include "app/TfrmMain.h"

#include "platform_ui/drawing_pad.h"
#include "platform_ui/composing_edit.h"
#include "platform_ui/fonts.h"
#include "platform_ui/kana_input.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fudemaru {

namespace {

// A label of fixed size with its text centred (vertically too unless told otherwise).
QLabel *label(QWidget *parent, const char *name, QRect geometry, const QString &caption,
              Qt::Alignment vertical = Qt::AlignVCenter)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | vertical);
    label->setGeometry(geometry);
    return label;
}

// A box that shows a number: no input, no focus, the arrow cursor.
QLineEdit *counterBox(QWidget *parent, const char *name, QRect geometry)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setEnabled(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setCursor(Qt::ArrowCursor);
    box->setFont(gothicFont(17, true));
    return box;
}

QPushButton *button(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                     const QString &hint)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setToolTip(hint);
    // Enter on a focused button clicks that button.
    button->setAutoDefault(true);
    return button;
}

} // namespace

void TfrmMain::createControls(QWidget *client)
{
    lblQuestion = label(client, "lblQuestion", {8, 8, 297, 17}, QStringLiteral("次の漢字の読みはなに？"));

    txtQuestion = new QLineEdit(client);
    txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    txtQuestion->setGeometry(8, 28, 297, 27);
    txtQuestion->setReadOnly(true);
    txtQuestion->setFocusPolicy(Qt::NoFocus);
    txtQuestion->setCursor(Qt::ArrowCursor);

    lblKanji = label(client, "lblKanji", {8, 32, 297, 65}, QStringLiteral("問題"));
    lblKanji->setFont(minchoFont(53, true));

    lblKaitou = label(client, "lblKaitou", {8, 56, 297, 17}, QStringLiteral("こちらに解答"), Qt::AlignTop);

    imgKaitou = new DrawingPad(PadFields{state.penDown, state.strokeStartX, state.strokeStartY, state.strokeEndX,
                                         state.strokeEndY, state.strokeDx, state.strokeDy, state.drawnCode,
                                         &state.drawnPaths},
                               QSize(297, 97), QPoint(298, 100), client);
    imgKaitou->setObjectName(QStringLiteral("imgKaitou"));
    imgKaitou->move(8, 72);

    lblAnswer = label(client, "lblAnswer", {8, 104, 297, 17}, QStringLiteral("解答"));

    txtKaitou = new ComposingEdit(client);
    txtKaitou->setObjectName(QStringLiteral("txtKaitou"));
    txtKaitou->setGeometry(8, 120, 297, 24);
    txtKaitou->setFont(minchoFont(16));
    // The input method's candidate list would cover the counters and the command buttons.
    txtKaitou->openCandidatesBesideWindow();
    // Answers are typed in Japanese: readings in hiragana, idioms through it.
    askForKanaInput(txtKaitou);

    lblAtariNum = label(client, "lblAtariNum", {24, 176, 49, 17}, QStringLiteral("正解数"));
    lblHazureNum = label(client, "lblHazureNum", {96, 176, 49, 17}, QStringLiteral("不正解数"));
    lblQuestionNum = label(client, "lblQuestionNum", {168, 176, 49, 17}, QStringLiteral("出題数"));
    lblTime = label(client, "lblTime", {240, 176, 49, 17}, QStringLiteral("時間"));
    txtAtariNum = counterBox(client, "txtAtariNum", {24, 192, 49, 25});
    txtHazureNum = counterBox(client, "txtHazureNum", {96, 192, 49, 25});
    txtQuestionNum = counterBox(client, "txtQuestionNum", {168, 192, 49, 25});
    txtTime = counterBox(client, "txtTime", {240, 192, 49, 25});

    cmdStart = button(client, "cmdStart", {16, 224, 65, 25}, QStringLiteral("始める"), QStringLiteral("さあ、始めましょう"));
    cmdResult = button(client, "cmdResult", {88, 224, 65, 25}, QStringLiteral("結果"), QStringLiteral("結果はどうかな？"));
    cmdResult->setAutoDefault(false);
    cmdResult->setDefault(true);
    cmdResult->setEnabled(false);
    cmdClear = button(client, "cmdClear", {160, 224, 65, 25}, QStringLiteral("消す"), QStringLiteral("書き直すぜ！！"));
    cmdClear->setEnabled(false);
    cmdStop = button(client, "cmdStop", {232, 224, 65, 25}, QStringLiteral("止める"), QStringLiteral("ギブアップ！！"));
    cmdStop->setEnabled(false);

    QWidget::setTabOrder(cmdStart, txtKaitou);
    QWidget::setTabOrder(txtKaitou, cmdResult);
    QWidget::setTabOrder(cmdResult, cmdClear);
    QWidget::setTabOrder(cmdClear, cmdStop);
    cmdStart->setFocus();

    applyLayout(Layout::Reading);
}

void TfrmMain::applyLayout(Layout layout)
{
    const bool reading = layout == Layout::Reading;
    const bool drawing = layout == Layout::CompoundWriting;
    lblKanji->setVisible(reading);
    if (!reading)
        giveQuestionBoxItsFace();
    txtQuestion->setVisible(!reading);
    lblKaitou->setVisible(drawing);
    imgKaitou->setVisible(drawing);
    lblAnswer->setVisible(!drawing);
    txtKaitou->setVisible(!drawing);
}

void TfrmMain::setPrompt(const QString &caption)
{
    lblQuestion->setText(caption);
}

void TfrmMain::giveQuestionBoxItsFace()
{
    if (questionBoxHasItsFace_)
        return;
    txtQuestion->setFont(minchoFont(19, true));
    questionBoxHasItsFace_ = true;
}

void TfrmMain::setQuestionFontPointSize(int points)
{
    giveQuestionBoxItsFace();
    QFont font = txtQuestion->font();
    font.setPointSize(points);
    txtQuestion->setFont(font);
}

} // namespace fudemaru
