// A screen to open dialogs on, and ways to read it.
#include "ui_test.h"

#include "screen/display.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "ui/colours.h"
#include "ui/text.h"

#include <algorithm>

namespace tib {

void ui_test::SetUp()
{
    screen_test::SetUp();
    show_backdrop(MODE_640X480X8);

    // Dialogs take their mode and colours from these globals, so they are set by hand here, as no
    // selector is running.
    fs_mode = MODE_640X480X8;
    fs_screen_up = true;
    ui_col_light = LIGHT;
    ui_col_medium = MEDIUM;
    ui_col_dark = DARK;
    ui_col_black = BLACK;
    ui_col_darkest = DARKEST;
}

void show_backdrop(int mode)
{
    vga_setmode(mode);
    // Makes all 256 entries different: entry 7 is {1, 1, 4} and entry 8 is {2, 2, 1}.
    for (int index = 0; index < PALETTE_SIZE; ++index)
        vga_setpalentry(index, {index / 4, index / 4, 1 + index % 4});
    for (int y = 0; y < vga_height(); ++y) {
        std::vector<std::uint8_t> row(vga_width() * vga_moderow_now().bytes_per_pixel);
        // Values run from 7 to 13, above the five interface colours and still within 16. Each row
        // starts three further on, so a row put back in its neighbour's place shows.
        std::ranges::generate(row, [n = 3 * y]() mutable { return 7 + n++ % 7; });
        vga_writerow(y, row.data());
    }
}

palette6 current_palette()
{
    palette6 palette;
    vga_readpalette(0, PALETTE_SIZE, palette.data());
    return palette;
}

std::vector<point> pixels_of_colour(std::uint32_t colour)
{
    std::vector<point> found;
    for (int y = 0; y < vga_height(); ++y) {
        for (int x = 0; x < vga_width(); ++x) {
            if (pixel_at(x, y) == colour)
                found.push_back({x, y});
        }
    }
    return found;
}

box changed_since(const std::vector<std::uint32_t>& before)
{
    // Starts inside out, so that the first changed pixel sets all four sides. If nothing has
    // changed it is returned as it is.
    box area = {vga_width(), vga_height(), -1, -1};
    for (int y = 0; y < vga_height(); ++y) {
        for (int x = 0; x < vga_width(); ++x) {
            // The earlier pixels must come from a screen of the same width. Rows are visited
            // downwards, so y is always the lowest so far.
            if (pixel_at(x, y) != before[y * vga_width() + x])
                area = {std::min(area.x0, x), std::min(area.y0, y), std::max(area.x1, x), y};
        }
    }
    return area;
}

// If the answer is false, the text just drawn stays on the screen and can affect later checks.
// Text without ink always gives true.
bool shows_text(point at, int size, std::string_view text, int colour)
{
    const auto before = screen_pixels();
    ui_setpen(colour);
    draw_text(at.x, at.y, size, text);
    return screen_pixels() == before;
}

} // namespace tib
