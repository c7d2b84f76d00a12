// Frames, buttons, embossed text, and the colours they are drawn in.
#include "config/settings.h"
#include "screen/display.h"
#include "screen/draw.h"
#include "support/x_server.h"
#include "ui/frames.h"
#include "ui/text.h"
#include "ui_test.h"

#include <string>

namespace tib {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using frames = ui_test;
using colours = ui_test;

// The rows of the box with a letter for each interface colour, and a dot for the backdrop.
std::vector<std::string> picture_of(box area)
{
    std::vector<std::string> rows;
    for (int y = area.y0; y <= area.y1; ++y) {
        std::string& row = rows.emplace_back();
        // The pixel's value picks the letter, so this works only in modes where the interface
        // colours are small palette numbers: LIGHT is 1 and gives 'l', DARK is 3 and gives 'd'.
        for (const std::uint32_t pixel : pixels_in({area.x0, y, area.x1, y}))
            row += pixel <= DARKEST ? "?lmdb#"[pixel] : '.';
    }
    return rows;
}

TEST_F(frames, rings_go_inward_and_the_second_colour_has_the_shared_corners)
{
    // The outer ring is columns 1 to 6, the inner one 2 to 5. Raised puts LIGHT at the top and
    // left, but the top right and bottom left corners of both rings are DARK.
    draw_3d_frame({1, 1, 6, 5}, 2, relief::raised, LIGHT, DARK);
    draw_3d_frame({8, 1, 11, 5}, 1, relief::sunken, LIGHT, DARK);
    erase_frame({13, 1, 15, 5}, 1);
    draw_button({17, 1, 22, 5}, selector_colours());
    // A frame of width 0 draws nothing, so the border of the picture stays all dots.
    draw_3d_frame({0, 0, 23, 6}, 0, relief::raised, LIGHT, DARK);
    // clang-format off
    EXPECT_THAT(picture_of({0, 0, 23, 6}), ElementsAre(
        "........................",
        ".llllld.dddl.mmm.lllll#.",
        ".lllldd.d..l.m.m.l....#.",
        ".ll..dd.d..l.m.m.l...d#.",
        ".lddddd.d..l.m.m.l.ddd#.",
        ".dddddd.llll.mmm.######.",
        "........................"));
    // clang-format on
}

TEST_F(frames, a_label_stands_at_the_left_or_in_the_middle)
{
    // The digits are nine pixels wide, so "123" takes 27 of the 101 columns and starts at (101 -
    // 27) / 2 = 37.
    draw_button({0, 0, 100, 24}, selector_colours(), "123", label_place::centre);
    draw_button({0, 50, 100, 74}, selector_colours(), "123", label_place::left);
    EXPECT_TRUE(shows_text({37, 6}, TEXT_NORMAL, "123", BLACK));
    EXPECT_TRUE(shows_text({5, 54}, TEXT_NORMAL, "123", BLACK));
}

TEST_F(frames, embossed_text_is_lit_from_the_top_left_and_can_be_erased)
{
    const box area = {0, 0, 49, 49};
    for (const relief shape : {relief::raised, relief::sunken}) {
        fill_box(area, MEDIUM);
        EXPECT_EQ(draw_text_3d(10, 10, TEXT_NORMAL, "12", shape, selector_colours()), 18);
        EXPECT_TRUE(shows_text({10, 10}, TEXT_NORMAL, "12", BLACK));
        const std::vector<point> ink = pixels_of_colour(BLACK);
        // Up and to the left of the first ink pixel is the edge that faces the light, down and to
        // the right of the last one the edge that faces away. A sunken shape swaps their colours.
        EXPECT_EQ(pixel_at(ink.front().x - 1, ink.front().y - 1),
                  shape == relief::raised ? LIGHT : DARK);
        EXPECT_EQ(pixel_at(ink.back().x + 1, ink.back().y + 1),
                  shape == relief::raised ? DARK : LIGHT);
        erase_text_3d(10, 10, TEXT_NORMAL, "12");
        EXPECT_THAT(pixels_in(area), Each(MEDIUM));
    }
}

void expect_fill_and_pen_to_give(int mode, std::uint32_t pixel)
{
    vga_setmode(mode);
    fill_box({0, 0, 2, 2}, 0xf88410);
    // The frame covers the eight outer pixels of the 3 by 3 box and leaves the middle one to the
    // fill, so the check below compares both ways of drawing.
    draw_3d_frame({0, 0, 2, 2}, 1, relief::raised, 0xf88410, 0xf88410);
    EXPECT_THAT(pixels_in({0, 0, 2, 2}), Each(pixel)) << "mode " << mode;
}

TEST_F(colours, a_direct_colour_is_the_same_in_a_fill_and_a_line)
{
    // 0xf88410 is cut to 5, 6 and 5 bits: 0xf8 / 8 = 31, 0x84 / 4 = 33 and 0x10 / 8 = 2.
    expect_fill_and_pen_to_give(MODE_640X480X16, 0b11111'100001'00010);
    expect_fill_and_pen_to_give(MODE_640X480X24, 0xf88410);
}

TEST(colours_under_x, fifteen_bit_fills_and_lines)
{
    // The server comes first because it sets DISPLAY, and it outlives the shutdown at the end. The
    // ui_test fixture is not used, as it would start the screen before the server.
    const x_server server;
    start_screen(true);
    expect_fill_and_pen_to_give(MODE_640X480X15, 0b11111'10000'00010);
    vga_sdlshutdown();
}

TEST_F(colours, direct_colours_come_from_the_settings_brought_into_range)
{
    // 1000 is brought down to 63 and -5 up to 0. Times four, 63, 0 and 1 make 0xfc0004.
    cfg.col_light = {1000, -5, 1};
    EXPECT_THAT(direct_ui_colours(), FieldsAre(0xfc0004, 0x787878, 0x505050, 0, 1));
}

TEST_F(colours, borrowed_entries_are_the_nearest_five_other_than_entry_0)
{
    palette6 palette;
    palette.fill({63, 0, 63});
    palette[0] = {0, 0, 0};
    palette[7] = palette[9] = {40, 40, 40};
    palette[3] = {15, 15, 15};
    palette[4] = {2, 2, 2};
    palette[5] = {1, 1, 1};
    vga_loadpalette(0, PALETTE_SIZE, palette.data());

    // Entries 7 and 9 are equally light, but each entry is borrowed only once, so the second
    // colour gets 9. Entry 0 is the true black and is passed over for 5.
    EXPECT_THAT(pick_ui_colours(palette), FieldsAre(7, 9, 3, 5, 4));
    // The borrowed entries 9, 3 and 5 now hold the wanted colours on the screen, while 7 and 4 are
    // as they were.
    palette[9] = {30, 30, 30};
    palette[3] = {20, 20, 20};
    palette[5] = {0, 0, 0};
    EXPECT_EQ(current_palette(), palette);

    // Entries 1, 2, 6 and others share the nearest colour. With 1 excluded, the lowest of the rest
    // wins, and the extreme values must not upset the comparison.
    EXPECT_EQ(closest_palette_index({INT_MAX, INT_MIN, INT_MAX}, {1}, palette), 2);
}

} // namespace
} // namespace tib
