#include "dialogs/program_icon.h"
#include "tests/support/image_plugins.h"

#include <QImage>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, ComesFromTheApplicationResourcesAtTheWindowIconSizes)
{
    const QPixmap small = fudemaru::programIcon32();
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(small.size(), QSize(32, 32));
    // Drawn, not an empty transparent square: the middle is covered.
    EXPECT_EQ(small.toImage().pixelColor(16, 16).alpha(), 255);

    // Every size the window is given is one the build renders.
    const QList<QSize> sizes = fudemaru::programIcon().availableSizes();
    EXPECT_EQ(sizes.size(), static_cast<qsizetype>(std::size(fudemaru::windowIconSizes)));
    const std::vector<int> rendered{FUDEMARU_ICON_SIZES};
    for (int size : fudemaru::windowIconSizes) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        EXPECT_NE(std::find(rendered.begin(), rendered.end(), size), rendered.end()) << size;
    }
    // Read as the PNGs they are: no image plugin was loaded to guess their format.
    EXPECT_FALSE(fudemaru::test::imagePluginsLoaded());
}

} // namespace
