// The least that a program can do to decode a JPEG file.
#pragma once

#include <string>

namespace tib {

enum class jpeg_job { full_size, eighth_size_in_256_colours };

void bare_jpeg(const std::string& path, jpeg_job job);

} // namespace tib
