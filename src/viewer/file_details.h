// The box of facts about a file.
#pragma once

#include "base/geometry.h"

#include <string>

#include <sys/types.h>

namespace tib {

// Such as "rwxr-xr-x", with the set-id and sticky bits shown as ls shows them.
std::string mode_string(mode_t mode);

// The seven lines that MSGBOX_DETAILS takes; empty when the file is not there. Without a picture
// size, the one noted in the file's thumbnail is given.
std::string file_details_text(const std::string& name, extent picture_size);

// Shows those lines. True when the box has spoilt the screen, so that the caller must redraw.
bool show_file_details(const std::string& name, extent picture_size = {});

} // namespace tib
