// Finding and drawing the glyphs of the bitmap fonts.
#include "ui/bitmap_font.h"

#include "screen/draw.h"

namespace tib {

bitmap_glyph glyph_of(const bitmap_font& font, char character)
{
    const char shown = character >= FIRST_GLYPH && character <= LAST_GLYPH ? character : '_';
    const std::int8_t* record = font.glyph_data + font.glyph_offset[shown - FIRST_GLYPH];
    return {record[0], record[1], record[2], record[3], record[4], &record[5]};
}

void draw_bitmap_glyph(const bitmap_font& font, char character, text_pen pen)
{
    const bitmap_glyph glyph = glyph_of(font, character);
    const int top = font.baseline() - glyph.yoff - glyph.height;
    for (int y = 0; y < glyph.height; ++y) {
        const std::int8_t* row = glyph.pixels + y * glyph.width;
        // A call to the screen costs far more than a pixel, so each run of ink is one line.
        for (int x = 0; x < glyph.width; ++x) {
            if (!row[x])
                continue;
            const point from = pen.pixel(glyph.xoff + x, top + y);
            while (x + 1 < glyph.width && row[x + 1])
                ++x;
            const point to = pen.pixel(glyph.xoff + x, top + y);
            vga_line(from.x, from.y, to.x, to.y);
        }
    }
}

} // namespace tib
