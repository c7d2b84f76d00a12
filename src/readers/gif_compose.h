// The images of a GIF file, and composing them into the frames of an animation.
#pragma once

#include "base/pixel_memory.h"
#include "readers/reader.h"

#include <vector>

namespace tib {

struct gif_image {
    int left;
    int top;
    int width;
    int height;
    int packed;         // the flags of its descriptor
    int local_ncolours; // 0 when it has no colour map of its own
    planar_palette local_palette;
    unique_pixels pixels;

    // From the graphic control extension before it
    int gce_flags;
    int delay; // hundredths of a second
    int transparent_index;
};

struct gif_file {
    extent screen;
    int background_index;
    int global_ncolours; // 0 when there is no global colour map
    planar_palette global_palette;
    std::vector<gif_image> gif_images;
    std::size_t pixels_held; // by all of those
};

// Makes a frame of the screen's size for each image, one below the other, all with one palette.
load_result gif_compose(const gif_file& file, decoded_picture& picture);

} // namespace tib
