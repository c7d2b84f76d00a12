// What each key does in the selector.
#pragma once

#include "screen/keys.h"
#include "selector/state.h"

namespace tib {

// The key that a typed key stands for, which differs only in the alternative layout.
key_code selector_key_for(key_code typed);

// Runs the key's command, if it has one.
void run_selector_command(selector_state& state, key_code key);

} // namespace tib
