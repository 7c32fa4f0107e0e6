#include "dialogs/TfrmAbout.h"

namespace fudemaru {

TfrmAbout::TfrmAbout()
    : FormDialog(QStringLiteral("Fudemaruにつぃて"), 233, 148, TitleButtons::CloseOnly)
{
}

} // namespace fudemaru
