// Turning rows of picture pixels into the screen's own form, dithered where it has fewer colours.
#include "viewer/rows.h"

#include "config/settings.h"
#include "screen/draw.h"
#include "viewer/palette.h"
#include "viewer/viewer_screen.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace tib {
namespace {

constexpr int COL16_WIDTH = 640;

// The thresholds of an ordered dither, by screen row and then column.
template <int Side>
struct thresholds {
    std::uint8_t table[Side][Side];

    int at(unsigned x, unsigned y) const { return table[y % Side][x % Side]; }
};

constexpr struct {
    thresholds<2> red_5_bits = {{{2, 6}, {8, 4}}};
    thresholds<2> green_5_bits = {{{6, 2}, {4, 8}}};
    thresholds<2> green_6_bits = {{{3, 1}, {2, 4}}};
    thresholds<2> blue_5_bits = {{{8, 4}, {2, 6}}};
    thresholds<2> grey = {{{1, 4}, {3, 2}}};
    thresholds<4> red = {{{2, 50, 14, 62}, {34, 18, 46, 30}, {10, 58, 6, 54}, {26, 38, 22, 42}}};
    thresholds<4> green = {{{62, 14, 50, 2}, {30, 46, 18, 34}, {54, 6, 58, 10}, {42, 22, 38, 26}}};
    thresholds<4> blue = {{{26, 38, 22, 42}, {10, 58, 6, 54}, {34, 18, 46, 30}, {2, 50, 14, 62}}};
} dither_tables;

// Error diffusion: what each pixel of a row is owed in red, green and blue, in sixteenths. Even
// and odd rows take turns with the two arrays, each of which has a spare place at both ends.
using error_row = std::array<std::array<int, 3>, COL16_WIDTH + 2>;
std::array<error_row, 2> dither16_error_rows;
int dither16_last_y = INT_MAX;

// Draws the row whose pixel number i is convert(i).
template <typename Pixel, typename Convert>
void draw_converted(int x, int y, int count, Convert convert)
{
    Pixel row[MAX_SCREEN_WIDTH];
    for (int i = 0; i < count; ++i)
        row[i] = static_cast<Pixel>(convert(i));
    vga_writerowpart(row, x, y, count);
}

// Drops the low bits of a value, rounding up where they reach the threshold.
int round_off(int value, int low_bits, int threshold)
{
    return (value >> low_bits) + (value % (1 << low_bits) >= threshold);
}

int dither_component(int value, int bits, int threshold)
{
    return std::min(round_off(value, 8 - bits, threshold), (1 << bits) - 1);
}

template <int GreenBits>
void draw_high_colour(const std::uint8_t* pixels, int x, int y, int count)
{
    const auto pack = [](int red, int green, int blue) {
        return red << (5 + GreenBits) | green << 5 | blue;
    };
    if (!cfg.dither_hicol) {
        draw_converted<std::uint16_t>(x, y, count, [=](int i) {
            const std::uint8_t* bgr = pixels + PIXEL_BGR * i;
            return pack(bgr[2] >> 3, bgr[1] >> (8 - GreenBits), bgr[0] >> 3);
        });
        return;
    }
    const auto& green = GreenBits == 5 ? dither_tables.green_5_bits : dither_tables.green_6_bits;
    draw_converted<std::uint16_t>(x, y, count, [=](int i) {
        const std::uint8_t* bgr = pixels + PIXEL_BGR * i;
        return pack(dither_component(bgr[2], 5, dither_tables.red_5_bits.at(x + i, y)),
                    dither_component(bgr[1], GreenBits, green.at(x + i, y)),
                    dither_component(bgr[0], 5, dither_tables.blue_5_bits.at(x + i, y)));
    });
}

void draw_32_bit(const std::uint8_t* pixels, int x, int y, int count)
{
    // One load of four bytes fetches a pixel, except the last, which may have nothing after it.
    std::uint32_t row[MAX_SCREEN_WIDTH];
    const int last = count - 1;
    for (int i = 0; i < last; ++i) {
        std::uint32_t four_bytes;
        std::memcpy(&four_bytes, pixels + PIXEL_BGR * i, sizeof four_bytes);
        row[i] = four_bytes & 0xffffff;
    }
    row[last] = 0;
    std::memcpy(&row[last], pixels + PIXEL_BGR * last, PIXEL_BGR);
    vga_writerowpart(row, x, y, count);
}

// Floyd-Steinberg to the eight corners of the colour cube, with odd rows taken right to left.
void draw_diffused(const std::uint8_t* indexes, int x, int y, int count)
{
    if (y <= dither16_last_y) // a new pass down the screen
        dither16_error_rows = {};
    dither16_last_y = y;
    error_row& here = dither16_error_rows[y % 2];
    error_row& below = dither16_error_rows[1 - y % 2];
    below = {};

    std::uint8_t row[COL16_WIDTH];
    const int ahead = y % 2 == 0 ? 1 : -1;
    for (int i = ahead > 0 ? 0 : count - 1; i >= 0 && i < count; i += ahead) {
        const int wanted[] = {adj_red[indexes[i]], adj_green[indexes[i]], adj_blue[indexes[i]]};
        const int place = i + 1;
        row[i] = 0;
        for (int component = 0; component < 3; ++component) {
            const int value = wanted[component] + ((here[place][component] + 8) >> 4);
            const bool lit = value >= 128;
            const int error = lit ? value - 255 : value;
            row[i] = 2 * row[i] + lit;
            here[place + ahead][component] += 7 * error;
            below[place - ahead][component] += 3 * error;
            below[place][component] += 5 * error;
            below[place + ahead][component] += error;
        }
    }
    vga_writerowpart(row, x, y, count);
}

void draw_line_16col(const std::uint8_t* indexes, int x, int y, int count)
{
    if (!cfg.viewer_16col_colour) {
        draw_converted<std::uint8_t>(x, y, count, [=](int i) {
            const int grey = round_off(col16_grey6[indexes[i]], 2, dither_tables.grey.at(x + i, y));
            return std::min(grey, COLOURS_4_BIT - 1);
        });
    } else if (cfg.dither_16col_fast) {
        draw_converted<std::uint8_t>(x, y, count, [=](int i) {
            const rgb6 colour = col16_palette6[indexes[i]];
            return 4 * (colour.red >= dither_tables.red.at(x + i, y)) +
                   2 * (colour.green >= dither_tables.green.at(x + i, y)) +
                   (colour.blue >= dither_tables.blue.at(x + i, y));
        });
    } else {
        draw_diffused(indexes, x, y, count);
    }
}

} // namespace

void draw_line(const std::uint8_t* pixels, int x, int y, int count)
{
    if (screen_colours == COLOURS_4_BIT)
        draw_line_16col(pixels, x, y, count);
    else if (screen_colours == COLOURS_15_BIT)
        draw_high_colour<5>(pixels, x, y, count);
    else if (screen_colours == COLOURS_16_BIT)
        draw_high_colour<6>(pixels, x, y, count);
    else if (screen_bytes_per_pixel == 4)
        draw_32_bit(pixels, x, y, count);
    else
        vga_writerowpart(pixels, x, y, count);
}

void draw_line_with_bc(const std::uint8_t* pixels, int x, int y, int count)
{
    std::uint8_t adjusted[MAX_SCREEN_WIDTH * PIXEL_BGR];
    std::transform(pixels, pixels + count * PIXEL_BGR, adjusted,
                   [](std::uint8_t component) { return adj_ramp[component]; });
    draw_line(adjusted, x, y, count);
}

} // namespace tib
