// The video modes that the user can choose, and the keys that choose them.
#pragma once

#include "screen/keys.h"

#include <span>

namespace tib {

struct mode_choice {
    int mode;
    int width;
    int height;
    int bits_per_pixel; // 24 for both forms of 24-bit colour
    int bytes_per_pixel;
    key_code selector_key;
    bool after_tab; // the viewer's key has to follow Tab
    key_code viewer_key;
};

// In order of depth. Where a search of the table ends in a tie, the later row wins.
extern const std::span<const mode_choice> viewer_mode_table;

// The first row that has this key for the selector, or for the viewer; null if none does.
const mode_choice* find_selector_key(key_code key);
const mode_choice* find_viewer_key(key_code key);

// Ends the program with a message unless the table agrees with vga_modes and its keys are sound.
void check_mode_table(std::span<const mode_choice> table = viewer_mode_table);

} // namespace tib
