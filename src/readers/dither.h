// The fixed 3:3:2 palette, and dithering 24-bit rows down to it.
#pragma once

#include "readers/picture.h"

namespace tib {

// Index r * 32 + g * 4 + b holds level r of 8 in red, g of 8 in green and b of 4 in blue.
planar_palette make_332_palette();

// Starts a picture of this width. False when it is too wide or memory has run out.
bool dither_init(int width);

// Turns a row of blue, green, red pixels into indexes, written over the start of the row. Rows
// must come in order, as each hands its errors on to the next.
void dither_row_332(std::uint8_t* row, int y, int width);

// Ends the picture. Safe to call at any time.
void dither_free();

} // namespace tib
