// Where the numbers of strokes go on a picture: beside their stroke, never one over another.
#include "dialogs/number_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace fudemaru;

namespace {

// A picture of 40 × 21 pixels crossed by a level stroke on its middle row.
QImage crossedPicture()
{
    QImage cover(40, 21, QImage::Format_Grayscale8);
    cover.fill(0);
    std::fill_n(cover.scanLine(10), cover.width(), uchar{1});
    return cover;
}

bool coversTheStroke(const QRect &r) { return r.top() <= 10 && r.bottom() >= 10; }

TEST(NumberPlaces, ANumberGoesBesideItsStrokeNotOnIt)
{
    const std::vector<QRect> places = placeNumbers(crossedPicture(), {{20, 10}}, {{8, 8}});
    ASSERT_EQ(places.size(), 1u);
    EXPECT_FALSE(coversTheStroke(places[0]));
    EXPECT_LE(std::abs(places[0].center().x() - 20), 1);
    EXPECT_TRUE(places[0].top() == 11 || places[0].bottom() == 9);
}

TEST(NumberPlaces, NumbersOfOnePointSpreadApartAndStayInThePicture)
{
    for (const int count : {6, 30}) { // 30 do not fit: they may overlap, but stay inside
        SCOPED_TRACE(count);
        const std::vector<QRect> places = placeNumbers(crossedPicture(), std::vector<QPoint>(count, {20, 10}),
                                                       std::vector<QSize>(count, {8, 8}));
        ASSERT_EQ(places.size(), static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_TRUE(QRect(0, 0, 40, 21).contains(places[i])) << i;
            EXPECT_EQ(places[i].size(), QSize(8, 8));
            if (count == 6) {
                for (std::size_t j = i + 1; j < places.size(); ++j)
                    EXPECT_FALSE(places[i].adjusted(-1, -1, 1, 1).intersects(places[j])) << i << " " << j;
            }
        }
    }
}

} // namespace
