// The one loaded picture.
#include "readers/picture.h"

#include "base/pixel_memory.h"

#include <algorithm>
#include <utility>

namespace tib {

// Holds the loaded picture in globals that readers and their callers share. picture_data owns its
// buffer, and freeing it leaves null, so that a second call finds no old pointer.
std::uint8_t* picture_data = nullptr;
int picture_width = 0;
int picture_height = 0;
int picture_pixel_size = PIXEL_INDEXED;
planar_palette picture_palette_out;
int picture_num_colours = PALETTE_SIZE;
int picture_num_images = 0;
std::array<int, MAX_FRAMES> picture_frame_delays;
picture_format picture_type = PICTYPE_UNKNOWN;
bool picture_bottom_up = false;

char load_error_text[256];

void free_picture()
{
    free_pixels(std::exchange(picture_data, nullptr));
}

void flip_rows(std::uint8_t* pixels, std::size_t row_bytes, int rows)
{
    // Swaps each row in the upper half with its mirror image. Of 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < rows / 2; ++y) {
        std::uint8_t* const upper = pixels + y * row_bytes;
        std::swap_ranges(upper, upper + row_bytes, pixels + (rows - 1 - y) * row_bytes);
    }
}

void flip_picture()
{
    flip_rows(picture_data, picture_row_bytes(), picture_height);
}

} // namespace tib
