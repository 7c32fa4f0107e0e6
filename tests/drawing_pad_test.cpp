#include "platform_ui/drawing_pad.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

// A pad of the main window's size and clear rectangle, with its owner's fields.
struct Pad {
    std::int32_t penDown = 0, startX = 0, startY = 0, endX = 0, endY = 0, dx = 0, dy = 0;
    std::string drawnCode;
    DrawingPad widget{PadFields{penDown, startX, startY, endX, endY, dx, dy, drawnCode}, QSize(297, 97),
                      QPoint(298, 100), nullptr};

    Pad()
    {
        widget.preparePen();
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // A move with the button held; QTest::mouseMove carries no buttons.
    void drag(Qt::MouseButton button, QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), widget.mapToGlobal(QPointF(to)), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    }

    void stroke(Qt::MouseButton button, QPoint from, std::initializer_list<QPoint> through, QPoint to)
    {
        QTest::mousePress(&widget, button, {}, from);
        for (QPoint p : through)
            drag(button, p);
        QTest::mouseRelease(&widget, button, {}, to);
    }

    bool black(int x, int y) const { return widget.surface().pixel(x, y) == qRgb(0, 0, 0); }
    bool allWhite() const
    {
        const QImage &image = widget.surface();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
    int blackInColumn(int x) const
    {
        int count = 0;
        for (int y = 0; y < widget.surface().height(); ++y)
            count += black(x, y);
        return count;
    }
};

TEST(DrawingPad, StartsWhiteAtThePadsSize)
{
    Pad pad;
    EXPECT_EQ(pad.widget.size(), QSize(297, 97));
    EXPECT_EQ(pad.widget.surface().size(), QSize(297, 97));
    EXPECT_TRUE(pad.allWhite());
}

TEST(DrawingPad, ALeftStrokeDrawsATwoPixelLineAndAppendsItsPair)
{
    Pad pad;
    pad.stroke(Qt::LeftButton, {20, 20}, {{60, 20}, {100, 22}}, {100, 60});
    EXPECT_EQ(pad.drawnCode, "12");
    EXPECT_EQ(pad.penDown, 0);
    EXPECT_TRUE(pad.black(40, 20) || pad.black(40, 21));
    EXPECT_EQ(pad.blackInColumn(40), 2);
    // Nothing is drawn to the release point.
    EXPECT_FALSE(pad.black(100, 40));
    EXPECT_EQ(pad.blackInColumn(100), 2);
}

TEST(DrawingPad, TheRightButtonDrawsAndReportsItsRelease)
{
    Pad pad;
    QSignalSpy released(&pad.widget, &DrawingPad::released);
    pad.stroke(Qt::RightButton, {150, 10}, {{150, 50}, {150, 80}}, {150, 80});
    EXPECT_EQ(pad.drawnCode, "02");
    EXPECT_GT(pad.blackInColumn(150) + pad.blackInColumn(149) + pad.blackInColumn(151), 60);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(released.at(0).at(1).toPoint(), pad.widget.mapToGlobal(QPoint(150, 80)));
}

TEST(DrawingPad, AClickLeavesNoMarkAndMovesWithoutAPressDrawNothing)
{
    Pad pad;
    pad.stroke(Qt::LeftButton, {50, 50}, {}, {50, 50});
    EXPECT_EQ(pad.drawnCode, "01");
    pad.drag(Qt::NoButton, {90, 90});
    pad.drag(Qt::LeftButton, {10, 10}); // a button held down outside the pad before
    EXPECT_TRUE(pad.allWhite());
}

TEST(DrawingPad, StrokesLeavingThePadUseTheirCoordinatesAsTheyCome)
{
    Pad pad;
    pad.stroke(Qt::LeftButton, {280, 80}, {{350, 150}}, {400, 300});
    EXPECT_EQ(pad.drawnCode, "12");
    EXPECT_EQ(pad.endX, 400);
    EXPECT_EQ(pad.endY, 300);
    pad.stroke(Qt::LeftButton, {20, 20}, {{-40, 20}}, {-40, -30});
    EXPECT_EQ(pad.drawnCode, "1222");
    EXPECT_EQ(pad.endX, -40);
    EXPECT_EQ(pad.endY, -30);
}

TEST(DrawingPad, ClearDuringAStrokeWhitensAndEmptiesTheCode)
{
    Pad pad;
    pad.stroke(Qt::LeftButton, {10, 10}, {{60, 10}}, {60, 10});
    QTest::mousePress(&pad.widget, Qt::LeftButton, {}, {100, 10});
    pad.drag(Qt::LeftButton, {100, 80});
    pad.widget.clear();
    EXPECT_TRUE(pad.allWhite());
    EXPECT_EQ(pad.drawnCode, "");
    EXPECT_EQ(pad.penDown, 1);

    pad.drag(Qt::LeftButton, {200, 80}); // the pen is black again
    EXPECT_EQ(pad.blackInColumn(150), 2);
    QTest::mouseRelease(&pad.widget, Qt::LeftButton, {}, {200, 80});
    EXPECT_EQ(pad.drawnCode, "12");
}

TEST(DrawingPad, ADoubleClickCountsAsTwoStrokes)
{
    Pad pad;
    // What the window system reports: press, release, double click, release.
    QTest::mouseClick(&pad.widget, Qt::LeftButton, {}, {30, 30});
    QTest::mouseDClick(&pad.widget, Qt::LeftButton, {}, {30, 30});
    QTest::mouseRelease(&pad.widget, Qt::LeftButton, {}, {30, 30});
    EXPECT_EQ(pad.drawnCode, "0101");
}

TEST(DrawingPad, NStrokesGiveTwoNDigits)
{
    Pad pad;
    for (int i = 0; i < 6; ++i)
        pad.stroke(i % 2 ? Qt::RightButton : Qt::LeftButton, {20 + 40 * i, 10}, {{30 + 40 * i, 50}},
                   {30 + 40 * i, 80});
    EXPECT_EQ(pad.drawnCode, "121212121212");
    pad.widget.clear();
    EXPECT_EQ(pad.drawnCode, "");
}

} // namespace
