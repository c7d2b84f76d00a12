// Points, sizes and rectangles, in pixels, with y running downward.
#pragma once

#include <cstddef>

namespace tib {

struct point {
    int x = 0;
    int y = 0;

    friend bool operator==(point, point) = default;
};

struct extent {
    int width = 0;
    int height = 0;

    friend bool operator==(extent, extent) = default;
};

constexpr std::size_t area(extent size)
{
    return static_cast<std::size_t>(size.width) * size.height;
}

// A rectangle given by its corner pixels; both belong to it.
struct box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    constexpr int width() const { return x1 - x0 + 1; }
    constexpr int height() const { return y1 - y0 + 1; }
    constexpr bool contains(point p) const
    {
        return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    }
    // The box with every edge moved outward; a negative margin moves them inward.
    constexpr box grown(int margin) const
    {
        return {x0 - margin, y0 - margin, x1 + margin, y1 + margin};
    }

    friend bool operator==(box, box) = default;
};

constexpr box box_at(point corner, extent size)
{
    return {corner.x, corner.y, corner.x + size.width - 1, corner.y + size.height - 1};
}

} // namespace tib
