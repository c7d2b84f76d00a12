// The selector's screen as a whole: its mode, palette, panels and title.
#pragma once

#include "selector/layout.h"

#include <string_view>

namespace tib {

// The pictures were named on the command line, so the screen is wanted only as a ground for boxes.
extern bool cmdline_files_mode;

// While this is set, the title says that the index is being updated.
extern bool thumb_update_running;

// Sets fs_mode and the interface colours, and draws the empty panels.
void fs_init_screen();

// Rebuilds the whole screen, with the list and the cursor at that position.
void fs_redraw_all(list_position position);

// A message, and a question that is true for yes.
void fs_tell(std::string_view message);
bool fs_ask(std::string_view question);

// Leaves graphics, for the end of the run.
void restore_text_mode();

// Clears the terminal if clear-screen-on-exit is set.
void maybe_clear_terminal();

} // namespace tib
