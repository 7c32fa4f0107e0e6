#pragma once

#include <cstddef>
#include <cstdint>

namespace fudemaru {

// The window icon's pixels at each size window managers draw it at, rendered from the
// SVG icon at build time (resources/icons): built in, so that showing the icon decodes
// no image file at the start.
struct IconPixels {
    int size;                   // width and height
    const std::uint32_t *argb;  // premultiplied, row after row
};

extern const IconPixels windowIconPixels[];
extern const std::size_t windowIconPixelCount;

} // namespace fudemaru
