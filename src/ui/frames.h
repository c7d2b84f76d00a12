// The bevelled look: frames, buttons and embossed lettering.
#pragma once

#include "base/geometry.h"
#include "ui/colours.h"

#include <string_view>

namespace tib {

enum class relief { sunken, raised };
enum class label_place { left, centre };

// Fills the box with a colour value.
void fill_box(box area, int colour);

// That many one-pixel rings, from the edge of the box inward.
void draw_3d_frame(box edge, int thickness, relief shape, int light, int dark);

// Draws over such a frame in ui_col_medium.
void erase_frame(box edge, int thickness);

// The edge of a raised button, and its label in colours.black. The face is left as it is.
void draw_button(box edge, const ui_colours& colours, std::string_view label = {},
                 label_place place = label_place::left);

// Text in colours.black between a light and a dark copy of itself. Returns its width.
int draw_text_3d(int x, int y, int size, std::string_view text, relief shape,
                 const ui_colours& colours);

// Draws over such text in ui_col_medium.
int erase_text_3d(int x, int y, int size, std::string_view text);

} // namespace tib
