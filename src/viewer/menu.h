// The viewer's pop-up menu.
#pragma once

#include "screen/keys.h"
#include "viewer/view.h"

namespace tib {

// Whether the screen is high enough for it.
bool viewer_menu_fits();

// The menu stays closed if there is no memory to save what it would cover.
void viewer_menu_open(view_state& view);

// Hands the open menu the result of a wait, and closes it if that is what the user wants. Returns
// the key of the row chosen, or KEY_NONE.
key_code viewer_menu_poll(view_state& view, key_code typed);

} // namespace tib
