// The picture's colours on their way to the screen: gamma, contrast, brightness and the palettes.
#include "viewer/palette.h"

#include "config/settings.h"
#include "screen/draw.h"
#include "viewer/mode_choice.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cmath>
#include <span>

namespace tib {
namespace {

// Prepares the picture's colours for the screen. make_adjusted_tables applies gamma, contrast and
// brightness to the palette and derives the 6-bit viewer_palette6 from the result;
// set_palette_range then loads colours into the hardware or, in the sixteen-colour mode, stores
// them as colour and as grey. Apart from that, closest_colour matches 5-bit colours to the palette
// given to fill_colour_cache, and remembers its answers. Nothing here notices a change of setting,
// mode or palette, so the caller has to make the tables again after one.
constexpr int GREY_RAMP_SIZE = 64;
constexpr double MID_GREY = 128.0;

// How bright each primary looks, in thousandths.
constexpr rgb6 luma_weights = {299, 587, 114};

constexpr int luma(rgb6 colour)
{
    return colour.red * luma_weights.red + colour.green * luma_weights.green +
           colour.blue * luma_weights.blue;
}

// Indexed by blue * 1024 + green * 32 + red.
struct {
    // An index means something only while its bit in `valid` is set, so resetting the bits is
    // enough to empty the cache.
    std::array<std::uint8_t, COLOURS_15_BIT> index;
    std::bitset<COLOURS_15_BIT> valid;
} colour_cache;

bool dithering_to_8_colours()
{
    return current_mode == MODE_640X480X4 && cfg.viewer_16col_colour;
}

// Written so that a value which is not a number comes out as 0.
double within_a_byte(double value)
{
    return value > 0.0 ? std::min(value, 255.0) : 0.0;
}

int apply_gamma(int value)
{
    // A dither between full-on and full-off mixes light linearly, which a monitor's levels do not.
    const double exponent = (dithering_to_8_colours() ? MONITOR_GAMMA : 1.0) / gamma;
    if (exponent == 1.0)
        return value;
    // The half rounds to the nearest level. With a gamma of 2.0 and no dithering, 64 becomes 128.
    return static_cast<int>(within_a_byte(std::pow(value / 255.0, exponent) * 255.0 + 0.5));
}

// Stretches about mid grey: at a contrast of 1.5, 128 stays where it is and 100 drops to 86.
int apply_contrast(int value)
{
    // Single precision absorbs the error that adding up steps of 0.05 leaves in `contrast`.
    const auto stretched =
        static_cast<float>(within_a_byte((value - MID_GREY) * contrast + MID_GREY));
    return static_cast<int>(stretched);
}

int apply_brightness(int value)
{
    // The inner clamp keeps the sum from overflowing. Nothing is lost by it, since 255 either way
    // already takes any level to black or white.
    return std::clamp(value + std::clamp(brightness, -255, 255), 0, 255);
}

int adjusted(int value)
{
    value = apply_gamma(value);
    // The order shows in the result: with a contrast of 2.0 and a brightness of 20, 138 becomes
    // 168 when contrast goes first, and 188 when brightness does.
    return cfg.reverse_bc_order ? apply_contrast(apply_brightness(value))
                                : apply_brightness(apply_contrast(value));
}

// Makes up for the two bits that each component loses, by raising whichever components together
// come nearest to the lost brightness without passing it.
rgb6 faked_extra_depth(rgb6 lost_bits)
{
    constexpr rgb6 raises[] = {{0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    // The raises run from brightest to dimmest, 701 down to 114, so the first that fits is the
    // nearest. One 6-bit step is worth four 8-bit ones, hence the division: lost bits of {2, 2, 2}
    // give 500, which picks {1, 0, 1} at 413.
    for (const rgb6 raise : raises) {
        if (luma(raise) <= luma(lost_bits) / 4)
            return raise;
    }
    return {};
}

void make_vga_palette()
{
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        const int red = adj_red[i];
        const int green = adj_green[i];
        const int blue = adj_blue[i];
        const rgb6 raise =
            cfg.fake_cols ? faked_extra_depth({red % 4, green % 4, blue % 4}) : rgb6{};
        // A component of 255 gives 63, and a raise can take it to 64, so the sums go through
        // in_range.
        viewer_palette6[i] =
            in_range({red / 4 + raise.red, green / 4 + raise.green, blue / 4 + raise.blue});
    }
}

std::uint8_t search_for_colour(rgb5 wanted)
{
    int nearest = 0;
    int least_distance = INT_MAX;
    // The greys that add_grey_ramp puts after the picture's colours are searched too, as far as
    // the table reaches: 200 colours and 64 greys stop at 256.
    for (int i = 0; i < std::min(picture_num_colours + GREY_RAMP_SIZE, PALETTE_SIZE); ++i) {
        const int distance = squared_distance(wanted, palette_5bit[i]);
        if (distance < least_distance) {
            nearest = i;
            least_distance = distance;
        }
    }
    return nearest;
}

} // namespace

int brightness = 0;
double contrast = 1.0;
double gamma = 1.0;

byte_table adj_ramp;
byte_table adj_red;
byte_table adj_green;
byte_table adj_blue;
palette6 viewer_palette6;
palette6 col16_palette6;
byte_table col16_grey6;
std::array<rgb5, PALETTE_SIZE> palette_5bit;

void make_adjusted_tables(const planar_palette& palette)
{
    for (int value = 0; value < PALETTE_SIZE; ++value)
        adj_ramp[value] = adjusted(value);
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        adj_red[i] = adj_ramp[palette.red[i]];
        adj_green[i] = adj_ramp[palette.green[i]];
        adj_blue[i] = adj_ramp[palette.blue[i]];
    }
    // Has to come last, as it reads the three adjusted tables.
    make_vga_palette();
}

void set_palette_range(int start, int count, const palette6& colours)
{
    if (picture_pixel_size != PIXEL_INDEXED)
        return;
    if (current_mode != MODE_640X480X4) {
        vga_loadpalette(start, count, colours.data());
        return;
    }
    for (int i = start; i < start + count; ++i) {
        col16_palette6[i] = colours[i];
        // luma({1, 1, 1}) is 1000, the sum of the weights, which brings the grey back to the 6-bit
        // scale: {63, 0, 0} gives 18.
        col16_grey6[i] = luma(colours[i]) / luma({1, 1, 1});
    }
}

void set_16col_palette()
{
    std::array<rgb6, COLOURS_4_BIT> colours{};
    if (dithering_to_8_colours()) {
        // The bits of the entry number stand for red, green and blue, so entry 5 is red and blue
        // together.
        for (int i = 0; i < COL16_LIGHT; ++i)
            colours[i] = {i & 4 ? RGB6_MAX : 0, i & 2 ? RGB6_MAX : 0, i & 1 ? RGB6_MAX : 0};
        colours[COL16_LIGHT] = in_range(cfg.col_light);
        colours[COL16_MEDIUM] = in_range(cfg.col_medium);
        colours[COL16_DARK] = in_range(cfg.col_dark);
        colours[COL16_BLACK] = in_range(cfg.col_black);
    } else {
        for (int i = 0; i < COLOURS_4_BIT; ++i) {
            const int grey = i * RGB6_MAX / (COLOURS_4_BIT - 1);
            colours[i] = {grey, grey, grey};
        }
    }
    vga_loadpalette(0, COLOURS_4_BIT, colours.data());
}

void add_grey_ramp(planar_palette& palette)
{
    for (int i = picture_num_colours; i < PALETTE_SIZE; ++i) {
        const int step = i - picture_num_colours;
        // The full ramp runs from 0 to 252. A picture with more than 192 colours cuts it short,
        // and one with 256 leaves no room for it.
        palette.red[i] = palette.green[i] = palette.blue[i] = step < GREY_RAMP_SIZE ? step * 4 : 0;
    }
}

void move_darkest_to_colour0(planar_palette& palette)
{
    const auto lightness = [&](int i) {
        return palette.red[i] + palette.green[i] + palette.blue[i];
    };
    std::uint8_t darkest = 0;
    for (int i = 1; i < PALETTE_SIZE; ++i) {
        // On a tie the lower entry stays, so a picture whose entry 0 is already as dark as any is
        // not rewritten.
        if (lightness(i) < lightness(darkest))
            darkest = i;
    }
    if (picture_pixel_size != PIXEL_INDEXED || darkest == 0)
        return;

    // Pixels and palette entries are exchanged together, so the picture looks the same afterwards.
    // The row after the last one marks the end of the pixels.
    for (std::uint8_t& pixel : std::span(picture_data, picture_row(picture_height)))
        pixel = pixel == darkest ? 0 : pixel == 0 ? darkest : pixel;
    for (byte_table* plane : {&palette.red, &palette.green, &palette.blue})
        std::swap((*plane)[0], (*plane)[darkest]);
}

void fill_colour_cache(const planar_palette& palette)
{
    for (int i = 0; i < PALETTE_SIZE; ++i)
        palette_5bit[i] = {palette.red[i] >> 3, palette.green[i] >> 3, palette.blue[i] >> 3};
    // The remembered answers belong to the former palette.
    colour_cache.valid.reset();
}

std::uint8_t closest_colour(int red, int green, int blue)
{
    // Each component has to lie within 0 to 31, or it would spill into its neighbour's bits. Red
    // 1, green 2 and blue 3 give 3072 + 64 + 1 = 3137.
    const int key = blue << 10 | green << 5 | red;
    if (!colour_cache.valid[key]) {
        colour_cache.index[key] = search_for_colour({red, green, blue});
        colour_cache.valid[key] = true;
    }
    return colour_cache.index[key];
}

} // namespace tib
