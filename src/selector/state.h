// The state of the selector's loop.
#pragma once

#include "selector/layout.h"
#include "ui/saved_area.h"

namespace tib {

// What a command has spoilt, beyond moving the cursor.
enum class damage { none, cursor_cell, page, screen };

struct selector_state {
    list_position position; // a command may leave it out of range; the loop brings it back
    damage to_redraw = damage::none;
    bool quit = false;

    bool click_armed = false; // the left button went down on a cell, and its release will open it
    bool fs_drag_scrollbar = false;

    saved_area fs_menu_saved; // holds something while the menu is open
    bool fs_menu_left_held = false;
};

} // namespace tib
