// Loading a file of any format into the picture globals.
#pragma once

#include "base/geometry.h"
#include "readers/picture.h"

namespace tib {

struct load_request {
    const char* name;
    progress_fn progress = nullptr;
    int pixel_size = PIXEL_INDEXED; // the most that the caller can use
    bool thumbnail = false;         // a JPEG may be decoded at a fraction of its size
};

// Loads the file with the reader that its first bytes call for. On success the picture globals
// describe it, top row first, and the caller is to call free_picture. On failure picture_data is
// null. `full_size` gets the size that the file states, which a thumbnail's load may not have.
load_result load_picture(const load_request& request, extent* full_size = nullptr);

// Whether a reader is at work, as it is during its calls of the progress function.
bool picture_load_running();

// Releases all that the reader at work holds, for a progress function that will not return to it.
// Does nothing at any other time.
void abort_picture_load();

} // namespace tib
