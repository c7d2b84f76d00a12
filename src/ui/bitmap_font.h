// The five bitmap fonts. tools/make_fonts.cpp writes their tables when the program is built.
#pragma once

#include "ui/text_pen.h"

#include <array>
#include <cstdint>

namespace tib {

constexpr char FIRST_GLYPH = ' ';
constexpr char LAST_GLYPH = '~';

struct bitmap_font {
    const std::int8_t* glyph_data; // each glyph's five numbers, followed by its pixels
    std::array<std::int32_t, LAST_GLYPH - FIRST_GLYPH + 1> glyph_offset;
    std::int32_t reserved;
    std::int32_t line_gap;
    std::int32_t line_height;
    std::int32_t descent; // negative

    // Rows from the top of the line to the one just below the letters that sit on it.
    constexpr int baseline() const { return line_height + descent - line_gap; }
};

struct bitmap_glyph {
    std::int8_t xoff; // from the pen to the left edge
    std::int8_t yoff; // from the baseline up to the bottom edge
    std::int8_t width;
    std::int8_t height;
    std::int8_t advance;
    const std::int8_t* pixels; // row by row from the top; 1 is ink
};

extern const bitmap_font bitmap_font_0;
extern const bitmap_font bitmap_font_2;
extern const bitmap_font bitmap_font_3;
extern const bitmap_font bitmap_font_3_bold;
extern const bitmap_font bitmap_font_5;

// A character that the fonts lack gets the glyph of '_'.
bitmap_glyph glyph_of(const bitmap_font& font, char character);

// Draws the character's ink in the colour of vga_pen.
void draw_bitmap_glyph(const bitmap_font& font, char character, text_pen pen);

} // namespace tib
