#include "dialogs/number_places.h"

#include <cmath>
#include <limits>

namespace fudemaru {

namespace {

constexpr double farOff = 16;

// Sums of a grid of values over any rectangle in constant time.
class AreaSums {
public:
    AreaSums(int width, int height) : width_(width), sums_(static_cast<std::size_t>((width + 1) * (height + 1))) {}

    void build(const std::vector<int> &values, int height)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width_; ++x)
                at(x + 1, y + 1) = values[static_cast<std::size_t>(y * width_ + x)] + at(x, y + 1) + at(x + 1, y) - at(x, y);
    }

    // r lies inside the grid.
    long long sum(const QRect &r) const
    {
        return at(r.right() + 1, r.bottom() + 1) - at(r.left(), r.bottom() + 1) - at(r.right() + 1, r.top()) +
               at(r.left(), r.top());
    }

private:
    long long &at(int x, int y) { return sums_[static_cast<std::size_t>(y * (width_ + 1) + x)]; }
    long long at(int x, int y) const { return sums_[static_cast<std::size_t>(y * (width_ + 1) + x)]; }

    int width_;
    std::vector<long long> sums_;
};

} // namespace

std::vector<QRect> placeNumbers(const QImage &cover, const std::vector<QPoint> &anchors,
                                const std::vector<QSize> &sizes)
{
    const int width = cover.width(), height = cover.height();
    std::vector<int> costs(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        const uchar *line = cover.constScanLine(y);
        for (int x = 0; x < width; ++x)
            costs[static_cast<std::size_t>(y * width + x)] = line[x];
    }
    AreaSums strokes(width, height);
    strokes.build(costs, height);

    std::vector<int> taken(costs.size(), 0); // numbers placed so far, with a pixel of space round each
    AreaSums takenSums(width, height);
    std::vector<QRect> places;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const QSize size = sizes[i].boundedTo(cover.size());
        const QPointF anchor = anchors[i];
        QRect best;
        double bestCost = std::numeric_limits<double>::infinity();
        for (int y = 0; y + size.height() <= height; ++y) {
            for (int x = 0; x + size.width() <= width; ++x) {
                const QRect r(QPoint(x, y), size);
                // A place over another number is taken only when no place is free.
                const double overlap = static_cast<double>(takenSums.sum(r)) * 1e6;
                const QPointF centre = QRectF(r).center();
                const double distance = std::hypot(centre.x() - anchor.x(), centre.y() - anchor.y());
                // Near its stroke a number may move a little to keep off the strokes; far
                // off, the learner would no longer see which stroke it names.
                const double cost = overlap + static_cast<double>(strokes.sum(r)) + distance +
                                    distance * distance / farOff;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = r;
                }
            }
        }
        places.push_back(best);
        const QRect spaced = best.adjusted(-1, -1, 1, 1).intersected(QRect(0, 0, width, height));
        for (int y = spaced.top(); y <= spaced.bottom(); ++y)
            for (int x = spaced.left(); x <= spaced.right(); ++x)
                taken[static_cast<std::size_t>(y * width + x)] = 1;
        takenSums.build(taken, height);
    }
    return places;
}

} // namespace fudemaru
