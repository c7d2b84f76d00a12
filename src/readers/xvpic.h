// Reading "P7 332" thumbnail files.
#pragma once

#include "readers/reduce.h"

namespace tib {

constexpr extent MAX_THUMBNAIL = {80, 60};

// The first line of every thumbnail file.
constexpr char XVPIC_SIGNATURE[] = "P7 332\n";

// Reads a thumbnail's 3:3:2 indexes without disturbing the loaded picture.
load_result read_xvpic_file(const char* name, small_picture& thumbnail);

} // namespace tib
