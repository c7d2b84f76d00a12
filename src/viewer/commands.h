// What each key does in the viewer.
#pragma once

#include "screen/keys.h"
#include "viewer/view.h"

namespace tib {

// The key that a typed key stands for, which differs only in the alternative layout.
key_code viewer_key_for(key_code typed);

// Runs the key's command, if it has one. The position may be left outside its limits.
void run_viewer_command(view_state& view, key_code key);

// Plays the picture's frames and then ends the view, as the user's last key asks.
void animate_and_leave(view_state& view);

} // namespace tib
