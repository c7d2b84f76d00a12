// Turning rows of picture pixels into the screen's own form, dithered where it has fewer colours.
#pragma once

#include <cstdint>

namespace tib {

// Draws `count` pixels, at most a screen's width of them, from (x, y) rightward. They are indexes
// on a screen with a palette, and blue, green, red on any other.
using row_converter = void(const std::uint8_t* pixels, int x, int y, int count);

row_converter draw_line;

// For 24-bit pixels only: passes each component through adj_ramp first.
row_converter draw_line_with_bc;

} // namespace tib
