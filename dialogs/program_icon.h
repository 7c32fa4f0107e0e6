#pragma once

#include <QIcon>
#include <QPixmap>

namespace fudemaru {

// The program's window icon at the sizes window managers and task bars draw it at (title
// bar, task bar, window switcher: 16, 32 and 48 px). Larger views (a launcher, the
// desktop's menus) take the icon of the desktop entry, which is installed at every
// rendered size.
QIcon programIcon();

// The 32×32 image of the icon, as the about box shows it.
QPixmap programIcon32();

} // namespace fudemaru
