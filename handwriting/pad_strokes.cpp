#include "handwriting/pad_strokes.h"

#include "handwriting/stroke_code.h"

namespace fudemaru {

PadStrokes::PadStrokes(PadFields fields, PadSurface &surface, std::int32_t clearRight, std::int32_t clearBottom)
    : fields_(fields)
    , surface_(surface)
    , clearRight_(clearRight)
    , clearBottom_(clearBottom)
{
}

void PadStrokes::press(std::int32_t x, std::int32_t y)
{
    fields_.penDown = 1;
    surface_.moveTo(x, y);
    fields_.strokeStartX = x;
    fields_.strokeStartY = y;
    stroke_.assign(1, PadPoint{x, y});
}

void PadStrokes::move(std::int32_t x, std::int32_t y)
{
    if (fields_.penDown == 1) {
        surface_.lineTo(x, y);
        stroke_.push_back({x, y});
    }
}

void PadStrokes::release(std::int32_t x, std::int32_t y)
{
    if (fields_.penDown != 1)
        stroke_.clear();
    fields_.penDown = 0;
    fields_.strokeEndX = x;
    fields_.strokeEndY = y;
    const StrokeDigits digits = strokeDigits(fields_.strokeStartX, fields_.strokeStartY, fields_.strokeEndX, fields_.strokeEndY);
    fields_.strokeDx = digits.dx;
    fields_.strokeDy = digits.dy;
    fields_.drawnCode += strokePair(digits);
    if (stroke_.empty()) // a release without a press
        stroke_.push_back({fields_.strokeStartX, fields_.strokeStartY});
    stroke_.push_back({x, y});
    if (fields_.paths)
        fields_.paths->push_back(std::move(stroke_));
    stroke_.clear();
}

void PadStrokes::clear()
{
    whiten();
    fields_.drawnCode.clear();
    if (fields_.paths)
        fields_.paths->clear();
    // What was drawn of the stroke in progress is gone, but for its press point, which its
    // pair counts from; it goes on from the pen's point.
    if (stroke_.size() > 2)
        stroke_.erase(stroke_.begin() + 1, stroke_.end() - 1);
}

void PadStrokes::whiten()
{
    surface_.fillWhite(clearRight_, clearBottom_);
}

} // namespace fudemaru
