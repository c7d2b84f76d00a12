// What each key does in the selector.
#include "selector/commands.h"

#include "base/files.h"
#include "base/strings.h"
#include "base/thumbnail_paths.h"
#include "config/settings.h"
#include "screen/mouse.h"
#include "selector/entries.h"
#include "selector/file_commands.h"
#include "selector/navigation.h"
#include "selector/selector_screen.h"
#include "selector/slideshow.h"
#include "selector/thumb_update.h"
#include "ui/colours.h"
#include "ui/pages.h"
#include "viewer/file_details.h"
#include "viewer/modesel.h"

#include <algorithm>

namespace tib {
namespace {

using command = void (*)(selector_state&);

constexpr std::string_view fs_help_lines[] = {
    " ",
    "? (question mark)\\this help page",
    " ",
    "up (also k or q)\\move file selection cursor up",
    "down (also j or a)\\move file selection cursor down",
    "left (also h or o)\\move file selection cursor left",
    "right (also l or p)\\move file selection cursor right",
    " ",
    "Enter\\display file or change directory",
    " ",
    "v\\visual selection mode on/off",
    "u\\create/update thumbnails in visual mode",
    "Ctrl-R\\update directory listing / redraw screen",
    "D or Delete\\delete file",
    " ",
    "Esc or x\\exit tib",
};

// Returns the new value, so that callers can pick their message by it.
bool toggle(bool& setting)
{
    return setting = !setting;
}

// For commands that need an entry under the cursor, which an empty list does not have.
template <command Command>
void at_cursor(selector_state& state)
{
    // The wrapped commands use the cursor as an index into fs_entries without a check of their
    // own, and with no entries even 0 is out of range.
    if (fs_count() > 0)
        Command(state);
}

void quit(selector_state& state)
{
    state.quit = true;
}

// Moving the cursor

template <int Sign>
void move_by_entry(selector_state& state)
{
    // Nothing here stops at the ends: the cursor can become -1 or fs_count(). It has to be back
    // within the list before a command that uses it as an index runs.
    state.position.cursor += Sign;
}

template <int Sign>
void move_by_column(selector_state& state)
{
    // The list runs down each column before starting the next, so one column sideways is a full
    // column of entries. With 20 rows, entry 25 leads to entry 45.
    state.position.cursor += Sign * fs_grid().rows;
}

// A page keeps one column of what was on the screen.
template <int Sign>
void move_by_page(selector_state& state)
{
    // With 100 cells in columns of 20 the cursor moves by 80.
    state.position.cursor += Sign * (fs_grid().cells() - fs_grid().rows);
}

void move_to_first(selector_state& state)
{
    state.position.cursor = 0;
}

void move_to_last(selector_state& state)
{
    // This is -1 for an empty list.
    state.position.cursor = fs_count() - 1;
}

void move_to_initial(selector_state& state)
{
    key_code key = KEY_NONE;
    // The wait also ends with KEY_NONE for the mouse or the timer, and neither answers the
    // question of which character to look for.
    while (key == KEY_NONE)
        key = wait_key_or_mouse_with_pointer(console_fd);
    // Any other key, such as Esc or an arrow, leaves the cursor where it was and is used up.
    if (key >= '!' && key <= '~')
        state.position.cursor = first_file_from(static_cast<char>(key), state.position.cursor);
}

// Tagging

template <bool Tagged>
void tag_and_advance(selector_state& state)
{
    // The entry is taken before the cursor moves on, so the tag goes to the one the cursor was on.
    // From the last entry the cursor ends at fs_count().
    dir_entry& entry = fs_entries[state.position.cursor++];
    // Directories are passed over but never tagged.
    entry.tagged = Tagged && !entry.is_dir;
    state.to_redraw = damage::cursor_cell;
}

void toggle_tag_and_advance(selector_state& state)
{
    // A directory counts as untagged, so it takes the second branch, stays untagged, and the
    // cursor still advances.
    if (fs_entries[state.position.cursor].tagged)
        tag_and_advance<false>(state);
    else
        tag_and_advance<true>(state);
}

template <bool Tagged>
void tag_all(selector_state& state)
{
    for (dir_entry& entry : fs_entries)
        entry.tagged = Tagged && !entry.is_dir;
    state.to_redraw = damage::page;
}

void count_files(selector_state&)
{
    // Counts the entries whose is_dir is false, so directories are left out of the total.
    const int files = static_cast<int>(std::ranges::count(fs_entries, false, &dir_entry::is_dir));
    const int tagged = static_cast<int>(tagged_rows().size());
    const char* plural = files > 1 ? "s" : "";
    if (files == 0)
        fs_tell("No files");
    else if (tagged == 0)
        fs_tell(string_printf("%d file%s (none tagged)", files, plural));
    else
        fs_tell(string_printf("%d file%s (%d tagged)", files, plural, tagged));
}

// Viewing

void open_entry(selector_state& state)
{
    // Opening a directory replaces the list, so the position to go on from is whatever the call
    // returns.
    state.position = fs_open_entry(state.position);
    state.to_redraw = damage::screen;
}

void slideshow(selector_state& state)
{
    fs_slideshow();
    state.to_redraw = damage::screen;
}

void toggle_looping(selector_state&)
{
    fs_tell(toggle(cfg.slideshow_loop) ? "Loop in slideshow now enabled"
                                       : "Looping in slideshow now disabled");
}

void toggle_shuffling(selector_state&)
{
    fs_tell(toggle(cfg.slideshow_randomise) ? "Slideshow shuffling now enabled"
                                            : "Slideshow shuffling now disabled");
}

void file_details(selector_state& state)
{
    if (show_file_details(fs_entries[state.position.cursor].name))
        state.to_redraw = damage::screen;
}

// The list

void reread(selector_state& state)
{
    read_dir_or_go_home();
    state.to_redraw = damage::screen;
}

void go_to_directory(selector_state& state)
{
    if (!fs_goto_dir())
        return;
    // The old position belongs to the list of the directory just left. When no directory was
    // chosen, list and position both stay as they are.
    state.position = {};
    reread(state);
}

void toggle_magic(selector_state& state)
{
    fs_tell(toggle(cfg.fs_magic) ? "Find files by magic number enabled"
                                 : "Find files by magic number disabled");
    // The setting decides which files are listed, so the present list is out of date. The cursor
    // keeps its index, not its file.
    reread(state);
}

template <sort_order Order>
void sort_by(selector_state& state)
{
    // Has to be set before the sort, which is not told the order in its call. The cursor stays at
    // the same index and may now be on another entry.
    fs_sort_order = Order;
    fs_sort_entries();
    state.to_redraw = damage::page;
}

// Turns a file operation that takes a cursor index into a command. The whole screen is redrawn
// whatever the operation did.
template <void (*Operation)(int cursor)>
void file_command(selector_state& state)
{
    Operation(state.position.cursor);
    state.to_redraw = damage::screen;
}

// Thumbnails

bool pictures_here_get_thumbnails()
{
    // Pictures in a thumbnail directory are thumbnails themselves and get none of their own.
    return cfg.visual && !is_thumbnail_path(current_directory());
}

void update_picture_thumbnails(selector_state& state)
{
    if (!pictures_here_get_thumbnails())
        return;
    thumb_update(thumb_subjects::pictures);
    state.to_redraw = damage::screen;
}

void update_directory_thumbnails(selector_state& state)
{
    if (!cfg.visual)
        return;
    thumb_update(thumb_subjects::directories);
    state.to_redraw = damage::screen;
}

void update_tree_thumbnails(selector_state& state)
{
    // The question comes second, so that it is asked only when an update could follow.
    if (!pictures_here_get_thumbnails() ||
        !fs_ask("Recursive updates can take quite some time; are you sure?"))
        return;
    thumb_update_recursive();
    reread(state);
    // The list read back may be shorter than the one the cursor was set in; if it no longer
    // reaches that far, start again at the top.
    if (state.position.cursor >= fs_count())
        state.position = {};
}

// The screen

template <bool settings::*Setting>
void toggle_layout(selector_state& state)
{
    // The setting is a template argument, so each one gets a plain function that fits in the key
    // table.
    toggle(cfg.*Setting);
    state.to_redraw = damage::screen;
}

void switch_mode(selector_state& state, int mode)
{
    // Choosing the mode already in use does nothing, which spares setting up the screen again.
    if (mode == fs_mode || !mode_available(mode))
        return;
    fs_mode = mode;
    fs_init_screen(); // now, so that the page is scrolled for the new size
    state.to_redraw = damage::screen;
}

void disable_mouse(selector_state&)
{
    if (!mouse_enabled) {
        fs_tell("No mouse enabled!");
    } else if (fs_ask("Really disable mouse for rest of session?")) {
        vga_mouseclose();
        // From here on mouse events no longer end a wait, and the pointer calls do nothing.
        mouse_enabled = false;
    }
}

void help(selector_state& state)
{
    mouse_save_position();
    show_help_page(console_fd, "- KEYS FOR FILE SELECTOR -", fs_help_lines);
    state.to_redraw = damage::screen;
}

void warranty(selector_state& state)
{
    if (!cfg.gnulitically_correct)
        return;
    show_warranty(console_fd);
    state.to_redraw = damage::screen;
}

// If a key stood in two rows, the later row would win without a warning. Unused places among a
// row's four keys are KEY_NONE, which the table builder skips.
constexpr key_binding<command> bindings[] = {
    {{KEY_ESC, 'x'}, quit},

    {{KEY_UP, 'k', 'q', ctrl('P')}, move_by_entry<-1>},
    {{KEY_DOWN, 'j', 'a', ctrl('N')}, move_by_entry<+1>},
    {{KEY_LEFT, 'h', 'o', ctrl('B')}, move_by_column<-1>},
    {{KEY_RIGHT, 'l', 'p', ctrl('F')}, move_by_column<+1>},
    {{KEY_PAGE_UP, ctrl('U')}, move_by_page<-1>},
    {{KEY_PAGE_DOWN, ctrl('V')}, move_by_page<+1>},
    {{KEY_HOME, ctrl('A')}, move_to_first},
    {{KEY_END, ctrl('E')}, move_to_last},
    {{'\'', 'g'}, move_to_initial},

    {{' '}, at_cursor<toggle_tag_and_advance>},
    {{'t'}, at_cursor<tag_and_advance<true>>},
    {{'n'}, at_cursor<tag_and_advance<false>>},
    {{'T'}, tag_all<true>},
    {{'N'}, tag_all<false>},
    {{alt('f')}, count_files},

    {{KEY_ENTER}, at_cursor<open_entry>},
    {{KEY_TAB}, slideshow},
    {{'L'}, toggle_looping},
    {{'S'}, toggle_shuffling},
    {{':', ';'}, at_cursor<file_details>},

    {{ctrl('L'), ctrl('R')}, reread},
    {{'G'}, go_to_directory},
    {{alt('m')}, toggle_magic},
    {{alt('n')}, sort_by<SORT_NAME>},
    {{alt('e')}, sort_by<SORT_EXTENSION>},
    {{alt('s')}, sort_by<SORT_SIZE>},
    {{alt('d'), alt('t')}, sort_by<SORT_TIME>},

    {{'C'}, at_cursor<file_command<fs_copy_tagged>>},
    {{'M'}, at_cursor<file_command<fs_move_tagged>>},
    {{'D'}, at_cursor<file_command<fs_delete_tagged>>},
    {{KEY_DELETE}, at_cursor<file_command<fs_delete_file>>},
    {{'R', alt('r')}, at_cursor<file_command<fs_rename_file>>},

    {{'u'}, update_picture_thumbnails},
    {{'d'}, update_directory_thumbnails},
    {{alt('u')}, update_tree_thumbnails},

    {{'v'}, toggle_layout<&settings::visual>},
    {{'s'}, toggle_layout<&settings::scrollbar>},
    {{'K'}, disable_mouse},
    {{'?'}, help},
    {{'W'}, warranty},
};
constexpr auto key_table = make_key_table(bindings);

constexpr key_binding<key_code> dunt_bindings[] = {
    {{'-'}, 'n'},       {{'='}, 't'},
    {{alt('-')}, 'N'},  {{alt('=')}, 'T'},
    {{ctrl('N')}, 'R'}, {{'q', ctrl('Q')}, KEY_ESC},
    {{' '}, KEY_ENTER}, {{ctrl('D')}, KEY_DELETE},
};
constexpr auto dunt_keys = make_key_table(dunt_bindings);

} // namespace

key_code selector_key_for(key_code typed)
{
    // Both tables are indexed without a range check, so a key has to lie from 0 to KEY_COUNT - 1.
    return cfg.dunt_keys ? translate_key(dunt_keys, typed) : typed;
}

void run_selector_command(selector_state& state, key_code key)
{
    // The table comes first, so a key bound there can never choose a mode. A key found in neither
    // place, KEY_NONE included unless a mode claims it, does nothing.
    if (key_table[key])
        key_table[key](state);
    else if (const mode_choice* choice = find_selector_key(key))
        switch_mode(state, choice->mode);
}

} // namespace tib
