// The file selector's loop.
#pragma once

namespace tib {

// Lists the current directory and follows the user's keys and mouse until they leave. The screen
// must have been set up with fs_init_screen. The list is left as it last stood, tags and all.
void file_selector();

} // namespace tib
