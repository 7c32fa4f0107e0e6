#include "dialogs/TfrmAllEnd.h"

namespace fudemaru {

TfrmAllEnd::TfrmAllEnd()
    : FormDialog(QStringLiteral("全問終了"), 225, 165, TitleButtons::CloseOnly)
{
}

} // namespace fudemaru
