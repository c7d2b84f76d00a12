// Where thumbnails are kept: beside their pictures or, failing that, under the home directory.
#pragma once

#include <string>

namespace tib {

constexpr char THUMBNAIL_DIR[] = ".xvpics";

// The thumbnail that lies beside the picture: "a/b.gif" has "a/.xvpics/b.gif".
std::string local_thumbnail_path(const std::string& picture_path);

// The directory that holds all the home thumbnail directories.
std::string home_thumbnail_root();

// The home thumbnail directory for the pictures of a directory, given by its whole path. Empty
// when that path is, since directories without a known path must not share one.
std::string home_thumbnail_dir(std::string directory);

// Whether a whole path leads into a thumbnail directory, whose files are their own thumbnails.
bool is_thumbnail_path(const std::string& directory);

} // namespace tib
