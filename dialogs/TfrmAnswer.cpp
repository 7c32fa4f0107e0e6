#include "dialogs/TfrmAnswer.h"

namespace fudemaru {

TfrmAnswer::TfrmAnswer()
    : FormDialog(QStringLiteral("出題の設定"), 193, 229, TitleButtons::None)
{
}

} // namespace fudemaru
