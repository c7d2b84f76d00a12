// The state of one showing of one picture, and how it ended.
#pragma once

#include "ui/saved_area.h"
#include "viewer/orientation.h"
#include "viewer/scrolling.h"

#include <optional>

namespace tib {

enum viewer_exit_code : int {
    VIEWER_TIMED_OUT = 0,   // the slideshow's delay or the reload delay is over
    VIEWER_TO_SELECTOR = 1, // also ends a slideshow
    VIEWER_STEP = 2,        // on to the next or previous file, without the selector in between
    VIEWER_TAG_AND_STEP = 3,
};

// How the viewer was last left, and which way the selector's cursor is to move: -1, 0 or 1.
extern viewer_exit_code viewer_result;
extern int viewer_direction;

// Set by whoever runs a slideshow, and cleared by the viewer when the user has had enough.
extern bool slideshow_running;

struct view_state {
    const char* filename;
    view_position position;
    orientation orient = ORIENT_NORMAL;
    std::optional<viewer_exit_code> exit_code; // set by a command that ends the view
    bool redraw = false;                       // wanted although the position may not have moved
    bool after_tab = false;
    bool timed = false; // the timer is counting this picture's delay
    bool paused = false;

    bool dragging = false;
    point drag_reference; // where the pointer was before the drag, and where it goes back to
    point drag_anchor;    // where its next move will be measured from

    saved_area viewer_menu_saved; // holds something while the menu is open
    bool viewer_menu_left_held = false;
};

} // namespace tib
