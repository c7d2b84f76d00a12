// Finding, writing and removing the thumbnail files of the current directory.
//
// A thumbnail directory may have come out of an archive, full of links to the user's own files.
// So nothing is ever written through a link, and nothing is replaced, renamed or removed unless
// it is a plain file that is empty or is a thumbnail.
#pragma once

#include "base/unfinished_file.h"
#include "readers/reduce.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace tib {

// The directories that exist to look for thumbnails in; empty for one that does not.
struct thumbnail_places {
    std::string local;
    std::string home;
};

thumbnail_places find_thumbnail_places();

// The entry's thumbnail, from the first place that has a sound one.
std::optional<small_picture> find_thumbnail(const thumbnail_places& places,
                                            const std::string& name);

// Whether a picture has no thumbnail, or has one in either place that is older than itself.
bool thumbnail_is_stale(const thumbnail_places& places, const std::string& name,
                        std::time_t picture_time);

// A thumbnail about to be written. Its bytes go to a file of another name, which takes the
// thumbnail's name only once it is whole, and is removed if it never does.
class thumbnail_writer {
public:
    explicit thumbnail_writer(std::string path);

    // Whether the place could be written to.
    explicit operator bool() const { return draft_ && *draft_; }

    bool commit(std::string_view bytes);

    // Removes the thumbnail that this one would have replaced.
    void remove_old() const;

private:
    std::string path_;
    std::optional<unfinished_file> draft_;
};

// These make the directory if need be, and return the path for a thumbnail in it.
std::string prepare_local_place(const std::string& name);

struct home_place {
    std::string path;
    const char* error = nullptr; // what to tell the user, when there is no path
};
home_place prepare_home_place(const std::string& name);

// If there is none to rename, one that some earlier file left under the new name is removed.
void rename_local_thumbnail(const std::string& name, const std::string& new_name);

// Also removes the thumbnail directory, if that leaves it empty.
void remove_local_thumbnail(const std::string& name);

} // namespace tib
