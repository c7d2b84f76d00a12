// Where thumbnails are kept: beside their pictures or, failing that, under the home directory.
#include "base/thumbnail_paths.h"

#include "base/files.h"

#include <algorithm>

namespace tib {

std::string local_thumbnail_path(const std::string& picture_path)
{
    const std::size_t name_start = picture_path.rfind('/') + 1; // 0 when there is no slash
    return picture_path.substr(0, name_start) + THUMBNAIL_DIR + "/" +
           picture_path.substr(name_start);
}

std::string home_thumbnail_root()
{
    return home_directory() + "/" + THUMBNAIL_DIR;
}

std::string home_thumbnail_dir(std::string directory)
{
    std::ranges::replace(directory, '/', '_');
    return directory.empty() ? "" : home_thumbnail_root() + "/" + directory;
}

bool is_thumbnail_path(const std::string& directory)
{
    return directory.find(std::string("/") + THUMBNAIL_DIR) != std::string::npos;
}

} // namespace tib
