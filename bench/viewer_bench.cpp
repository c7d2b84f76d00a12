// Redrawing and rotating a 12-megapixel picture, against the least that touches as many bytes.
#include "harness.h"

#include "base/pixel_memory.h"
#include "readers/load.h"
#include "screen/draw.h"
#include "viewer/drawing.h"
#include "viewer/mode_choice.h"
#include "viewer/orientation.h"
#include "viewer/viewer_screen.h"

#include <cstring>

namespace tib {
namespace {

// Loads the sample photograph as BGR pixels, sets a 32-bit mode of 1600x1200, and times the
// viewer's work on it. Redrawing is set against a loop that widens one screenful of pixels, and
// rotation against a plain copy of the picture's bytes. These jobs take the picture from globals,
// so show_photograph has to run before any of them.
constexpr extent SCREEN = {1600, 1200};

void show_photograph()
{
    need_screen();
    free_picture();
    load_picture({.name = sample_photograph("ppm").c_str(), .pixel_size = PIXEL_BGR});
    current_mode = find_mode(SCREEN.width, SCREEN.height, 32);
    set_viewer_mode();
}

void widen_one_screenful()
{
    std::uint32_t row[SCREEN.width];
    for (int y = 0; y < SCREEN.height; ++y) {
        const std::uint8_t* bgr = picture_row(y);
        // Bytes of 0x10, 0x20 and 0x30 become 0x302010, with blue lowest.
        for (int x = 0; x < SCREEN.width; ++x, bgr += PIXEL_BGR)
            row[x] = bgr[0] | bgr[1] << 8 | bgr[2] << 16;
        vga_writerow(y, row);
    }
}

void redraw_against_bare_loop(benchmark::State& state, double target, int times, bool zoom,
                              bool smooth)
{
    show_photograph();
    // All three are set each time, so that no case inherits a setting from the one before.
    scale = times;
    zoom_on = zoom;
    smooth_scaled = smooth;
    compare(
        state, target, [] { redraw_picture({}); }, widen_one_screenful);
}
COMPARISON_OF(redraw_against_bare_loop, scrolling, 1.5, 1, false, false);
COMPARISON_OF(redraw_against_bare_loop, scaled, 3, 2, false, false);
COMPARISON_OF(redraw_against_bare_loop, zoomed, 3, 1, true, false);
COMPARISON_OF(redraw_against_bare_loop, scaled_smoothly, 6, 2, false, true);

void rotation_against_memcpy(benchmark::State& state)
{
    show_photograph();
    const std::size_t bytes = picture_height * picture_row_bytes();
    const unique_pixels copy(alloc_pixels(1, bytes));
    compare(state, 20, rotate_picture_cw, [&] {
        std::memcpy(copy.get(), picture_data, bytes);
        // Keeps the compiler from dropping a copy that nothing reads.
        benchmark::ClobberMemory();
    });
}
COMPARISON(rotation_against_memcpy);

} // namespace
} // namespace tib
