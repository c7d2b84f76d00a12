// Going from directory to directory, and from picture to picture.
#include "selector/navigation.h"

#include "base/fatal.h"
#include "base/files.h"
#include "config/settings.h"
#include "screen/mouse.h"
#include "selector/selector_screen.h"
#include "selector/viewing.h"
#include "viewer/view.h"

#include <deque>

#include <unistd.h>

namespace tib {
namespace {

// Opens the entry under the cursor: a directory becomes the process's working directory and is
// read into the list, while a file goes to the viewer, which may step on to its neighbours.
// Positions in directories left behind are kept in dir_history, up to this many. The order
// matters, as both history functions look up ".": save, change directory, read, then restore.
constexpr std::size_t DIR_HISTORY_SIZE = 256;

// Device and inode together identify a directory, so it is recognised by whatever path it is
// reached.
struct dir_pos {
    dev_t device;
    ino_t inode;
    list_position position;
};

// Where the cursor was in the directories lately left, newest first.
std::deque<dir_pos> dir_history;

void fs_save_dir_pos(list_position position)
{
    const auto here = file_status(".");
    if (cfg.fs_ignore_old_pos || !here)
        return;
    dir_history.push_front({here->st_dev, here->st_ino, position});
    if (dir_history.size() > DIR_HISTORY_SIZE)
        dir_history.pop_back();
}

// Needs the new list already read, since a saved cursor of 40 is dropped for the default position
// if only 30 entries remain. The newest match wins, so older duplicates do no harm.
list_position fs_restore_dir_pos()
{
    const auto here = file_status(".");
    for (const auto& [device, inode, position] : dir_history) {
        if (here && device == here->st_dev && inode == here->st_ino)
            return position.cursor < fs_count() ? position : list_position{};
    }
    return {};
}

list_position enter_directory(list_position position)
{
    fs_save_dir_pos(position);
    // If this fails, the same directory is simply read again.
    [[maybe_unused]] const int failed = chdir(fs_entries[position.cursor].name.c_str());
    read_dir_or_go_home();
    return fs_restore_dir_pos();
}

bool is_file_row(int row)
{
    return row >= 0 && row < fs_count() && !fs_entries[row].is_dir;
}

list_position view_files(list_position position)
{
    bool from_selector = true;
    while (fs_view_file(fs_entries[position.cursor], from_selector)) {
        // Tagged before the test for a next row, so that the last file is tagged too.
        if (viewer_result == VIEWER_TAG_AND_STEP)
            fs_entries[position.cursor].tagged = true;
        // Stepping stops at either end of the list and at a directory, leaving the cursor on the
        // file just viewed.
        if (viewer_direction == 0 || !is_file_row(position.cursor + viewer_direction))
            break;
        position.cursor += viewer_direction;
        position = fs_scroll_to_cursor(position, fs_count());

        from_selector = viewer_result == VIEWER_TO_SELECTOR;
        if (from_selector)
            fs_redraw_all(position);
        mouse_restore_position();
        if (!confirm_readable(fs_entries[position.cursor]))
            break;
    }
    return position;
}

} // namespace

void read_dir_or_go_home()
{
    vga_allowbackground(true);
    const bool readable = fs_read_dir();
    wait_console_active();
    if (readable)
        return;
    fs_tell("Directory unreadable - going to $HOME...");
    if (chdir(home_directory().c_str()) != 0 || !fs_read_dir()) {
        // Graphics are left first, so that the message appears on the text terminal.
        restore_text_mode();
        fatal("$HOME is unreadable. This is a Bad Thing. TTFN...");
    }
}

list_position fs_open_entry(list_position position)
{
    if (!confirm_readable(fs_entries[position.cursor]))
        return position;
    if (fs_entries[position.cursor].is_dir)
        return enter_directory(position);
    mouse_save_position();
    position = view_files(position);
    mouse_restore_position_for_size(fs_width, fs_height);
    return position;
}

} // namespace tib
