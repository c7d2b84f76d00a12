// Going from directory to directory, and from picture to picture.
#pragma once

#include "selector/layout.h"

namespace tib {

// Reads the current directory into the list. If it is unreadable the user is told and taken to
// the home directory, and if that is unreadable too the program ends.
void read_dir_or_go_home();

// Enters the directory under the cursor, or views the file there and any that the user steps on
// to. Returns the position then reached; the screen is left for the caller to rebuild.
list_position fs_open_entry(list_position position);

} // namespace tib
