// Drawing and measuring text, in the bitmap fonts or the stroke font.
#pragma once

#include <climits>
#include <string_view>

namespace tib {

// Text sizes. With line-text on, all but TEXT_FIXED are drawn in the stroke font.
enum : int {
    TEXT_BOLD = -1,
    TEXT_FIXED = 0,
    TEXT_SMALL = 2,
    TEXT_NORMAL = 3,
    TEXT_SPACED = 4,
    TEXT_TITLE = 5,
};

// Draws the text in the pen's colour with the top of its line at y, and returns its width. Only
// the ink is drawn. Any bytes are safe, at any position.
int draw_text(int x, int y, int size, std::string_view text);

int text_width(int size, std::string_view text);

constexpr int NO_WIDTH_LIMIT = INT_MAX;

// From now on, text that would be wider is cut short with "..", both drawn and measured.
void set_text_max_width(int width);

} // namespace tib
