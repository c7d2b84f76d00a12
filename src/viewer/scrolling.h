// The arithmetic of where a picture lies on the screen: centring, scroll limits and scale.
#pragma once

#include "base/geometry.h"

#include <cstdint>

namespace tib {

// The pixel of the enlarged picture that is at the top left of the screen. A tall stack of frames
// at a high scale has more rows than an int can count.
struct view_position {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(view_position, view_position) = default;
};

// A picture, enlarged `scale` times, behind a screen.
struct viewport {
    extent picture;
    extent screen;
    int scale = 1;
};

// How much of the screen the picture covers.
extent covered_size(const viewport& port);

// The corner that puts something of this size in the middle of the screen.
point centred(extent size, extent screen);

// The nearest position that shows nothing beyond the picture's edges.
view_position within_limits(view_position position, const viewport& port);

// The position at which the new scale keeps the same spot in the middle of the screen. It may lie
// outside the limits.
view_position rescale_keep_centre(view_position position, const viewport& port, int new_scale);

} // namespace tib
