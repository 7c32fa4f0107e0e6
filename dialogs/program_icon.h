#pragma once

#include <QIcon>
#include <QPixmap>

namespace fudemaru {

// The program's icon at every size rendered for it, from the application's resources.
QIcon programIcon();

// The 32×32 image of the icon, as the about box shows it.
QPixmap programIcon32();

} // namespace fudemaru
