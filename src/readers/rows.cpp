// Converting rows of pixels between the layouts that files use and our own.
#include "readers/rows.h"

namespace tib {

void unpack_bits(const std::uint8_t* bits, std::uint8_t* row, int width)
{
    for (int x = 0; x < width; ++x)
        row[x] = bit_at(bits, x);
}

void swap_red_and_blue(const std::uint8_t* from, std::uint8_t* to, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i, from += PIXEL_BGR, to += PIXEL_BGR)
        store_bgr(to, {from[0], from[1], from[2]});
}

void merge_planes(const std::uint8_t* planes, std::size_t stride, std::uint8_t* row, int width)
{
    for (int x = 0; x < width; ++x, row += PIXEL_BGR)
        store_bgr(row, {planes[x], planes[stride + x], planes[2 * stride + x]});
}

} // namespace tib
