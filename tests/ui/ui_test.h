// A screen to open dialogs on, and ways to read it that owe nothing to the shapes of the glyphs.
#pragma once

#include "base/colour.h"
#include "screen/surface.h"
#include "support/screen_test.h"

#include <string_view>
#include <vector>

namespace tib {

// The palette entries of the fixture's interface colours. Its backdrop uses none of them.
enum : int { LIGHT = 1, MEDIUM, DARK, BLACK, DARKEST };

// Stands in for the selector: 640x480 in 256 colours, with a backdrop.
struct ui_test : screen_test {
    void SetUp() override;
};

// Sets the mode, and gives it a palette and pixels in which any damage shows.
void show_backdrop(int mode);

palette6 current_palette();

// Row by row.
std::vector<point> pixels_of_colour(std::uint32_t colour);

// The smallest box around the pixels that differ from an earlier screen_pixels().
box changed_since(const std::vector<std::uint32_t>& before);

// Whether the text is there already, so that drawing it changes nothing.
bool shows_text(point at, int size, std::string_view text, int colour);

} // namespace tib
