// Building one row of output from a picture's pixels: by picking, averaging or interpolating.
#pragma once

#include "base/geometry.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tib {

// The loaded picture, or one frame of it. Its pixels are picture_pixel_size bytes each.
struct picture_view {
    const std::uint8_t* pixels;
    extent size;
    std::size_t stride;

    const std::uint8_t* row(int y) const { return pixels + y * stride; }
};

picture_view whole_picture();

// Copies the pixels of row y that are in those columns.
void pick_pixels(const picture_view& picture, int y, std::span<const int> columns,
                 std::uint8_t* out);

// Averages the blocks whose top left corners are those same pixels, cut at the picture's edges.
void average_pixels(const picture_view& picture, int y, std::span<const int> columns, extent block,
                    std::uint8_t* out);

// What an indexed pixel shows as when a wide screen pixel has to stand for it and the next one.
std::uint8_t get_pixel_virtual(const picture_view& picture, int x, int y);

struct interpolation {
    int scale; // from 2 to 512
    int reach; // how far away the neighbours are that a pixel is blended with
};

// Enlarges a 24-bit picture bilinearly: `count` pixels from (x, y) of the enlarged picture.
void interpolate_pixels(const picture_view& picture, std::int64_t x, std::int64_t y, int count,
                        interpolation how, std::uint8_t* out);

} // namespace tib
