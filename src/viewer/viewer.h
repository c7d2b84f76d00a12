// The viewer's loop: one showing of the loaded picture, from set-up to leaving.
#pragma once

#include "viewer/view.h"

namespace tib {

// Shows the loaded picture until the user or the timer ends it, and sets viewer_direction. Unless
// this is the `first_load`, the same file was on the screen a moment ago and keeps its mode, scale
// and position. The picture's pixels and palette may be changed, but are still the caller's.
viewer_exit_code view_picture(const char* filename, bool first_load);

} // namespace tib
