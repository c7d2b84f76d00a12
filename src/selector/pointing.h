// What the mouse does on the selector's list, title and scrollbar.
#pragma once

#include "screen/keys.h"
#include "selector/state.h"

namespace tib {

// Acts on what the mouse has just done, which may move the cursor or open the menu. Returns the
// key that it amounts to, or KEY_NONE.
key_code follow_mouse(selector_state& state);

} // namespace tib
