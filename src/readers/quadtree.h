// What MRF and PRF share: the header, and a grid of squares that are split into quarters.
#pragma once

#include "base/geometry.h"
#include "readers/byte_reader.h"

namespace tib {

constexpr int SQUARE_SIDE = 64;

// Progress is counted in tenths.
constexpr int PROGRESS_SCALE = 10;

struct quadtree_header {
    std::array<std::uint8_t, 13> bytes; // signature, width, height, type

    extent size() const
    {
        return {static_cast<std::int32_t>(big_endian_32(&bytes[4])),
                static_cast<std::int32_t>(big_endian_32(&bytes[8]))};
    }
    int type() const { return bytes.back(); }
};

// The corners of the quarters of a square, in the order in which they are coded.
constexpr std::array<point, 4> quarters_of(point corner, int side)
{
    const auto [x, y] = corner;
    const int half = side / 2;
    return {{{x, y}, {x + half, y}, {x, y + half}, {x + half, y + half}}};
}

} // namespace tib
