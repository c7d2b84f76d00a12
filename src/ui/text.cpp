// Drawing and measuring text: the choice of font, tab stops and the width limit.
#include "ui/text.h"

#include "config/settings.h"
#include "screen/surface.h"
#include "ui/bitmap_font.h"
#include "ui/stroke_font.h"

#include <algorithm>
#include <cstdio>

namespace tib {
namespace {

constexpr int TAB_WIDTH = 64;
constexpr std::string_view CUT_MARK = "..";
constexpr int STROKE_RESERVE_UNITS = 7;

// Text that starts further out is as invisible here, where no sum of advances can overflow.
constexpr int FAR_OFF_SCREEN = 1 << 28;

int text_max_width = NO_WIDTH_LIMIT;
bool text_measure_only = false;
bool text_half_width = false;

// Tab stops are counted from the screen's edge, not from the start of the text.
int distance_to_tab_stop(int column)
{
    return TAB_WIDTH - column % TAB_WIDTH;
}

// Calls put(character, pen), which returns the advance, for each character and returns the width.
// Once less than `reserve` is left of the width limit, the cut mark stands for the rest.
template <typename Put>
int lay_out(point start, std::string_view text, int reserve, Put put)
{
    text_pen pen = {start, text_half_width};
    for (const char character : text) {
        if (pen.travel + reserve > text_max_width) {
            text_pen mark_pen = {pen.pixel(0, 0), text_half_width};
            for (const char dot : CUT_MARK)
                mark_pen.travel += put(dot, mark_pen);
            return pen.travel + mark_pen.travel;
        }
        pen.travel += put(character, pen);
    }
    return pen.travel;
}

const bitmap_font& font_for_size(int size)
{
    switch (size) {
    case TEXT_BOLD:
        return bitmap_font_3_bold;
    case TEXT_FIXED:
        return bitmap_font_0;
    case TEXT_SMALL:
        return bitmap_font_2;
    case TEXT_NORMAL:
    case TEXT_SPACED:
        return cfg.thick_text ? bitmap_font_3_bold : bitmap_font_3;
    case TEXT_TITLE:
        return bitmap_font_5;
    default:
        std::fputs("unsupported text size - treating siz as 2\n", stderr);
        return bitmap_font_2;
    }
}

int draw_bitmap_text(point start, int size, std::string_view text)
{
    const bitmap_font& font = font_for_size(size);
    const int extra = size == TEXT_SPACED ? 1 : 0;
    const auto advance = [&](char character) { return glyph_of(font, character).advance + extra; };
    const int reserve = advance('m') + 2 * advance('.');

    return lay_out(start, text, reserve, [&](char character, text_pen pen) {
        if (character == '\t')
            return distance_to_tab_stop(start.x + pen.travel);
        if (!text_measure_only)
            draw_bitmap_glyph(font, character, pen);
        return advance(character);
    });
}

int draw_stroke_text(point start, int size, std::string_view text)
{
    const int unit = size == TEXT_BOLD ? TEXT_SMALL : size;
    const int margin = text_half_width ? 2 * start.x : start.x;

    return lay_out(start, text, STROKE_RESERVE_UNITS * unit, [&](char character, text_pen pen) {
        if (character == '\t')
            return distance_to_tab_stop(margin + pen.travel) + unit;
        if (text_measure_only)
            return stroke_advance(unit, character);
        draw_stroke_glyph(unit, character, pen);
        return stroke_advance(unit, character) - stroke_tightening(unit, character);
    });
}

} // namespace

int draw_text(int x, int y, int size, std::string_view text)
{
    text_half_width = vga_getmode() == MODE_360X480X8;
    const point start = {std::clamp(x, -FAR_OFF_SCREEN, FAR_OFF_SCREEN),
                         std::clamp(y, -FAR_OFF_SCREEN, FAR_OFF_SCREEN)};
    if (cfg.line_text && size != TEXT_FIXED)
        return draw_stroke_text(start, size, text);
    return draw_bitmap_text(start, size, text);
}

int text_width(int size, std::string_view text)
{
    text_measure_only = true;
    const int width = draw_text(0, 0, size, text);
    text_measure_only = false;
    return width;
}

void set_text_max_width(int width)
{
    text_max_width = width;
}

} // namespace tib
