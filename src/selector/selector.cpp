// The file selector's loop.
#include "selector/selector.h"

#include "screen/mouse.h"
#include "selector/commands.h"
#include "selector/entries.h"
#include "selector/list_drawing.h"
#include "selector/menu.h"
#include "selector/navigation.h"
#include "selector/pointing.h"
#include "selector/selector_screen.h"
#include "viewer/orientation.h"

#include <utility>

namespace tib {
namespace {

// Waits, lets the menu or the mouse have what is theirs, and returns the key to run, if any.
key_code next_command_key(selector_state& state)
{
    const key_code typed = selector_key_for(wait_key_or_mouse_with_pointer(console_fd));
    if (state.fs_menu_saved)
        return fs_menu_event(state, typed);
    return typed == KEY_NONE && mouse_enabled ? follow_mouse(state) : typed;
}

void bring_screen_up_to_date(selector_state& state, list_position shown)
{
    state.position = fs_scroll_to_cursor(state.position, fs_count());
    const damage spoilt = std::exchange(state.to_redraw, damage::none);
    if (spoilt == damage::screen) {
        fs_redraw_all(state.position);
    } else if (spoilt == damage::page) {
        fs_draw_entries(state.position.top);
        fs_draw_cursor(state.position, true);
    } else if (spoilt == damage::cursor_cell || state.position != shown) {
        fs_move_cursor(shown, state.position);
    }
}

} // namespace

void file_selector()
{
    selector_state state;
    read_dir_or_go_home();
    fs_redraw_all(state.position);

    while (!state.quit) {
        const list_position shown = state.position;
        const key_code key = next_command_key(state);
        if (key != KEY_NONE)
            state.click_armed = state.fs_drag_scrollbar = false;
        orient_saved = false; // it lasts only while the user steps from picture to picture
        run_selector_command(state, key);
        bring_screen_up_to_date(state, shown);
    }
}

} // namespace tib
