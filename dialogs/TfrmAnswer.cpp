#include "dialogs/TfrmAnswer.h"

#include <QCheckBox>

namespace fudemaru {

TfrmAnswer::TfrmAnswer()
    : FormDialog(QStringLiteral("出題の設定"), 193, 229, TitleButtons::None)
{
    chkSameQuestion = new QCheckBox(QStringLiteral("前回と同じ問題をする"), this);
    chkSameQuestion->setGeometry(8, 8, 177, 17);
    chkErrorOnly = new QCheckBox(QStringLiteral("前回間違えた問題だけする"), this);
    chkErrorOnly->setGeometry(8, 24, 177, 17);
    disableReplayBoxes();
}

void TfrmAnswer::disableReplayBoxes()
{
    chkSameQuestion->setEnabled(false);
    chkErrorOnly->setEnabled(false);
}

} // namespace fudemaru
