#pragma once

#include <QIcon>
#include <QPixmap>

namespace fudemaru {

// The sizes a window's icon is drawn at by window managers and task bars (title bar,
// task bar, window switcher). Larger views (a launcher, the desktop's menus) take the
// icon of the desktop entry, which is installed at every rendered size.
inline constexpr int windowIconSizes[] = {16, 32, 48};

// The program's window icon at those sizes, from the application's resources.
QIcon programIcon();

// The 32×32 image of the icon, as the about box shows it.
QPixmap programIcon32();

} // namespace fudemaru
