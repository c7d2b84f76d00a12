// The arithmetic of fitting a picture into a smaller space, for the zoom and for thumbnails alike.
#pragma once

#include "base/geometry.h"

#include <algorithm>
#include <cstdint>

namespace tib {

// The largest size of the picture's shape that fits within the bounds. No side is less than 1.
constexpr extent fitted_size(extent picture, extent bounds)
{
    const std::int64_t height = std::int64_t{bounds.width} * picture.height / picture.width;
    if (height <= bounds.height)
        return {bounds.width, std::max(static_cast<int>(height), 1)};
    const std::int64_t width = std::int64_t{bounds.height} * picture.width / picture.height;
    return {std::max(static_cast<int>(width), 1), bounds.height};
}

// Each pixel of the result comes from a block of the source. The block hangs from the first row
// and the last column of those that fall in the pixel, and is cut at the picture's edges.
struct reduction {
    extent from;
    extent to;

    constexpr int source_row(int y) const { return first_source(y, from.height, to.height); }
    constexpr int source_column(int x) const
    {
        return first_source(x + 1, from.width, to.width) - 1;
    }

    // One more than the rounded step from block to block, so that neighbours overlap a little.
    constexpr extent block() const
    {
        return {(2 * from.width + to.width) / (2 * to.width) + 1,
                (2 * from.height + to.height) / (2 * to.height) + 1};
    }

private:
    static constexpr int first_source(std::int64_t index, int before, int after)
    {
        return static_cast<int>((index * before + after - 1) / after);
    }
};

} // namespace tib
