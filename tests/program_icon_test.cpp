#include "dialogs/program_icon.h"
#include "tests/support/image_plugins.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QImage renderedPng(int size)
{
    QImageReader reader(QStringLiteral(FUDEMARU_ICON_DIR "/fudemaru-%1.png").arg(size), "png");
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The window icon is built in at the sizes window managers draw it at, pixel for pixel
// the PNGs the build renders and installs for the desktop entry, and showing it reads no
// image file.
TEST(ProgramIcon, IsBuiltInAtTheWindowIconSizesAsTheRenderedPngs)
{
    const QIcon icon = fudemaru::programIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    EXPECT_FALSE(fudemaru::test::imagePluginsLoaded());
    for (const QSize &size : icon.availableSizes()) {
        const QImage rendered = renderedPng(size.width());
        ASSERT_FALSE(rendered.isNull()) << size.width();
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), rendered)
            << size.width();
    }

    const QPixmap small = fudemaru::programIcon32();
    EXPECT_EQ(small.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), renderedPng(32));
    // Drawn, not an empty transparent square: the middle is covered.
    EXPECT_EQ(small.toImage().pixelColor(16, 16).alpha(), 255);
}

} // namespace
