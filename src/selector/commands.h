// What each key does in the selector.
#pragma once

#include "screen/keys.h"
#include "selector/state.h"

namespace tib {

// The key that a typed key stands for, which differs only in the alternative layout.
key_code selector_key_for(key_code typed);

// The mode that a key switches the selector to; MODE_NONE unless it names one that is available.
int selector_mode_for_key(key_code key);

// Runs the key's command, if it has one.
void run_selector_command(selector_state& state, key_code key);

} // namespace tib
