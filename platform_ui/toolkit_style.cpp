#include "platform_ui/toolkit_style.h"

#include "platform_ui/png_image.h"

#include <QApplication>
#include <QIconEngine>

#include <optional>

namespace fudemaru {

namespace {

// An icon of PNG files, read when it is first drawn or measured.
class PngFilesIconEngine : public QIconEngine {
public:
    explicit PngFilesIconEngine(QStringList paths)
        : paths_(std::move(paths))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QIconEngine *clone() const override { return new PngFilesIconEngine(*this); }

private:
    QIcon &icon()
    {
        if (!icon_) {
            icon_.emplace();
            for (const QString &path : paths_)
                if (const QPixmap image = readPng(path); !image.isNull())
                    icon_->addPixmap(image);
        }
        return *icon_;
    }

    QStringList paths_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon ToolkitStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The images the toolkit's common style gives that button, left to right.
    if (icon == SP_ToolBarHorizontalExtensionButton && QApplication::layoutDirection() == Qt::LeftToRight) {
        QStringList images;
        for (const int size : {8, 16, 32})
            images << QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png").arg(size);
        return QIcon(new PngFilesIconEngine(images));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace fudemaru
