#include "dialogs/TfrmAdd.h"

namespace fudemaru {

TfrmAdd::TfrmAdd()
    : FormDialog(QStringLiteral("漢字の追加"), 257, 325, TitleButtons::CloseOnly)
{
}

} // namespace fudemaru
