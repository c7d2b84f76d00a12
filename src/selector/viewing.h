// Handing a file of the list to the viewer, and saying why if it will not load.
#pragma once

#include "readers/picture.h"
#include "selector/entries.h"

#include <string>

namespace tib {

// Whether the entry can be read. If not, the user has been told.
bool confirm_readable(const dir_entry& entry);

// Loads and views the file. False when the load failed or was abandoned.
bool fs_view_file(const dir_entry& entry, bool show_progress);

// What the user is told of a load result.
std::string load_error_message(load_result error);

} // namespace tib
