#include "dialogs/program_icon.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, ComesFromTheApplicationResourcesAtEveryRenderedSize)
{
    const QPixmap small = fudemaru::programIcon32();
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(small.size(), QSize(32, 32));
    // Drawn, not an empty transparent square: the middle is covered.
    EXPECT_EQ(small.toImage().pixelColor(16, 16).alpha(), 255);

    const QList<QSize> sizes = fudemaru::programIcon().availableSizes();
    for (int size : {FUDEMARU_ICON_SIZES})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

} // namespace
