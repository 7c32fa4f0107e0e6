#include "dialogs/program_icon.h"

#include "dialogs/program_icon_pixels.h"

#include <QImage>

#include <span>

namespace fudemaru {

namespace {

std::span<const IconPixels> iconPixels()
{
    return {windowIconPixels, windowIconPixelCount};
}

QPixmap pixmapOf(const IconPixels &pixels)
{
    const QImage image(reinterpret_cast<const uchar *>(pixels.argb), pixels.size, pixels.size,
                       pixels.size * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const IconPixels &pixels : iconPixels())
        icon.addPixmap(pixmapOf(pixels));
    return icon;
}

QPixmap programIcon32()
{
    for (const IconPixels &pixels : iconPixels())
        if (pixels.size == 32)
            return pixmapOf(pixels);
    return {};
}

} // namespace fudemaru
