#include "platform_ui/toolkit_style.h"

#include "platform_ui/png_image.h"

#include <QApplication>

namespace fudemaru {

QIcon ToolkitStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The images the toolkit's common style gives that button, left to right.
    if (icon == SP_ToolBarHorizontalExtensionButton && QApplication::layoutDirection() == Qt::LeftToRight) {
        QIcon images;
        for (const int size : {8, 16, 32}) {
            const QPixmap image =
                readPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png").arg(size));
            if (image.isNull())
                return QProxyStyle::standardIcon(icon, option, widget);
            images.addPixmap(image);
        }
        return images;
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace fudemaru
