#pragma once

#include <QPixmap>
#include <QString>

namespace fudemaru {

// A PNG image (from the application's resources) read as the PNG it is, by the toolkit's
// own reader: left to guess an image's format, the toolkit loads every image plugin it has
// (and the SVG library with one of them) to ask each whether it reads the file. A null
// pixmap when the file is missing or no PNG.
QPixmap readPng(const QString &path);

} // namespace fudemaru
