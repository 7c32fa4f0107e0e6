#pragma once

#include <QIcon>

namespace fudemaru {

// The program's icon: the kanji 筆 in a red circle on a white rounded square. The
// application's windows and the about box show it.
QIcon programIcon();

} // namespace fudemaru
