#include "tools/dictgen/question_box.h"

#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "dialogs/TfrmAnswer.h"
#include "platform_ui/radio_group.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace fudemaru {

namespace {

// QLineEdit keeps this many pixels between its contents rectangle and the text on
// either side (QLineEditPrivate::horizontalMargin).
constexpr int kLineEditInnerMargin = 2;

} // namespace

IdiomQuestionBox::IdiomQuestionBox()
    : windows_(std::make_unique<WindowSet>(scratch_.path()))
{
    windows_->frmAnswer().rgpQuestionFile->setItemIndex(1);
}

IdiomQuestionBox::~IdiomQuestionBox() = default;

const QLineEdit *IdiomQuestionBox::questionBox() const
{
    return windows_->frmMain().findChild<const QLineEdit *>(QStringLiteral("txtQuestion"));
}

int IdiomQuestionBox::textRoom() const
{
    const QLineEdit *box = questionBox();
    QStyleOptionFrame panel;
    panel.initFrom(box);
    panel.rect = box->rect();
    panel.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box);
    return contents.marginsRemoved(box->textMargins()).width() - 2 * kLineEditInnerMargin;
}

int IdiomQuestionBox::textWidth(const QString &text) const
{
    return QFontMetrics(questionBox()->font()).horizontalAdvance(text);
}

} // namespace fudemaru
