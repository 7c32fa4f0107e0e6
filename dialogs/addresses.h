#pragma once

#include <QString>

namespace fudemaru {

// The program's two outside addresses, kept in this one place.
inline QString homePageAddress() { return QStringLiteral("https://fudemaru.example.org/"); }
inline QString contactAddress() { return QStringLiteral("fudemaru@example.org"); }

} // namespace fudemaru
