#include "dialogs/TfrmSetup.h"

namespace fudemaru {

TfrmSetup::TfrmSetup()
    : FormDialog(QStringLiteral("基本設定"), 209, 205, TitleButtons::CloseOnly)
{
}

} // namespace fudemaru
