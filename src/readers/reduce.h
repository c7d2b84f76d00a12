// Reducing a picture to the size of a thumbnail.
#pragma once

#include "base/geometry.h"
#include "readers/picture.h"

#include <vector>

namespace tib {

struct small_picture {
    extent size;
    std::vector<std::uint8_t> pixels; // rows top to bottom with no gaps
};

// Fits an indexed picture into `bounds`, keeping its shape, as blue, green, red pixels. One that
// fits already keeps its size.
small_picture make_thumbnail_rgb(const std::uint8_t* indexes, extent size,
                                 const planar_palette& palette, extent bounds);

} // namespace tib
