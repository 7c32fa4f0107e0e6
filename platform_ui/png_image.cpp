#include "platform_ui/png_image.h"

#include <QImageReader>

namespace fudemaru {

QPixmap readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace fudemaru
