// Making the contents of thumbnail files, from a picture or from a directory of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tib {

// What a maker is doing, for the user to see.
struct thumb_stage {
    enum { reading, resampling, dithering, montage } kind;
    int number = 0; // the percentage read, or which of a montage's pictures is next, from 1
};
using thumb_report_fn = void (*)(thumb_stage);

// The thumbnail file for a picture; nothing if the picture will not load.
std::optional<std::string> thumb_make_file(const std::string& picture_path, thumb_report_fn report);

// The paths of the pictures that stand for a directory: its first four by name, or fewer.
std::vector<std::string> dir_thumb_names(const std::string& directory);

// The thumbnail file that shows those pictures in its quarters. A picture that will not load
// leaves its quarter black, unless it is the first: then there is no thumbnail.
std::optional<std::string> thumb_make_dir(const std::vector<std::string>& pictures,
                                          thumb_report_fn report);

} // namespace tib
