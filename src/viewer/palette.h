// The picture's colours on their way to the screen: gamma, contrast, brightness and the palettes.
#pragma once

#include "base/colour.h"
#include "readers/picture.h"

#include <array>
#include <cstdint>

namespace tib {

constexpr double MONITOR_GAMMA = 2.2;

// Any values will do, however wild; what comes out of the tables is always 0 to 255.
extern int brightness;
extern double contrast;
extern double gamma;

using byte_table = std::array<std::uint8_t, PALETTE_SIZE>;

// Each component value, adjusted; and the adjusted components of each palette entry.
extern byte_table adj_ramp;
extern byte_table adj_red;
extern byte_table adj_green;
extern byte_table adj_blue;

// The adjusted palette with six bits a component, as the 256-colour modes show it.
extern palette6 viewer_palette6;

// What the dithers of the 16-colour mode make their colours and greys from.
extern palette6 col16_palette6;
extern byte_table col16_grey6;

// Rebuilds the adj_ tables and viewer_palette6 for current_mode.
void make_adjusted_tables(const planar_palette& palette);

// Puts these colours in force for an indexed picture: on the screen or, in the 16-colour mode, in
// the tables of its dithers.
void set_palette_range(int start, int count, const palette6& colours);

// Loads the 16-colour mode's own palette: sixteen greys, or eight colours and the interface's.
void set_16col_palette();

// Where that palette keeps the interface's colours when it is not all greys.
enum : int { COL16_LIGHT = 8, COL16_MEDIUM, COL16_DARK, COL16_BLACK };

// Fills the entries that the picture leaves free with greys, for smoothing to draw on.
void add_grey_ramp(planar_palette& palette);

// Renumbers an indexed picture so that entry 0, which surrounds it, is its darkest colour.
void move_darkest_to_colour0(planar_palette& palette);

// Averages of an indexed picture's pixels are taken with five bits a component, before adjustment.
struct rgb5 {
    int red;
    int green;
    int blue;
};
extern std::array<rgb5, PALETTE_SIZE> palette_5bit;

// Readies palette_5bit and closest_colour for a new palette.
void fill_colour_cache(const planar_palette& palette);

// The nearest of the picture's colours and the added greys; the lowest index on a tie.
std::uint8_t closest_colour(int red, int green, int blue);

} // namespace tib
