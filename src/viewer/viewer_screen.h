// Setting the viewer's video mode, and the facts about it that drawing needs.
#pragma once

namespace tib {

// Each screen pixel stands for two side by side, and screen_width counts both.
extern bool virtual_mode;
extern int screen_width;
extern int screen_height;
extern int screen_bytes_per_pixel;
extern int screen_colours;

// Gives the loaded picture a clear screen in current_mode, or in a plain mode if that one is not
// available, with its colours in force.
void set_viewer_mode();

// Puts the loaded picture's colours in force, as the adjustments and settings now stand.
void update_colours();

} // namespace tib
