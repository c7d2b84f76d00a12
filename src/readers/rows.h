// Converting rows of pixels between the layouts that files use and our own.
#pragma once

#include "readers/palette.h"

namespace tib {

// The places of the components within a PIXEL_BGR pixel.
enum : int { BLUE = 0, GREEN = 1, RED = 2 };

inline void store_bgr(std::uint8_t* pixel, rgb8 colour)
{
    pixel[BLUE] = colour.blue;
    pixel[GREEN] = colour.green;
    pixel[RED] = colour.red;
}

// The bytes that hold so many pixels of one bit each.
constexpr int bytes_for_bits(int width)
{
    return (width + 7) / 8;
}

// Pixel x of a row of bits in which the most significant is leftmost.
inline int bit_at(const std::uint8_t* bits, unsigned x)
{
    return bits[x / 8] >> (7 - x % 8) & 1;
}

// Spreads such a row out to a byte a pixel.
void unpack_bits(const std::uint8_t* bits, std::uint8_t* row, int width);

// Copies three-byte pixels with their ends exchanged. The two places must not overlap.
void swap_red_and_blue(const std::uint8_t* from, std::uint8_t* to, std::size_t count);

// Makes a row of pixels from rows of red, green and blue samples that lie `stride` bytes apart.
void merge_planes(const std::uint8_t* planes, std::size_t stride, std::uint8_t* row, int width);

} // namespace tib
