// The arithmetic of where a picture lies on the screen: centring, scroll limits and scale.
#include "viewer/scrolling.h"

#include <algorithm>

namespace tib {
namespace {

// The two directions are treated alike, one at a time.
struct axis {
    std::int64_t picture;
    int screen;

    // The product is compared in 64 bits and narrowed only once it is no larger than the screen.
    int covered(int scale) const
    {
        return static_cast<int>(std::min<std::int64_t>(picture * scale, screen));
    }
    int margin(int scale) const { return (screen - covered(scale)) / 2; }
};

axis across(const viewport& port)
{
    return {port.picture.width, port.screen.width};
}

axis down(const viewport& port)
{
    return {port.picture.height, port.screen.height};
}

// 1000 pixels at scale 2 on a screen of 800 may scroll from 0 to 1200. A picture that fits has an
// upper limit of 0, so it stays put.
std::int64_t limited(std::int64_t position, axis along, int scale)
{
    return std::clamp<std::int64_t>(position, 0, along.picture * scale - along.covered(scale));
}

// `spot` is the enlarged picture's pixel in mid-screen, with any margin before the picture taken
// off. For 1000 pixels on a screen of 800, going from scale 1 to 2 at position 100 gives spot 500,
// and so 1000 - 400 = 600.
std::int64_t rescaled(std::int64_t position, axis along, int old_scale, int new_scale)
{
    const int middle = along.screen / 2;
    const std::int64_t spot = position - along.margin(old_scale) + middle;
    return spot * new_scale / old_scale - middle - along.margin(new_scale);
}

} // namespace

extent covered_size(const viewport& port)
{
    return {across(port).covered(port.scale), down(port).covered(port.scale)};
}

// Something larger than the screen gets a negative corner.
point centred(extent size, extent screen)
{
    return {(screen.width - size.width) / 2, (screen.height - size.height) / 2};
}

view_position within_limits(view_position position, const viewport& port)
{
    return {limited(position.x, across(port), port.scale),
            limited(position.y, down(port), port.scale)};
}

view_position rescale_keep_centre(view_position position, const viewport& port, int new_scale)
{
    return {rescaled(position.x, across(port), port.scale, new_scale),
            rescaled(position.y, down(port), port.scale, new_scale)};
}

} // namespace tib
