// The selector's pop-up menu.
#pragma once

#include "screen/keys.h"
#include "selector/state.h"

namespace tib {

// The menu stays closed if there is no memory to save what it would cover.
void fs_menu_open(selector_state& state);

// Hands the open menu the result of a wait, and closes it if that is what the user wants. Returns
// the key of the row chosen, or KEY_NONE.
key_code fs_menu_event(selector_state& state, key_code typed);

} // namespace tib
