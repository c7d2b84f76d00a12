// Finding, writing and removing the thumbnail files of the current directory.
#include "selector/thumb_files.h"

#include "base/strings.h"
#include "base/thumbnail_paths.h"
#include "readers/xvpic.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

#include <unistd.h>

namespace tib {
namespace {

// Looks up, dates, writes, renames and removes thumbnails, either in a subdirectory of the current
// directory or in a matching one under the home directory. Local paths are relative, so they
// follow the working directory. Before a name is replaced or removed, is_expendable checks that it
// is free or holds an empty file or one with the thumbnail signature, so a user's own file is left
// alone. New thumbnails are written to a draft, which commit then moves into place.
bool begins_like_a_thumbnail(const std::string& path)
{
    const unique_file file = open_regular_stream(path.c_str());
    char start[sizeof XVPIC_SIGNATURE];
    return file && std::fgets(start, sizeof start, file.get()) &&
           std::strcmp(start, XVPIC_SIGNATURE) == 0;
}

// Whether nothing of value would be lost with this name.
bool is_expendable(const std::string& path)
{
    const auto status = link_status(path);
    // Only a missing file makes the name free; after any other error it is taken to hold something
    // of value.
    if (!status)
        return errno == ENOENT;
    return S_ISREG(status->st_mode) && (status->st_size == 0 || begins_like_a_thumbnail(path));
}

void remove_if_expendable(const std::string& path)
{
    if (is_expendable(path))
        unlink(path.c_str());
}

// Lack of permission is not an error here: the directory may exist already.
bool make_directory(const std::string& path)
{
    return mkdir(path.c_str(), ACCESSPERMS) == 0 || errno == EEXIST || errno == EACCES;
}

// The empty result means that there is no such place, and the lookups below test for it.
std::string if_directory(const std::string& path)
{
    return is_directory(path) ? path : "";
}

} // namespace

thumbnail_places find_thumbnail_places()
{
    const std::string here = current_directory();
    // Inside a thumbnail directory the files listed are thumbnails themselves, so they are looked
    // up right here.
    return {is_thumbnail_path(here) ? "." : if_directory(THUMBNAIL_DIR),
            if_directory(home_thumbnail_dir(here))};
}

std::optional<small_picture> find_thumbnail(const thumbnail_places& places, const std::string& name)
{
    // The local place comes first; if its file is missing or unreadable, the home one is tried
    // with a fresh picture.
    for (const std::string& place : {places.local, places.home}) {
        small_picture thumbnail;
        if (!place.empty() && read_xvpic_file((place + "/" + name).c_str(), thumbnail) == PICERR_OK)
            return thumbnail;
    }
    return std::nullopt;
}

bool thumbnail_is_stale(const thumbnail_places& places, const std::string& name,
                        std::time_t picture_time)
{
    const auto local = file_status(local_thumbnail_path(name));
    const auto home = places.home.empty() ? std::nullopt : file_status(places.home + "/" + name);
    // One outdated copy is enough: with a picture of time 100, a local thumbnail of 200 and a home
    // one of 90 count as stale. Equal times do not.
    return (!local && !home) || (local && local->st_mtime < picture_time) ||
           (home && home->st_mtime < picture_time);
}

thumbnail_writer::thumbnail_writer(std::string path) : path_(std::move(path))
{
    static std::mt19937 random(std::random_device{}());
    const std::string draft_name = string_printf("/.draft-%08x", static_cast<unsigned>(random()));
    // The draft goes beside its target, so the path must contain a slash. For an unexpendable
    // target no draft is made, and commit must not be called, as it uses draft_ untested.
    if (is_expendable(path_))
        draft_.emplace(path_.substr(0, path_.rfind('/')) + draft_name, DEFFILEMODE);
}

bool thumbnail_writer::commit(std::string_view bytes)
{
    // Asked again after writing, since the target may have changed since the constructor looked.
    return write_all(draft_->fd(), bytes.data(), bytes.size()) && is_expendable(path_) &&
           draft_->finish_as(path_);
}

void thumbnail_writer::remove_old() const
{
    remove_if_expendable(path_);
}

std::string prepare_local_place(const std::string& name)
{
    make_directory(THUMBNAIL_DIR); // if this fails, so will the writer
    return local_thumbnail_path(name);
}

home_place prepare_home_place(const std::string& name)
{
    // The root comes first because mkdir creates one level at a time.
    if (!make_directory(home_thumbnail_root()))
        return {.error = "Unable to create either .xvpics directory"};
    const std::string thumb_home_dir = home_thumbnail_dir(current_directory());
    if (!make_directory(thumb_home_dir))
        return {.error = "Unable to create ~/.xvpics/... directory"};
    return {thumb_home_dir + "/" + name};
}

void rename_local_thumbnail(const std::string& name, const std::string& new_name)
{
    const std::string from = local_thumbnail_path(name);
    const std::string to = local_thumbnail_path(new_name);
    // If the thumbnail cannot move along, an old one under the new name is removed, or it would
    // pass for the renamed picture's.
    if (!is_expendable(from) || !is_expendable(to) || std::rename(from.c_str(), to.c_str()) != 0)
        remove_if_expendable(to);
}

void remove_local_thumbnail(const std::string& name)
{
    remove_if_expendable(local_thumbnail_path(name));
    // Succeeds only on an empty directory, so it goes with its last file.
    rmdir(THUMBNAIL_DIR);
}

} // namespace tib
