// Telling a picture's format from its first bytes.
#pragma once

#include "readers/picture.h"

namespace tib {

// PICTYPE_UNKNOWN also stands for anything that is not a readable regular file.
picture_format file_type_from_magic(const char* name);

} // namespace tib
