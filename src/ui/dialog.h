// What the modal boxes and pages have in common.
#pragma once

#include "base/geometry.h"
#include "screen/keys.h"
#include "ui/colours.h"
#include "ui/saved_area.h"

namespace tib {

// The box in the middle of the screen whose opposite edges are that far apart.
box centred_box(extent span);

// Saves the box's rows right across the screen. Text with a Tab in it can come out wider than it
// was measured, and so run over the edge of the box.
saved_area save_behind(box edge);

// An empty raised box.
void draw_panel(box edge, const ui_colours& colours);

struct dialog_event {
    key_code key; // KEY_NONE when the mouse or the timer ended the wait
    bool left_released;
    bool right_released;
};

// Waits with the pointer shown. It takes the release of either button, so that a click which a
// dialog ignores is not left for the screen behind it to find.
dialog_event wait_in_dialog(int console);

} // namespace tib
