// The slideshow of the tagged files.
#include "selector/slideshow.h"

#include "config/settings.h"
#include "screen/mouse.h"
#include "selector/selector_screen.h"
#include "selector/viewing.h"
#include "viewer/view.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>

namespace tib {
namespace {

// False when the slideshow is not to go on. Only its first picture gets the progress box.
bool show_one_pass(std::vector<int> ss_list, bool& ss_first)
{
    if (cfg.slideshow_randomise)
        ss_shuffle(ss_list);
    for (const int row : ss_list) {
        const dir_entry& entry = fs_entries[row];
        if (!confirm_readable(entry) || !fs_view_file(entry, std::exchange(ss_first, false)))
            return false;
        mouse_restore_position();
        if (!slideshow_running)
            return false;
    }
    return true;
}

} // namespace

void fs_slideshow()
{
    const std::vector<int> rows = tagged_rows();
    if (rows.empty()) {
        fs_tell("No files tagged");
        return;
    }
    mouse_save_position();
    slideshow_running = true;
    bool ss_first = true;
    while (show_one_pass(rows, ss_first) && cfg.slideshow_loop) {
    }
    slideshow_running = false;
    mouse_restore_position_for_size(fs_width, fs_height);
}

void ss_shuffle(std::vector<int>& ss_list)
{
    std::ranges::shuffle(ss_list, std::mt19937(std::rand()));
}

} // namespace tib
