// The interface's colours, and the screen that dialogs may count on.
//
// A colour value is a palette index in the palette modes and 0xRRGGBB in the others.
#pragma once

#include "base/colour.h"

#include <initializer_list>

namespace tib {

// The mode of the file selector and of the help pages.
extern int fs_mode;

// Whether the selector's screen is showing, and with it the colours below.
extern bool fs_screen_up;

extern int ui_col_black;   // text
extern int ui_col_dark;    // shadows and inactive text
extern int ui_col_medium;  // the background
extern int ui_col_light;   // highlights
extern int ui_col_tagged;  // the names of tagged files
extern int ui_col_darkest; // the outer shadow of buttons and boxes

// The colour values that a box, button or menu is drawn in.
struct ui_colours {
    int light;
    int medium;
    int dark;
    int black;
    int darkest;
};

// The ui_col_ values as a set.
ui_colours selector_colours();

// The colour settings as 0xRRGGBB values, for the direct-colour modes.
ui_colours direct_ui_colours();

// The first of the entries nearest to the colour, leaving out entry 0 and those already taken.
int closest_palette_index(rgb6 colour, std::initializer_list<int> taken, const palette6& palette);

// Borrows the five entries of a 256-colour palette that are nearest to the colour settings and to
// black, and sets the first four to those settings exactly. The caller puts the palette back.
ui_colours pick_ui_colours(const palette6& palette);

void ui_setpen(int colour);

// A colour value in the form that vga_fillrect takes.
int ui_colour_to_pixel(int colour);

} // namespace tib
