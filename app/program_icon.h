#pragma once

#include <QIcon>

namespace fudemaru {

// The program's icon: the kanji 筆 with a red seal on a white rounded square. The
// application's windows and the about box show it.
QIcon programIcon();

} // namespace fudemaru
