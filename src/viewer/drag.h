// Moving over the picture by dragging with the left button.
#pragma once

#include "viewer/view.h"

namespace tib {

// Starts, follows or ends a drag, according to what the mouse has just done.
void follow_drag(view_state& view);

// Ends any drag, and puts the pointer back where it began.
void end_drag(view_state& view);

} // namespace tib
