// The selector's list: the subdirectories and pictures of the current directory, in order.
#include "selector/entries.h"

#include "base/files.h"
#include "base/thumbnail_paths.h"
#include "config/settings.h"
#include "readers/file_type.h"

#include <algorithm>
#include <compare>
#include <string_view>

#include <strings.h>
#include <unistd.h>

namespace tib {
namespace {

constexpr std::string_view picture_extensions[] = {
    ".gif", ".jpg", ".jpeg", ".png", ".mrf", ".prf", ".xbm", ".icon", ".xpm",
    ".pbm", ".pgm", ".ppm",  ".bmp", ".tga", ".pcx", ".tif", ".tiff",
};
constexpr std::size_t SHORTEST_PICTURE_NAME = 5;

std::string_view extension_of(const dir_entry& entry)
{
    return std::string_view(entry.name).substr(entry.ext_offset);
}

std::strong_ordering compare_by_sort_order(const dir_entry& a, const dir_entry& b)
{
    switch (fs_sort_order) {
    case SORT_EXTENSION:
        return extension_of(a) <=> extension_of(b);
    case SORT_SIZE:
        return a.size <=> b.size;
    case SORT_TIME:
        return a.mtime <=> b.mtime;
    default:
        return std::strong_ordering::equal;
    }
}

std::strong_ordering fs_compare_entries(const dir_entry& a, const dir_entry& b)
{
    if (a.is_dir != b.is_dir)
        return b.is_dir <=> a.is_dir;
    if (const auto order = compare_by_sort_order(a, b); !a.is_dir && std::is_neq(order))
        return order;
    return a.name <=> b.name;
}

bool is_listed(std::string_view name, bool at_root)
{
    if (name == THUMBNAIL_DIR)
        return cfg.show_xvpics_dir;
    if (name == "..")
        return !at_root;
    return !name.starts_with('.') || name.starts_with("..");
}

// A name whose status cannot be read, such as a broken link, counts as an empty file.
dir_entry entry_for(const char* name)
{
    dir_entry entry;
    fs_set_entry_name(entry, name);
    if (const auto status = file_status(entry.name)) {
        entry.is_dir = S_ISDIR(status->st_mode);
        entry.size = status->st_size;
        entry.mtime = status->st_mtime;
    }
    return entry;
}

} // namespace

std::vector<dir_entry> fs_entries;
sort_order fs_sort_order = SORT_NAME;

int fs_count()
{
    return static_cast<int>(fs_entries.size());
}

std::vector<int> tagged_rows()
{
    std::vector<int> rows;
    for (int row = 0; row < fs_count(); ++row) {
        if (fs_entries[row].tagged)
            rows.push_back(row);
    }
    return rows;
}

void fs_sort_entries()
{
    std::ranges::sort(fs_entries, [](const dir_entry& a, const dir_entry& b) {
        return std::is_lt(fs_compare_entries(a, b));
    });
}

bool fs_read_dir()
{
    fs_entries.clear();
    const unique_dir directory(opendir("."));
    if (!directory)
        return false;
    const bool at_root = current_directory() == "/";
    while (const dirent* found = readdir(directory.get())) {
        if (!is_listed(found->d_name, at_root))
            continue;
        dir_entry entry = entry_for(found->d_name);
        if (entry.is_dir || is_picture_name(entry.name))
            fs_entries.push_back(std::move(entry));
    }
    fs_sort_entries();
    return true;
}

bool is_picture_name(const std::string& path)
{
    if (cfg.fs_magic)
        return file_type_from_magic(path.c_str()) != PICTYPE_UNKNOWN;
    const std::size_t dot = path.rfind('.');
    return path.size() >= SHORTEST_PICTURE_NAME && dot != std::string::npos &&
           std::ranges::any_of(picture_extensions, [&](std::string_view extension) {
               return strcasecmp(path.c_str() + dot, extension.data()) == 0;
           });
}

void fs_set_entry_name(dir_entry& entry, std::string name)
{
    entry.ext_offset = static_cast<int>(std::min(name.rfind('.'), name.size()));
    entry.name = std::move(name);
}

std::string fs_entry_label(const dir_entry& entry)
{
    return entry.is_dir ? "(" + entry.name + ")" : entry.name;
}

bool fs_check_readable(const dir_entry& entry)
{
    return access(entry.name.c_str(), R_OK) == 0;
}

int first_file_from(char initial, int fallback)
{
    for (int row = 0; row < fs_count(); ++row) {
        const dir_entry& entry = fs_entries[row];
        if (entry.is_dir)
            continue;
        if (static_cast<signed char>(entry.name[0]) >= initial)
            return row;
        fallback = row;
    }
    return fallback;
}

} // namespace tib
