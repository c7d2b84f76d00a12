// Every way of drawing, against the same arithmetic done slowly, one pixel at a time.
#include "screen/display.h"
#include "screen/draw.h"
#include "support/x_server.h"
#include "viewer/drawing.h"
#include "viewer/mode_choice.h"
#include "viewer/palette.h"
#include "viewer/viewer_screen.h"
#include "viewer_test.h"

#include <map>

namespace tib {
namespace {

using pixel = std::uint32_t; // an index, or 0xRRGGBB

// Channel 0 is blue, 1 green and 2 red, as in 0xRRGGBB.
int channel(pixel colour, int number)
{
    return colour >> 8 * number & 0xff;
}

// The reverse of channel(). Each value must lie within 0 to 255, or it would spill into the next
// channel.
template <typename Function>
pixel from_channels(Function value_of)
{
    return value_of(0) | value_of(1) << 8 | value_of(2) << 16;
}

pixel source(std::int64_t x, std::int64_t y)
{
    // Starts at zero because just one or three bytes are copied in, to the low end on a
    // little-endian machine. One byte gives an index, three give 0xRRGGBB.
    pixel value = 0;
    std::memcpy(&value, picture_data + (y * picture_width + x) * picture_pixel_size,
                picture_pixel_size);
    return value;
}

// Dropping 3 bits leaves five per channel and dropping 2 leaves six, but each channel stays in its
// own byte, so channel() still works on the result.
pixel palette_entry(int index, int dropped_bits = 0)
{
    const planar_palette& p = picture_palette_out;
    return p.red[index] >> dropped_bits << 16 | p.green[index] >> dropped_bits << 8 |
           p.blue[index] >> dropped_bits;
}

pixel nearest_index(pixel colour5)
{
    // The map sorts by distance, and emplace() keeps the entry already there, so the lowest index
    // wins among equally close ones.
    std::map<int, int> first_at_distance;
    for (int index = 0; index < 256; ++index) {
        int distance = 0;
        for (int c = 0; c < 3; ++c)
            distance += std::pow(channel(colour5, c) - channel(palette_entry(index, 3), c), 2);
        first_at_distance.emplace(distance, index);
    }
    return first_at_distance.begin()->second;
}

// The corner must lie within the picture, or nothing would be counted. Blocks are cut off at the
// right and bottom edges and divided by the pixels really there. Indexed pictures are averaged in
// 5 bits per channel and then matched to the palette.
pixel mean(int left, int top, int width, int height)
{
    const bool indexed = picture_pixel_size == 1;
    const pixel colour = from_channels([&](int c) {
        int sum = 0, count = 0;
        for (int y = top; y < std::min(top + height, picture_height); ++y) {
            for (int x = left; x < std::min(left + width, picture_width); ++x, ++count)
                sum += channel(indexed ? palette_entry(source(x, y), 3) : source(x, y), c);
        }
        return sum / count;
    });
    return indexed ? nearest_index(colour) : colour;
}

pixel bilinear(std::int64_t x, std::int64_t y)
{
    // The first multiple of the scale above 255, so that the weights are whole numbers. Scale 3
    // gives 258 and steps of 86, so fx is 0, 86 or 172.
    const int m = (255 + scale) / scale * scale;
    const int fx = x % scale * (m / scale), fy = y % scale * (m / scale);
    // The edges differ when interp_step is 2: a column too far is replaced by the last one, a row
    // too far by r0 itself. In a picture of 9 by 7, column 7 is paired with 8 but row 5 with 5.
    const int c0 = x / scale, c1 = std::min(c0 + interp_step, picture_width - 1);
    const int r0 = y / scale, r1 = r0 + interp_step < picture_height ? r0 + interp_step : r0;
    return from_channels([&](int c) {
        return ((m - fx) * (m - fy) * channel(source(c0, r0), c) +
                fx * (m - fy) * channel(source(c1, r0), c) +
                (m - fx) * fy * channel(source(c0, r1), c) + fx * fy * channel(source(c1, r1), c)) /
               (m * m);
    });
}

// What the screen should hold, before any conversion to its own depth.
struct model {
    // Sized for the mode in force, so a model has to be made after show() has set the mode. Pixels
    // that no drawing reaches stay 0.
    std::vector<pixel> pixels = std::vector<pixel>(vga_width() * vga_height());
    // In a virtual mode one screen column stands for two pixels of screen_width.
    int halving = virtual_mode ? 2 : 1;
    point offset;

    // Moves the picture just in the directions where it is smaller than the screen: 101 by 51 on
    // 640 by 480 starts at (269, 214). The width is in full pixels, so its offset is halved
    // afterwards.
    void centre(std::int64_t width, std::int64_t height)
    {
        if (cfg.centre && width < screen_width)
            offset.x = (screen_width - width) / 2 / halving;
        if (cfg.centre && height < screen_height)
            offset.y = (screen_height - height) / 2;
    }

    pixel& at(int x, int y) { return pixels.at((offset.y + y) * vga_width() + offset.x + x); }

    void scaled(view_position from)
    {
        // Wider than int, because 5,000,000 rows at scale 512 come to 2,560,000,000.
        const std::int64_t width = std::int64_t{picture_width} * scale,
                           height = std::int64_t{picture_height} * scale;
        centre(width, height);
        for (int y = 0; y < std::min<std::int64_t>(height - from.y, screen_height); ++y) {
            // Dividing last drops an odd pixel at the end: a width of 101 fills 50 halved columns.
            for (int x = 0; x < std::min<std::int64_t>(width - from.x, screen_width) / halving;
                 ++x) {
                // Unscaled in a virtual mode, the second pixel of each pair is the one shown:
                // columns 1, 3, 5 and so on.
                const std::int64_t column = from.x + x * halving + (virtual_mode && scale == 1);
                // Smoothing averages that pixel with the one after it, if there is one. At a width
                // of 100 the last column shown is 99, which has no successor and is copied; at 101
                // it is averaged with 100.
                if (virtual_mode && scale == 1 && smooth_virtual_zoom && column + 1 < picture_width)
                    at(x, y) = mean(column, from.y + y, 2, 1);
                else if (scale > 1 && smooth_scaled && picture_pixel_size == 3)
                    at(x, y) = bilinear(column, from.y + y);
                else
                    at(x, y) = source(column / scale, (from.y + y) / scale);
            }
        }
    }

    void zoomed()
    {
        const int w = picture_width, h = picture_height;
        // Fits the width first and turns to the height if that is too tall. 777 by 999 would be
        // 640 by 822, so it becomes 373 by 480. Neither side may fall to 0, as 640 * 1 / 30000
        // would.
        int dw = screen_width, dh = std::max(screen_width * h / w, 1);
        if (dh > screen_height)
            dw = std::max(screen_height * w / h, 1), dh = screen_height;
        centre(dw, dh);
        // Decided by the width alone, and before it is halved. A picture of 1 by 30000 therefore
        // counts as not reduced, though most of its rows are left out.
        const bool reducing = w > dw;
        dw /= halving;
        if (!reducing) {
            for (int i = 0; i < dw * dh; ++i)
                at(i % dw, i / dw) = source(i % dw * w / dw, i / dw * h / dh);
            return;
        }
        // The ratio is rounded and 1 is added, so blocks overlap their neighbours: 1000 pixels on
        // 640 give 1.56, then 2, then a block 3 wide.
        const int bw = static_cast<int>(1.0 * w / dw + 0.5) + 1,
                  bh = static_cast<int>(1.0 * h / dh + 0.5) + 1;
        for (int y = 0; y < h; ++y) {
            // Of the rows that land on one screen row, just the first is used.
            for (int x = 0; x < w && (y == 0 || y * dh / h != (y - 1) * dh / h); ++x) {
                // Of the columns that land on one screen column, the last is used. With 1000
                // pixels on 640, pixels 0 and 1 both land on column 0, and pixel 1 is taken.
                if ((x + 1) * dw / w != x * dw / w)
                    at(x * dw / w, y * dh / h) =
                        smooth_virtual_zoom ? mean(x, y, bw, bh) : source(x, y);
            }
        }
    }
};

testing::AssertionResult screen_holds(const std::vector<pixel>& expected)
{
    const std::vector<pixel> actual = screen_pixels();
    // Both hold one full screen, so reaching the end of the actual pixels means that all are
    // equal.
    const auto [got, wanted] = std::ranges::mismatch(actual, expected);
    if (got == actual.end())
        return testing::AssertionSuccess();
    const auto i = got - actual.begin();
    return testing::AssertionFailure() << "pixel " << i % vga_width() << ", " << i / vga_width()
                                       << " is " << *got << ", not " << *wanted;
}

void show(int mode, extent size, view_position position = {})
{
    // The picture has to suit the mode: indices where the mode has a palette, three bytes a pixel
    // elsewhere.
    load_noise(size, has_palette(vga_modes[mode]) ? 1 : 3);
    // Smoothed indexed pictures are matched through this cache, so it must be filled from the new
    // palette before anything is drawn.
    fill_colour_cache(picture_palette_out);
    current_mode = mode;
    set_viewer_mode();
    redraw_picture(position);
}

constexpr int MODE_320X240X32 = 29;
using drawing = screen_test;

TEST_F(drawing, at_every_scale)
{
    // Many positions lie at or next to the last possible one. In the last case 2,560,000,000 -
    // 2,559,999,800 leaves exactly the 200 rows of the screen, with a position that no int can
    // hold.
    const struct {
        int mode;
        extent size;
        int scale;
        view_position position;
        bool smooth = false;
        int reach = 1;
    } cases[] = {
        {MODE_640X480X8, {101, 51}, 1, {}},
        {MODE_640X480X8, {700, 500}, 1, {60, 13}},
        {MODE_640X480X8, {300, 100}, 3, {259, 0}, true},
        {MODE_320X200X8, {99, 250}, 1, {0, 50}},
        {MODE_320X400X8, {701, 33}, 1, {61, 0}},
        {MODE_360X480X8, {101, 33}, 1, {}, true},
        {MODE_360X480X8, {100, 33}, 1, {}, true},
        {MODE_360X480X8, {301, 33}, 3, {7, 0}},
        {MODE_640X480X24, {700, 500}, 1, {60, 20}},
        {MODE_640X480X32, {700, 500}, 1, {60, 20}},
        {MODE_640X480X32, {1, 1}, 1, {}},
        {MODE_640X480X24, {300, 200}, 3, {260, 119}},
        {MODE_320X240X32, {200, 150}, 2, {80, 60}, true},
        {MODE_320X240X32, {200, 150}, 3, {280, 209}, true, 2},
        {MODE_320X240X32, {9, 7}, 7, {}, true, 2},
        {MODE_320X240X32, {3, 3}, 300, {201, 499}, true},
        {MODE_320X240X32, {3, 3}, 512, {400, 400}, true},
        {35, {810, 4}, 2, {1, 0}, true, 2}, // the widest screen
        {MODE_320X200X8, {2, 5'000'000}, 512, {704, 2'559'999'800}},
    };
    for (const auto& c : cases) {
        scale = c.scale;
        smooth_scaled = smooth_virtual_zoom = c.smooth;
        interp_step = c.reach;
        for (const bool centre : {true, false}) {
            cfg.centre = centre;
            show(c.mode, c.size, c.position);
            model expected;
            expected.scaled(c.position);
            EXPECT_TRUE(screen_holds(expected.pixels)) << "case " << &c - cases;
        }
    }
}

TEST_F(drawing, zoomed)
{
    // The long thin pictures make one side come out as 0 before it is raised to 1. 640 by 480 fits
    // exactly and is not reduced.
    const struct {
        int mode;
        extent size;
        bool smooth = false;
    } cases[] = {
        {MODE_640X480X8, {1000, 500}},        {MODE_320X200X8, {70, 701}, true},
        {MODE_360X480X8, {1001, 333}},        {MODE_360X480X8, {900, 21}, true},
        {MODE_360X480X8, {100, 50}},          {MODE_640X480X32, {777, 999}},
        {MODE_320X240X32, {1000, 500}, true}, {MODE_640X480X24, {100, 50}, true},
        {MODE_640X480X32, {640, 480}},        {MODE_640X480X32, {30000, 1}, true},
        {MODE_640X480X8, {1, 30000}},         {MODE_640X480X32, {2, 30000}, true},
    };
    zoom_on = true;
    for (const auto& c : cases) {
        smooth_virtual_zoom = c.smooth;
        show(c.mode, c.size);
        model expected;
        expected.zoomed();
        EXPECT_TRUE(screen_holds(expected.pixels)) << "case " << &c - cases;
    }
}

TEST_F(drawing, a_reducing_zoom_clears_what_was_round_it)
{
    zoom_on = true;
    // The first shape leaves rows free and the second columns, so both kinds of border are tried.
    for (const extent size : {extent{1000, 500}, extent{500, 1000}}) {
        show(MODE_640X480X8, size);
        const auto on_a_clear_screen = screen_pixels();
        vga_fillrect(0, 0, 640, 480, 77);
        redraw_picture({});
        EXPECT_TRUE(screen_holds(on_a_clear_screen));
    }
}

// Shows a screenful, and checks each pixel against a function of its place.
template <typename Function>
void expect_each_pixel(int mode, Function expected_at)
{
    // The picture is as large as the screen, so pixel (x, y) shows source(x, y) without any
    // offset. It has to be loaded before expected_at() is called, which reads it.
    show(mode, {640, 480});
    std::vector<pixel> expected;
    for (int i = 0; i < 640 * 480; ++i)
        expected.push_back(expected_at(i % 640, i / 640));
    EXPECT_TRUE(screen_holds(expected)) << "mode " << mode;
}

void expect_high_colour(int mode, int green_bits)
{
    // One row for each channel, blue first, with the four places of a 2 by 2 cell. A remainder of
    // 8 steps is at most 7, so the place marked 8 is never raised.
    const int thresholds[3][4] = {{8, 4, 2, 6}, {6, 2, 4, 8}, {2, 6, 8, 4}};
    const int green_of_6_bits[4] = {3, 1, 2, 4};
    for (const bool dither : {false, true}) {
        cfg.dither_hicol = dither;
        // Has to be set before the picture is shown. A brightness of 20 also makes bright channels
        // reach the limit of 255.
        brightness = dither ? 20 : 0;
        expect_each_pixel(mode, [&](int x, int y) {
            pixel packed = 0;
            for (int c = 2; c >= 0; --c) {
                const int step = c == 1 && green_bits == 6 ? 4 : 8;
                const int place = x % 2 + y % 2 * 2;
                const int threshold = step == 4 ? green_of_6_bits[place] : thresholds[c][place];
                int value = std::min(channel(source(x, y), c) + brightness, 255);
                // A red of 45 is 5 steps of 8 with 5 left over. That is raised to 6 steps where
                // the threshold is 2 or 4, and stays at 5 where it is 6 or 8.
                if (dither && value % step >= threshold)
                    value = std::min(value + step, 255);
                // Red comes first and ends up in the top bits. In 16 bits the result is red * 2048
                // + green * 32 + blue.
                packed = packed * (256 / step) + value / step;
            }
            return packed;
        });
    }
}

TEST_F(drawing, in_16_bits)
{
    expect_high_colour(MODE_640X480X16, 6);
}

TEST(drawing_under_x, in_15_bits)
{
    const x_server server;
    // There is no fixture here to open the screen, so the test does it itself, and closes it again
    // while the server is still running.
    start_screen(true);
    expect_high_colour(MODE_640X480X15, 5);
    vga_sdlshutdown();
}

TEST_F(drawing, in_16_greys)
{
    cfg.fake_cols = false;
    const int thresholds[] = {1, 4, 3, 2};
    expect_each_pixel(MODE_640X480X4, [&](int x, int y) {
        const pixel six = palette_entry(source(x, y), 2);
        // Weighs six-bit channels by brightness. The cap of 60 leaves level 15 without a
        // remainder; 63 would be raised to a 16th level that does not exist.
        const int grey = std::min(
            (299 * channel(six, 2) + 587 * channel(six, 1) + 114 * channel(six, 0)) / 1000, 60);
        // A grey of 41 is level 10 with 1 left over, which is raised to 11 in just one place out
        // of four.
        return grey / 4 + (grey % 4 >= thresholds[x % 2 + y % 2 * 2]);
    });
}

int linear_light(int x, int y, int c)
{
    // Undoes a gamma of 2.2, because the share of lit pixels adds up as light: 128 becomes 56,
    // about a fifth of 255.
    return static_cast<int>(std::pow(channel(palette_entry(source(x, y)), c) / 255.0, 2.2) * 255 +
                            0.5);
}

TEST_F(drawing, in_8_colours_ordered)
{
    cfg.fake_cols = false;
    cfg.viewer_16col_colour = true;
    const int red[4][4] = {{2, 50, 14, 62}, {34, 18, 46, 30}, {10, 58, 6, 54}, {26, 38, 22, 42}};
    // Green's thresholds are red's mirrored, and blue's are red's flipped.
    expect_each_pixel(MODE_640X480X4, [&](int x, int y) {
        // Red is bit 4, green 2 and blue 1. Light is divided by 4 to match thresholds below 64: a
        // 56 becomes 14 and lights the 4 places out of 16 with 2, 6, 10 and 14.
        return 4 * (linear_light(x, y, 2) / 4 >= red[y % 4][x % 4]) +
               2 * (linear_light(x, y, 1) / 4 >= red[y % 4][3 - x % 4]) +
               (linear_light(x, y, 0) / 4 >= red[3 - y % 4][x % 4]);
    });
}

TEST_F(drawing, in_8_colours_diffused)
{
    cfg.viewer_16col_colour = true;
    cfg.dither_16col_fast = false;
    show(MODE_640X480X4, {640, 480});
    redraw_picture({}); // the second pass must not inherit the first one's errors

    std::vector<pixel> expected(640 * 480);
    for (int c = 0; c < 3; ++c) {
        // One row and two columns larger than the screen, so that pixels at the edges can pass on
        // their errors without a check. Column x is therefore kept at x + 1.
        std::vector owed(481, std::vector<int>(642));
        for (int i = 0; i < 640 * 480; ++i) {
            // Odd rows run from right to left, and what lies ahead is mirrored with them.
            const int y = i / 640, ahead = y % 2 ? -1 : 1, x = y % 2 ? 639 - i % 640 : i % 640;
            // Errors are kept in sixteenths and rounded to the nearest whole. The floor matters
            // below zero: -20 gives -12 / 16 and so -1, where integer division would give 0.
            const int value =
                linear_light(x, y, c) + static_cast<int>(std::floor((owed[y][x + 1] + 8) / 16.0));
            // A lit pixel shows 255, so it has usually given too much light and passes on a
            // negative error.
            const int error = value >= 128 ? value - 255 : value;
            expected[y * 640 + x] |= (value >= 128) << c;
            // The four shares, 7, 3, 5 and 1, add up to 16, so the whole error is passed on.
            owed[y][x + 1 + ahead] += 7 * error;
            owed[y + 1][x + 1 - ahead] += 3 * error;
            owed[y + 1][x + 1] += 5 * error;
            owed[y + 1][x + 1 + ahead] += error;
        }
    }
    EXPECT_TRUE(screen_holds(expected));
}

} // namespace
} // namespace tib
