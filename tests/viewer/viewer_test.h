// What the viewer's tests share.
#pragma once

#include "base/pixel_memory.h"
#include "config/settings.h"
#include "readers/picture.h"
#include "support/screen_test.h"

#include <cstring>
#include <random>

namespace tib {

// Makes the loaded picture one of random pixels, with a random palette.
inline void load_noise(extent size, int pixel_size)
{
    std::minstd_rand random(size.width + 31 * size.height);
    free_picture();
    picture_width = size.width;
    picture_height = size.height;
    picture_pixel_size = pixel_size;
    picture_num_colours = PALETTE_SIZE;
    picture_data = alloc_pixels(picture_height, picture_row_bytes());
    std::generate(picture_data, picture_row(picture_height), std::ref(random));
    for (auto* plane :
         {&picture_palette_out.red, &picture_palette_out.green, &picture_palette_out.blue})
        std::ranges::generate(*plane, std::ref(random));
}

} // namespace tib
