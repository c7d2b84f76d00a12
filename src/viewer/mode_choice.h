// Deciding which video mode a picture is to be shown in. Nothing here touches the screen.
#pragma once

#include "base/geometry.h"
#include "screen/keys.h"

namespace tib {

// The mode that the viewer is in, or is about to set. It carries over from picture to picture.
extern int current_mode;

int mode_width(int mode);
int mode_height(int mode);

// The size that the viewer draws to: twice the real width in the modes with wide pixels.
extent mode_canvas(int mode);

// Whether 24-bit pictures can be shown at all.
bool have_high_colour_mode();

// Whether the mode is available and right for the loaded picture: a palette mode for an indexed
// picture, a direct-colour mode for any other.
bool mode_usable_for_depth(int mode);

// Moves current_mode to the mode of nearest size that suits the loaded picture.
void pick_mode_like_current();

// With auto-mode-fit on, moves it to the smallest mode that holds the picture, else the largest.
void choose_fitting_mode();

// Moves it to the next larger or smaller mode. False when there is none.
bool step_mode_resolution(bool higher);

// The mode that a key of the viewer chooses for the loaded picture, or MODE_NONE.
int mode_for_key(key_code key, bool after_tab);

} // namespace tib
