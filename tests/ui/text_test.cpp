// The fonts, and drawing and measuring text in them.
#include "config/settings.h"
#include "screen/display.h"
#include "screen/draw.h"
#include "ui/bitmap_font.h"
#include "ui/colours.h"
#include "ui/text.h"
#include "ui_test.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace tib {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Differs from the 0 of a cleared screen, so the pixels of this colour are exactly the ones that
// the text has set.
constexpr int INK = 9;

// Starts from a blank screen instead of the backdrop, because these tests look for ink by its
// colour.
struct text : screen_test {
    void SetUp() override
    {
        screen_test::SetUp();
        vga_setmode(MODE_640X480X8);
    }
};

// Runs the same screen with text drawn as lines and arcs in place of the bitmap fonts.
struct stroke_text : text {
    void SetUp() override
    {
        text::SetUp();
        cfg.line_text = true;
    }
};

// Gives the pixels row by row, so the last one lies in the lowest row with ink, and two results
// can be compared as they are.
std::vector<point> ink_of(point at, int size, std::string_view string)
{
    vga_clearscreen();
    vga_setpen(INK);
    draw_text(at.x, at.y, size, string);
    return pixels_of_colour(INK);
}

// The pixels that a picture marks with '#', if its corner lies at that point.
std::vector<point> sketch(point corner, const std::vector<std::string_view>& rows)
{
    std::vector<point> marked;
    // Goes through the rows in the same order as pixels_of_colour(), without which equal pictures
    // would compare as different. Blanks count for nothing, so rows may be of any length.
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            if (rows[y][x] == '#')
                marked.push_back({corner.x + x, corner.y + y});
        }
    }
    return marked;
}

// What the tests know of each font without asking it. The baseline is the first row below an H,
// last_row is the lowest row that any glyph may ink, and the last four are advances in pixels.
const struct font_facts {
    const bitmap_font& font;
    int size, line_height, baseline, last_row, space, dot, m, digit;
} fonts[] = {
    {bitmap_font_0, TEXT_FIXED, 15, 10, 12, 3, 3, 9, 6},
    {bitmap_font_2, TEXT_SMALL, 13, 9, 10, 3, 3, 8, 6},
    {bitmap_font_3, TEXT_NORMAL, 20, 13, 16, 5, 4, 14, 9},
    {bitmap_font_3_bold, TEXT_BOLD, 20, 13, 16, 5, 4, 14, 9},
    {bitmap_font_5, TEXT_TITLE, 29, 20, 24, 6, 6, 20, 13},
};

TEST_F(text, the_fonts_have_the_metrics_that_the_layout_counts_on)
{
    for (const font_facts& facts : fonts) {
        SCOPED_TRACE(facts.size);
        EXPECT_EQ(facts.font.line_height, facts.line_height);
        EXPECT_EQ(ink_of({0, 0}, facts.size, "H").back().y + 1, facts.baseline);
        EXPECT_EQ(text_width(facts.size, " "), facts.space);
        EXPECT_EQ(text_width(facts.size, "."), facts.dot);
        EXPECT_EQ(text_width(facts.size, "m"), facts.m);
        // All ten digits must be equally wide. The length is given because a lone char has no
        // terminator.
        for (char digit = '0'; digit <= '9'; ++digit)
            EXPECT_EQ(text_width(facts.size, {&digit, 1}), facts.digit);
    }
}

TEST_F(text, every_glyph_keeps_to_its_line_and_clear_of_its_neighbours)
{
    for (const font_facts& facts : fonts) {
        for (char character = ' '; character <= '~'; ++character) {
            SCOPED_TRACE(std::to_string(facts.size) + ' ' + character);
            const bitmap_glyph glyph = glyph_of(facts.font, character);
            // yoff counts upwards from the baseline to the bottom of the glyph, so it and the
            // height are both taken off the baseline to find the top row.
            const int top = facts.baseline - glyph.yoff - glyph.height;
            // Boxes include their far corner. The last column of an advance is advance - 1, so
            // stopping at advance - 2 leaves one blank column before the next character.
            const box room = {0, 0, glyph.advance - 2, facts.last_row};
            EXPECT_TRUE(room.contains({glyph.xoff, top}));
            EXPECT_TRUE(room.contains({glyph.xoff + glyph.width - 1, top + glyph.height - 1}));
            // Holds in both directions: the space has no ink, and every other character has some.
            EXPECT_EQ(std::count(glyph.pixels, glyph.pixels + glyph.width * glyph.height, 1) == 0,
                      character == ' ');
        }
    }
}

TEST_F(text, a_glyph_puts_its_ink_and_nothing_else_on_every_kind_of_screen)
{
    const bitmap_glyph glyph = glyph_of(bitmap_font_3, 'g');
    for (const int mode : std::initializer_list<int>{MODE_640X480X4, MODE_360X480X8,
                                                     MODE_640X480X24, MODE_640X480X32}) {
        show_backdrop(mode);
        auto expected = screen_pixels();
        for (int i = 0; i < glyph.width * glyph.height; ++i) {
            // The 5 is the advance of the space before the g. With 360 columns two pixels of the
            // glyph share one, and ink in either is enough to set it.
            const int x = (5 + glyph.xoff + i % glyph.width) / (mode == MODE_360X480X8 ? 2 : 1);
            const int y = 13 - glyph.yoff - glyph.height + i / glyph.width;
            if (glyph.pixels[i])
                expected[(20 + y) * vga_width() + 31 + x] = 1;
        }
        ui_setpen(1);
        // The advance comes back in full pixels in every mode, also where the columns are halved.
        EXPECT_EQ(draw_text(31, 20, TEXT_NORMAL, " g"), 5 + glyph.advance);
        EXPECT_TRUE(screen_pixels() == expected) << "mode " << mode;
    }
}

TEST_F(text, sizes_and_settings_choose_the_font)
{
    // Spacing and thick text each add 2 to this pair of characters, and the two add up: 14, 16, 16
    // and 18.
    EXPECT_EQ(text_width(TEXT_NORMAL, "b!"), 14);
    EXPECT_EQ(text_width(TEXT_SPACED, "b!"), 16);
    cfg.thick_text = true;
    EXPECT_EQ(text_width(TEXT_NORMAL, "b!"), 16);
    EXPECT_EQ(text_width(TEXT_SPACED, "b!"), 18);

    testing::internal::CaptureStderr();
    // An unsupported size is measured as size 2, whose m is 8 wide, and is reported on stderr.
    EXPECT_EQ(text_width(1, "m"), 8);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "unsupported text size - treating siz as 2\n");

    cfg.line_text = true;
    // TEXT_FIXED keeps its bitmap font, with an m of 9, while the m of TEXT_BOLD goes from 14 to
    // 10.
    EXPECT_EQ(text_width(TEXT_FIXED, "m"), 9);
    EXPECT_EQ(text_width(TEXT_BOLD, "m"), 10);
    // Measuring must not draw, so the screen is still blank after all of the above.
    EXPECT_THAT(pixels_of_colour(0), testing::SizeIs(640 * 480));
}

TEST_F(text, tabs_stop_at_the_screens_columns_and_strange_bytes_are_underscores)
{
    // Both tabs end at pixel 128: 70 + 58 = 128, and a pen that is already on a stop at 64 goes on
    // to the next, 64 + 64, with 9 more for the digit.
    EXPECT_EQ(draw_text(70, 0, TEXT_SPACED, "\t"), 58);
    EXPECT_EQ(draw_text(64, 0, TEXT_NORMAL, "\t1"), 73);
    // The length is given because the last of the four bytes is a zero, which would otherwise end
    // the string.
    EXPECT_EQ(ink_of({0, 0}, TEXT_NORMAL, {"\xc8\n\x7f\0", 4}),
              ink_of({0, 0}, TEXT_NORMAL, "____"));
    cfg.line_text = true;
    EXPECT_EQ(draw_text(70, 0, TEXT_NORMAL, "\t"), 61);
    vga_setmode(MODE_360X480X8);
    // Column 35 of 360 stands for pixel 70, so the tab is as wide as the one from 70 above.
    EXPECT_EQ(draw_text(35, 0, TEXT_NORMAL, "\t"), 61);
}

TEST_F(text, a_string_is_cut_once_the_pen_has_passed_the_limit_less_a_reserve)
{
    // Four digits bring the pen to 36, or 40 when spaced. With a reserve of 22 and a limit of 58
    // it has not passed 58 - 22 = 36, and the fifth digit is drawn; a limit of 57 puts two dots
    // there instead.
    const struct {
        bool line_text;
        int size, limit;
        std::string_view shown;
    } cases[] = {
        {false, TEXT_NORMAL, 36 + 22, "12345"}, {false, TEXT_NORMAL, 36 + 21, "1234.."},
        {false, TEXT_SPACED, 40 + 25, "12345"}, {false, TEXT_SPACED, 40 + 24, "1234.."},
        {true, TEXT_NORMAL, 36 + 21, "12345"},  {true, TEXT_NORMAL, 36 + 20, "1234.."},
        {false, TEXT_NORMAL, INT_MIN, ".."},
    };
    for (const int mode : {MODE_640X480X8, MODE_360X480X8}) {
        vga_setmode(mode);
        for (const auto& [line_text, size, limit, shown] : cases) {
            cfg.line_text = line_text;
            // The limit lasts until it is set again, so it is lifted before the expected text,
            // already cut by hand, is drawn and measured.
            set_text_max_width(NO_WIDTH_LIMIT);
            const auto ink = ink_of({101, 0}, size, shown);
            const int width = text_width(size, shown);
            set_text_max_width(limit);
            EXPECT_EQ(ink_of({101, 0}, size, "12345"), ink) << limit;
            EXPECT_EQ(text_width(size, "12345"), width) << limit;
            // An empty string gets no dots, even where the limit is INT_MIN.
            EXPECT_EQ(text_width(size, ""), 0);
        }
    }
}

TEST_F(text, any_bytes_are_safe_anywhere)
{
    std::string bytes(4000, '\0');
    // The counter is a byte and wraps, so the 4000 characters run through all 256 values fifteen
    // times and more.
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    for (const bool line_text : {false, true}) {
        cfg.line_text = line_text;
        for (const point at : {point{-900, -9}, {630, 475}})
            EXPECT_THAT(ink_of(at, TEXT_TITLE, "Hello" + bytes), testing::Not(IsEmpty()));
        // A pen position that overflowed could wrap round and come back onto the screen, where it
        // would leave ink.
        for (const point at : {point{INT_MAX, 0}, {INT_MIN, 0}, {0, INT_MAX}, {0, INT_MIN}})
            EXPECT_THAT(ink_of(at, TEXT_TITLE, bytes), IsEmpty());
    }
}

TEST_F(stroke_text, characters_are_lines_and_arcs_on_the_grid)
{
    // clang-format off
    EXPECT_EQ(ink_of({10, 20}, 2, "Fi:"), sketch({10, 20}, {
        "#####         ",
        "#             ",
        "#     #       ",
        "#             ",
        "###   #       ",
        "#     #       ",
        "#     #       ",
        "#     #       ",
        "#     #  #####",
    }));
    // The drawing starts six rows below the point given, as a small letter leaves the top of its
    // line empty.
    EXPECT_EQ(ink_of({10, 20}, 3, "o"), sketch({10, 26}, {
        "  ###  ",
        " #   # ",
        " #   # ",
        "#     #",
        " #   # ",
        " #   # ",
        "  ###  ",
    }));
    // clang-format on
    EXPECT_THAT(ink_of({0, 0}, 5, "o"), Contains(point{5 - 3, 15 - 3}));
    EXPECT_EQ(ink_of({0, 0}, 5, "0"), ink_of({0, 0}, 5, "O"));
}

TEST_F(stroke_text, three_characters_are_drawn_closer_than_they_measure)
{
    // Hi and the full stop are drawn 2 narrower than they measure and M 3 narrower. The last
    // string has none of the three characters, so both its numbers are 36.
    const struct {
        std::string_view string;
        int drawn, measured;
    } cases[] = {{"Hi", 13, 15}, {".", 4, 6}, {"M", 12, 15}, {"l w\xff", 36, 36}};
    for (const auto& [string, drawn, measured] : cases) {
        EXPECT_EQ(draw_text(0, 0, 3, string), drawn) << string;
        EXPECT_EQ(text_width(3, string), measured) << string;
    }
}

TEST_F(stroke_text, wide_pixels_halve_the_columns_but_not_the_width)
{
    vga_setmode(MODE_360X480X8);
    // A colon is a single stroke here. The second starts 6 columns after the first, which are 12
    // pixels, and twice 12 is the width of 24 measured below.
    EXPECT_EQ(ink_of({31, 0}, 4, "::"), sketch({31, 16}, {"##### #####"}));
    EXPECT_EQ(text_width(4, "::"), 24);
}

} // namespace
} // namespace tib
