// The interface's colours, and the screen that dialogs may count on.
#include "ui/colours.h"

#include "config/settings.h"
#include "screen/draw.h"

#include <algorithm>
#include <climits>

namespace tib {
namespace {

// Turns the colour settings into values to draw with, in both palette and direct-colour modes.
// Direct values are packed from the settings, while palette values are the nearest entries, four
// of which are then overwritten. The drawing helpers tell the two kinds apart only by
// vga_colourcount, so a value must be used in the kind of mode it was made for.
constexpr int DIRECT_DARKEST = 0x000001;

struct components {
    int red;
    int green;
    int blue;
};

constexpr components components_of(int colour)
{
    return {colour >> 16 & 0xff, colour >> 8 & 0xff, colour & 0xff};
}

int direct_colour(rgb6 setting)
{
    // Brought into range first, so that four times a component still fits its byte: (63, 0, 32)
    // becomes 0xfc0080.
    const auto [red, green, blue] = in_range(setting);
    return (4 * red) << 16 | (4 * green) << 8 | 4 * blue;
}

} // namespace

int fs_mode = MODE_640X480X8;
bool fs_screen_up = false;

int ui_col_black = 0;
int ui_col_dark = 0;
int ui_col_medium = 0;
int ui_col_light = 0;
int ui_col_tagged = 0;
int ui_col_darkest = 0;

ui_colours selector_colours()
{
    return {ui_col_light, ui_col_medium, ui_col_dark, ui_col_black, ui_col_darkest};
}

ui_colours direct_ui_colours()
{
    return {direct_colour(cfg.col_light), direct_colour(cfg.col_medium),
            direct_colour(cfg.col_dark), direct_colour(cfg.col_black), DIRECT_DARKEST};
}

int closest_palette_index(rgb6 colour, std::initializer_list<int> taken, const palette6& palette)
{
    int closest = 0;
    int least = INT_MAX;
    for (int index = 1; index < PALETTE_SIZE; ++index) {
        const int distance = squared_distance(in_range(colour), in_range(palette[index]));
        // The strict comparison keeps the first of equally near entries. If all the others are
        // taken, the result stays 0.
        if (distance < least && std::ranges::count(taken, index) == 0) {
            closest = index;
            least = distance;
        }
    }
    return closest;
}

ui_colours pick_ui_colours(const palette6& palette)
{
    // Each pick excludes the earlier ones, so the five differ and light has first choice. All are
    // found before any entry is changed; darkest keeps the colour it already has.
    const int light = closest_palette_index(cfg.col_light, {}, palette);
    const int medium = closest_palette_index(cfg.col_medium, {light}, palette);
    const int dark = closest_palette_index(cfg.col_dark, {light, medium}, palette);
    const int black = closest_palette_index(cfg.col_black, {light, medium, dark}, palette);
    const int darkest = closest_palette_index(rgb6{}, {light, medium, dark, black}, palette);

    vga_setpalentry(light, cfg.col_light);
    vga_setpalentry(medium, cfg.col_medium);
    vga_setpalentry(dark, cfg.col_dark);
    vga_setpalentry(black, cfg.col_black);
    return {light, medium, dark, black, darkest};
}

void ui_setpen(int colour)
{
    const auto [red, green, blue] = components_of(colour);
    if (vga_colourcount() > COLOURS_8_BIT)
        vga_setpenrgb(red, green, blue);
    else
        vga_setpen(colour);
}

int ui_colour_to_pixel(int colour)
{
    const auto [red, green, blue] = components_of(colour);
    // For example, 0xff8040 becomes 0x7e08 with 15 bits and 0xfc08 with 16, where green keeps six
    // bits. Palette indexes and other direct values pass unchanged.
    switch (vga_colourcount()) {
    case COLOURS_15_BIT:
        return (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3;
    case COLOURS_16_BIT:
        return (red >> 3) << 11 | (green >> 2) << 5 | blue >> 3;
    default:
        return colour;
    }
}

} // namespace tib
