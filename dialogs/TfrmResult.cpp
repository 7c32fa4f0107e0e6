#include "dialogs/TfrmResult.h"

namespace fudemaru {

TfrmResult::TfrmResult()
    : FormDialog(QStringLiteral("結果は？"), 210, 172, TitleButtons::CloseOnly)
{
}

} // namespace fudemaru
