// The main window's controls as its layout gives them, and its layouts.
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
QLabel *label(QWidget *parent, QRect geometry, const QString &caption,
              Qt::Alignment vertical = Qt::AlignVCenter)
{
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | vertical);
    label->setGeometry(geometry);
    return label;
}

// A box that shows a number: no input, no focus, the arrow cursor.
QLineEdit *counterBox(QWidget *parent, QRect geometry)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setEnabled(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setCursor(Qt::ArrowCursor);
    box->setFont(gothicFont(17, true));
    return box;
}

QPushButton *button(QWidget *parent, QRect geometry, const QString &caption, const QString &hint)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setToolTip(hint);
    // Enter on a focused button clicks that button.
    button->setAutoDefault(true);
    return button;
}

} // namespace

void TfrmMain::createControls(QWidget *client)
{
    lblQuestion = label(client, {8, 8, 297, 17}, QStringLiteral("次の漢字の読みはなに？"));

    txtQuestion = new QLineEdit(client);
    txtQuestion->setGeometry(8, 28, 297, 27);
    txtQuestion->setReadOnly(true);
    txtQuestion->setFocusPolicy(Qt::NoFocus);
    txtQuestion->setCursor(Qt::ArrowCursor);
    txtQuestion->setFont(minchoFont(19, true));

    lblKanji = label(client, {8, 32, 297, 65}, QStringLiteral("問題"));
    lblKanji->setFont(minchoFont(53, true));

    lblKaitou = label(client, {8, 56, 297, 17}, QStringLiteral("こちらに解答"), Qt::AlignTop);

    imgKaitou = new DrawingPad(PadFields{state.penDown, state.strokeStartX, state.strokeStartY, state.strokeEndX,
                                         state.strokeEndY, state.strokeDx, state.strokeDy, state.drawnCode,
                                         &state.drawnPaths},
                               QSize(297, 97), QPoint(298, 100), client);
    imgKaitou->move(8, 72);

    lblAnswer = label(client, {8, 104, 297, 17}, QStringLiteral("解答"));

    txtKaitou = new ComposingEdit(client);
    txtKaitou->setGeometry(8, 120, 297, 24);
    txtKaitou->setFont(minchoFont(16));
    // The input method's candidate list would cover the counters and the command buttons.
    txtKaitou->openCandidatesBesideWindow();
    // Answers are typed in Japanese: readings in hiragana, idioms through it.
    askForKanaInput(txtKaitou);

    lblAtariNum = label(client, {24, 176, 49, 17}, QStringLiteral("正解数"));
    lblHazureNum = label(client, {96, 176, 49, 17}, QStringLiteral("不正解数"));
    lblQuestionNum = label(client, {168, 176, 49, 17}, QStringLiteral("出題数"));
    lblTime = label(client, {240, 176, 49, 17}, QStringLiteral("時間"));
    txtAtariNum = counterBox(client, {24, 192, 49, 25});
    txtHazureNum = counterBox(client, {96, 192, 49, 25});
    txtQuestionNum = counterBox(client, {168, 192, 49, 25});
    txtTime = counterBox(client, {240, 192, 49, 25});

    cmdStart = button(client, {16, 224, 65, 25}, QStringLiteral("始める"), QStringLiteral("さあ、始めましょう"));
    cmdResult = button(client, {88, 224, 65, 25}, QStringLiteral("結果"), QStringLiteral("結果はどうかな？"));
    cmdResult->setAutoDefault(false);
    cmdResult->setDefault(true);
    cmdResult->setEnabled(false);
    cmdClear = button(client, {160, 224, 65, 25}, QStringLiteral("消す"), QStringLiteral("書き直すぜ！！"));
    cmdClear->setEnabled(false);
    cmdStop = button(client, {232, 224, 65, 25}, QStringLiteral("止める"), QStringLiteral("ギブアップ！！"));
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

void TfrmMain::setQuestionFontPointSize(int points)
{
    QFont font = txtQuestion->font();
    font.setPointSize(points);
    txtQuestion->setFont(font);
}

} // namespace fudemaru
