#pragma once

#include "handwriting/stroke_code.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fudemaru {

// The state of one drawing pad. The fields belong to the pad's owner: the drill state for
// the main window's pad, the add-entry dialog's own members for its pad.
struct PadFields {
    std::int32_t &penDown;      // 1 from a press until the next release
    std::int32_t &strokeStartX; // point of the last press, in pad pixels
    std::int32_t &strokeStartY;
    std::int32_t &strokeEndX;   // point of the last release
    std::int32_t &strokeEndY;
    std::int32_t &strokeDx;     // digits of the last finished stroke
    std::int32_t &strokeDy;
    std::string &drawnCode;     // two digits per finished stroke
    // Where the pad also keeps each finished stroke's points, for showing the drawing
    // again (emptied with the code); none for a pad whose owner does not show it.
    std::vector<StrokePath> *paths = nullptr;
};

// Where a pad draws: a surface with a current pen position.
class PadSurface {
public:
    virtual ~PadSurface() = default;
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
    // Covers the rectangle from (0, 0) to (right, bottom) with the white pen and brush,
    // then sets the pen back to black.
    virtual void fillWhite(std::int32_t right, std::int32_t bottom) = 0;
};

// The press, move, release and clear rules of a drawing pad. Coordinates are used as
// they come, also when they lie outside the pad; no button or modifier is looked at.
class PadStrokes {
public:
    // (clearRight, clearBottom): the far corner of the pad's clear rectangle.
    PadStrokes(PadFields fields, PadSurface &surface, std::int32_t clearRight, std::int32_t clearBottom);

    void press(std::int32_t x, std::int32_t y);
    // Draws to the point only while the pen is down.
    void move(std::int32_t x, std::int32_t y);
    // Appends the pair of the stroke from the last press to this point. It does not ask
    // whether a press came first: a release alone counts against the last start point,
    // and its path runs from there.
    void release(std::int32_t x, std::int32_t y);
    // Whitens the surface and empties the code and paths; the pen state, points and
    // digits stay.
    void clear();
    // The drawing part of clear, for owners that empty the code themselves.
    void whiten();

private:
    PadFields fields_;
    PadSurface &surface_;
    std::int32_t clearRight_;
    std::int32_t clearBottom_;
    StrokePath stroke_; // the points of the stroke being drawn
};

} // namespace fudemaru
