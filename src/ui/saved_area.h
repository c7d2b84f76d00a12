// Keeping the pixels that a dialog or a menu is about to cover.
#pragma once

#include "base/geometry.h"
#include "base/pixel_memory.h"

namespace tib {

struct saved_area {
    box place;
    unique_pixels pixels; // null when nothing is saved

    explicit operator bool() const { return pixels != nullptr; }
};

// Holds nothing when there is no memory for the pixels.
saved_area save_area(box place);

// Puts the pixels back and lets go of them. False when none were held.
bool restore_area(saved_area& saved);

} // namespace tib
