// Bringing thumbnails up to date while the user watches.
#include "selector/thumb_update.h"

#include "base/strings.h"
#include "config/settings.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "selector/entries.h"
#include "selector/list_drawing.h"
#include "selector/progress.h"
#include "selector/selector_screen.h"
#include "selector/thumb_files.h"
#include "selector/thumb_making.h"
#include "ui/colours.h"
#include "ui/text.h"

#include <set>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace tib {
namespace {

constexpr useconds_t PAUSE_TO_SEE_LAST = 400'000;
constexpr int STAGE_TEXT_TOP = 53; // below the top of the cell

struct update_result {
    bool stopped = false; // by Esc
    const char* error = nullptr;
};

// Where the cursor is drawn; nothing while the screen still shows some other directory.
using shown_position = std::optional<list_position>;

box thumb_cell; // of the entry whose thumbnail is being made

void write_in_cell(int indent, std::string_view text)
{
    vga_consolehold();
    if (vga_consolevisible()) {
        thumb_clear_cell(thumb_cell);
        ui_setpen(ui_col_black);
        draw_text(thumb_cell.x0 + indent, thumb_cell.y0 + STAGE_TEXT_TOP, TEXT_SMALL, text);
        vga_flush();
    }
    vga_consolerelease();
}

void show_stage(thumb_stage stage)
{
    const bool round_figure = stage.number % 10 == 0 && stage.number < 100;
    if ((stage.kind == thumb_stage::reading && !round_figure) || !progress_frame_due())
        return;
    switch (stage.kind) {
    case thumb_stage::reading:
        return write_in_cell(28, string_printf("Reading - %2d%%", stage.number));
    case thumb_stage::resampling:
        return write_in_cell(32, "Resampling...");
    case thumb_stage::dithering:
        return write_in_cell(35, "Dithering...");
    case thumb_stage::montage:
        return write_in_cell(32, string_printf("Image %d/4...", stage.number));
    }
}

// These two are false when the entry has nothing to make a thumbnail of.

bool write_picture_thumbnail(const std::string& name, thumbnail_writer& writer)
{
    const std::optional<std::string> bytes = thumb_make_file(name, show_stage);
    if (bytes)
        writer.commit(*bytes);
    return bytes.has_value();
}

bool write_montage(const std::string& name, thumbnail_writer& writer)
{
    const std::vector<std::string> pictures = dir_thumb_names(name);
    if (pictures.empty())
        return false;
    if (const std::optional<std::string> bytes = thumb_make_dir(pictures, show_stage))
        writer.commit(*bytes);
    else
        writer.remove_old();
    return true;
}

// Returns what to tell the user if there is nowhere to put thumbnails, else null.
const char* make_thumbnail(const dir_entry& entry)
{
    const auto write = entry.is_dir ? write_montage : write_picture_thumbnail;
    if (thumbnail_writer local(prepare_local_place(entry.name)); local) {
        if (!write(entry.name, local))
            local.commit(""); // fresh, so that a bad picture is not tried at every update
        return nullptr;
    }
    const home_place home = prepare_home_place(entry.name);
    if (home.error)
        return home.error;
    if (thumbnail_writer writer(home.path); writer)
        write(entry.name, writer);
    return nullptr;
}

bool is_due(const dir_entry& entry, thumb_subjects subjects, const thumbnail_places& places)
{
    if (entry.is_dir != (subjects == thumb_subjects::directories) || entry.name.starts_with('.'))
        return false;
    const auto status = file_status(entry.name);
    return status && (entry.is_dir || thumbnail_is_stale(places, entry.name, status->st_mtime));
}

void show_position(shown_position& shown, list_position position)
{
    if (!shown)
        fs_redraw_all(position);
    else if (*shown != position)
        fs_move_cursor(*shown, position);
    shown = position;
}

const char* update_entry(list_position position)
{
    thumb_cell = fs_grid().cell_box(position.cursor - position.top);
    const char* error = make_thumbnail(fs_entries[position.cursor]);
    fs_draw_thumbnail(position.cursor, position.top);
    fs_draw_cursor(position, true);
    return error;
}

// A hidden update shows its directory only once it has a thumbnail to make there.
update_result thumb_update_dir(thumb_subjects subjects, bool hidden)
{
    const thumbnail_places places = find_thumbnail_places();
    shown_position shown;
    list_position position;
    if (!hidden)
        show_position(shown, position);

    for (int row = 0; row < fs_count(); ++row) {
        if (subjects == thumb_subjects::directories && !fs_entries[row].is_dir)
            break;
        position = fs_scroll_to_cursor({row, position.top}, fs_count());
        const bool due = is_due(fs_entries[row], subjects, places);
        if (due || (shown && cfg.fs_slow_thumbnail_update))
            show_position(shown, position);
        if (const char* error = due ? update_entry(position) : nullptr)
            return {.error = error};
        if (esc_was_pressed())
            return {.stopped = true};
    }
    // Clicks made while waiting were not meant for the selector.
    mouse_left_released();
    mouse_right_released();
    return {};
}

using visited_dir = std::pair<dev_t, ino_t>;

std::vector<std::string> subdirectories()
{
    std::vector<std::string> names;
    const unique_dir listing(opendir("."));
    while (const dirent* found = listing ? readdir(listing.get()) : nullptr) {
        if (found->d_name[0] != '.' && is_directory(found->d_name))
            names.emplace_back(found->d_name);
    }
    return names;
}

// Depth first, and each directory once however many links lead to it. False when it has to stop.
bool thumb_update_tree(const std::string& directory, std::set<visited_dir>& visited_dirs)
{
    const auto status = file_status(directory);
    if (!status || !visited_dirs.insert({status->st_dev, status->st_ino}).second)
        return true;
    // A descriptor finds the way back even where a link led here, or the path is too long.
    const unique_fd way_back(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!way_back || chdir(directory.c_str()) != 0)
        return true;

    bool going = true;
    for (const std::string& name : subdirectories())
        going = going && thumb_update_tree(name, visited_dirs);
    if (going) {
        fs_read_dir();
        going = !thumb_update_dir(thumb_subjects::pictures, true).stopped;
    }
    return fchdir(way_back.get()) == 0 && going;
}

template <typename Update>
void run_update(Update update)
{
    thumb_update_running = true;
    vga_allowbackground(true);
    const update_result result = update();
    wait_console_active();
    if (result.error)
        fs_tell(result.error);
    else if (!result.stopped)
        usleep(PAUSE_TO_SEE_LAST);
    thumb_update_running = false;
}

} // namespace

void thumb_update(thumb_subjects subjects)
{
    run_update([=] { return thumb_update_dir(subjects, false); });
}

void thumb_update_recursive()
{
    run_update([] {
        std::set<visited_dir> visited_dirs;
        return update_result{.stopped = !thumb_update_tree(".", visited_dirs)};
    });
}

} // namespace tib
