#include "dialogs/TfrmErrorList.h"

namespace fudemaru {

TfrmErrorList::TfrmErrorList()
    : FormDialog(QStringLiteral("あなたの間違えは？"), 273, 179, TitleButtons::CloseOnly)
{
}

} // namespace fudemaru
