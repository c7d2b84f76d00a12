// Editing one line of text, key by key.
#pragma once

#include "screen/keys.h"

#include <cstddef>
#include <string>

namespace tib {

constexpr std::size_t MAX_LINE_LENGTH = 255;

struct edited_line {
    std::string text;
    std::size_t cursor = 0; // it stands before the character with this index
    bool inserting = true;  // or else overwriting
};

// Moves the cursor, deletes or types. Keys that do none of these are ignored.
void edit_line(edited_line& line, key_code key);

} // namespace tib
