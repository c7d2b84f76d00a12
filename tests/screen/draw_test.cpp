// Drawing, on real surfaces of every pixel size.
#include "screen/display.h"
#include "screen/draw.h"
#include "screen/events.h"
#include "support/screen_test.h"
#include "support/x_server.h"

#include <numeric>

namespace tib {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using drawing = screen_test;

// 15 bits are missing here and have a test of their own, which starts an X server.
constexpr int ONE_MODE_OF_EACH_DEPTH[] = {MODE_640X480X4, MODE_640X480X8, MODE_640X480X16,
                                          MODE_640X480X24, MODE_640X480X32};

// Points come out row by row from the top, whatever order they were drawn in, so expected lists
// have to be sorted that way.
std::vector<point> lit_pixels()
{
    std::vector<point> lit;
    for (int y = 0; y < vga_height(); ++y) {
        for (int x = 0; x < vga_width(); ++x) {
            if (pixel_at(x, y) != 0)
                lit.push_back({x, y});
        }
    }
    return lit;
}

TEST_F(drawing, lines_step_sideways_on_a_tie_and_clip_pixel_by_pixel)
{
    // From (0,0) to (4,2) the exact height at x = 1 is 0.5, and the tie goes on to row 1. Drawn
    // from the other end, the tie at x = 3 goes from row 2 to row 1, so the two directions light
    // different pixels. Clipped lines keep the pixels they would have had unclipped.
    const struct {
        point from, to;
        std::vector<point> lit;
    } cases[] = {
        {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {{4, 2}, {0, 0}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {{0, 0}, {1, 2}, {{0, 0}, {1, 1}, {1, 2}}},
        {{2, 0}, {0, 2}, {{2, 0}, {1, 1}, {0, 2}}},
        {{5, 5}, {5, 5}, {{5, 5}}},
        {{-2, 10}, {1, 10}, {{0, 10}, {1, 10}}},
        {{638, 478}, {642, 482}, {{638, 478}, {639, 479}}},
    };
    for (const int mode : ONE_MODE_OF_EACH_DEPTH) {
        for (const auto& [from, to, lit] : cases) {
            // Setting the mode again for each case wipes the line of the case before.
            vga_setmode(mode);
            vga_setpen(15);
            vga_line(from.x, from.y, to.x, to.y);
            EXPECT_EQ(lit_pixels(), lit) << "mode " << mode;
        }
    }
}

void expect_red_from_fill_and_pen(int mode, int red)
{
    vga_setmode(mode);
    // The rectangle covers columns -5 to 1 and rows -5 to 0, so two pixels of it are visible.
    vga_fillrect(-5, -5, 7, 6, red);
    vga_setpenrgb(255, 0, 0);
    vga_plot(9, 9);
    EXPECT_THAT(lit_pixels(), ElementsAre(point{0, 0}, point{1, 0}, point{9, 9}));
    EXPECT_EQ(pixel_at(0, 0), red) << "mode " << mode;
    EXPECT_EQ(pixel_at(9, 9), red) << "mode " << mode;
    // Shows that the raw value really appears as red, and not just that fill and pen agree.
    EXPECT_EQ(rgb_at(9, 9), 0xff0000) << "mode " << mode;
}

TEST_F(drawing, fills_take_the_modes_own_form_and_the_pen_takes_rgb)
{
    // Red takes the top 5 of 16 bits here. In the 15-bit mode it starts one bit lower, which gives
    // 0x7c00.
    expect_red_from_fill_and_pen(MODE_640X480X16, 0xf800);
    expect_red_from_fill_and_pen(MODE_640X480X24, 0xff0000);
    expect_red_from_fill_and_pen(MODE_640X480X32, 0xff0000);
}

TEST(drawing_under_x, fifteen_bit_colours)
{
    const x_server server;
    // A plain TEST has no fixture, so it starts and shuts down the screen itself.
    start_screen(true);
    expect_red_from_fill_and_pen(MODE_640X480X15, 0x7c00);
    vga_sdlshutdown();
}

TEST_F(drawing, rectangle_copies_clip_and_keep_the_buffers_layout)
{
    for (const int mode : ONE_MODE_OF_EACH_DEPTH) {
        vga_setmode(mode);
        const int size = vga_modes[mode].bytes_per_pixel;
        std::vector<std::uint8_t> block(3 * 3 * size);
        // Bytes count up from 1 to 36 at most, so no pixel in the block is 0 and could pass for an
        // unlit one.
        std::iota(block.begin(), block.end(), 1);

        vga_writerect(-2, -1, 3, 3, block.data());
        vga_writerect(639, 479, 3, 3, block.data());
        vga_writerect(700, 10, 3, 3, block.data());
        EXPECT_THAT(lit_pixels(), ElementsAre(point{0, 0}, point{0, 1}, point{639, 479}));
        // Two columns and one row are cut off, so the corner shows pixel 5 of the block, whose
        // first byte is 1 + 5 * size: 11 with two bytes per pixel. Skipping the wrong number of
        // bytes would show here.
        EXPECT_EQ(pixel_at(0, 0) & 0xff, 1 + 5 * size);

        std::vector<std::uint8_t> copy(block.size());
        vga_writerect(10, 20, 3, 3, block.data());
        vga_readrect(10, 20, 3, 3, copy.data());
        EXPECT_EQ(copy, block);
    }
}

TEST_F(drawing, palette_changes_wait_for_a_drawing_call)
{
    vga_setmode(MODE_640X480X8);
    vga_setpalentry(7, {63, 32, 1});
    vga_setpen(7);
    vga_plot(0, 0);
    vga_pollkey();
    // Neither the plot nor the poll brings in the new colour. The line below does, though it is
    // drawn elsewhere.
    EXPECT_EQ(rgb_at(0, 0), 0u);
    vga_line(5, 5, 6, 6);
    // Six-bit levels are stretched to eight as v * 255 / 63, rounded down: 32 gives 129, or 0x81,
    // and 1 gives 4.
    EXPECT_EQ(rgb_at(0, 0), 0xff8104u);

    // Levels outside 0 to 63 are clamped, so this is full red. Loading no entries at all is still
    // enough to make the change show.
    vga_setpalentry(7, {99, -1, 0});
    vga_loadpalette(0, 0, nullptr);
    EXPECT_EQ(rgb_at(0, 0), 0xff0000u);
}

TEST_F(drawing, setting_a_mode_clears_the_screen_and_only_entry_0)
{
    vga_setmode(MODE_640X480X8);
    vga_setpalentry(0, {1, 2, 3});
    vga_setpalentry(1, {4, 5, 6});
    vga_fillrect(0, 0, 9, 9, 1);
    // Setting the mode that is already set must clear just as much as a change of mode.
    vga_setmode(MODE_640X480X8);

    rgb6 entries[2];
    vga_readpalette(0, 2, entries);
    EXPECT_THAT(entries, ElementsAre(rgb6{}, rgb6{4, 5, 6}));
    EXPECT_THAT(screen_pixels(), Each(0));
}

TEST_F(drawing, a_poll_sends_the_touched_rows_in_one_update)
{
    const auto updates_by_poll = [] {
        // Forgets earlier updates, so that the list holds what this one poll sent.
        window_updates.clear();
        vga_pollkey();
        return window_updates;
    };
    vga_setmode(MODE_640X480X8);
    EXPECT_THAT(updates_by_poll(), ElementsAre(box{0, 0, 639, 479}));
    EXPECT_THAT(updates_by_poll(), IsEmpty());

    vga_plot(3, 40);
    vga_fillrect(100, 10, 5, 5, 1);
    // Row 40 and rows 10 to 14 are joined into one box of full width, including the untouched rows
    // between them.
    EXPECT_THAT(updates_by_poll(), ElementsAre(box{0, 10, 639, 40}));

    // Both ends lie off the screen, and the touched rows must be cut to 0 to 479.
    vga_line(0, -3, 0, 483);
    EXPECT_THAT(updates_by_poll(), ElementsAre(box{0, 0, 639, 479}));

    // With the window gone, drawing must still be harmless and send nothing.
    close_window();
    vga_pollkey();
    vga_clearscreen();
    EXPECT_THAT(updates_by_poll(), IsEmpty());
}

} // namespace
} // namespace tib
