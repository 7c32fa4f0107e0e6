#include "dialogs/program_icon.h"

#include "platform_ui/png_image.h"

namespace fudemaru {

namespace {

QPixmap iconAt(int size)
{
    return readPng(QStringLiteral(":/icons/fudemaru-%1.png").arg(size));
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const int size : windowIconSizes)
        icon.addPixmap(iconAt(size));
    return icon;
}

QPixmap programIcon32()
{
    return iconAt(32);
}

} // namespace fudemaru
