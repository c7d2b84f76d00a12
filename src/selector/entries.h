// The selector's list: the subdirectories and pictures of the current directory, in order.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace tib {

struct dir_entry {
    std::string name;
    bool is_dir = false;
    bool tagged = false;
    std::uint8_t thumb_width = 0; // of what was last drawn in the entry's cell
    std::uint8_t thumb_height = 0;
    int ext_offset = 0; // where the name's last '.' is, or else its end
    std::int64_t size = 0;
    std::time_t mtime = 0;
};

extern std::vector<dir_entry> fs_entries;

int fs_count();

// The numbers of the tagged entries, in order.
std::vector<int> tagged_rows();

// The order of the files. Directories always come before them, by name.
enum sort_order : int { SORT_NAME, SORT_EXTENSION, SORT_SIZE, SORT_TIME };
extern sort_order fs_sort_order;

void fs_sort_entries();

// Replaces the list with the current directory's, sorted and untagged. When the directory cannot
// be read the list is left empty and the result is false.
bool fs_read_dir();

// Whether a file counts as a picture: by its extension or, with fs-magic on, by its first bytes.
bool is_picture_name(const std::string& path);

void fs_set_entry_name(dir_entry& entry, std::string name);

// The name as it is shown: a directory's is in brackets.
std::string fs_entry_label(const dir_entry& entry);

// Whether the user may read the file. It is not opened, so the answer comes at once for a FIFO too.
bool fs_check_readable(const dir_entry& entry);

// The first file whose name begins with that character or a later one, or else the last file.
// Without any files the answer is `fallback`.
int first_file_from(char initial, int fallback);

} // namespace tib
