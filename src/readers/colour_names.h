// The table of colour names that XPM files use.
#pragma once

#include "readers/palette.h"

#include <optional>

namespace tib {

// Replaces the table by the file's lines of "red green blue name", or, when there is no such file,
// by black and white alone.
void rgb_load_table(const char* path);

// The first colour of that name, in either case. Unless a table has been loaded already, this
// loads the one that the build names.
std::optional<rgb8> rgb_lookup_name(const char* name);

} // namespace tib
