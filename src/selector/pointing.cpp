// What the mouse does on the selector's list, title and scrollbar.
#include "selector/pointing.h"

#include "config/settings.h"
#include "screen/mouse.h"
#include "selector/entries.h"
#include "selector/menu.h"
#include "selector/scrollbar.h"

#include <utility>

namespace tib {
namespace {

// Translates mouse presses, releases and drags into cursor moves, an opened menu or a key. A press
// on a cell moves the cursor there and sets click_armed, which the release turns into KEY_ENTER; a
// press on the thumb sets fs_drag_scrollbar, and follow_mouse then tracks the pointer until the
// button is up.
scrollbar_part part_at(point pointer)
{
    return cfg.scrollbar ? fs_scrollbar_part_at(pointer) : scrollbar_part::none;
}

// The page follows the cursor, so scrolling is a matter of putting the cursor just far enough off.
int cursor_after_click(scrollbar_part part, list_position position)
{
    // With 20 rows, 100 cells and top at 100, the last shown is 199: the arrows give 80 and 219,
    // the trough 0 and 299. Results may fall outside the list, as the loop corrects them.
    const cell_grid grid = fs_grid();
    const int last_shown = position.top + grid.cells() - 1;
    switch (part) {
    case scrollbar_part::left_arrow:
        return position.top - grid.rows;
    case scrollbar_part::before_thumb:
        return position.top - grid.cells();
    case scrollbar_part::after_thumb:
        return last_shown + grid.cells();
    case scrollbar_part::right_arrow:
        return last_shown + grid.rows;
    default:
        return position.cursor;
    }
}

void left_press(selector_state& state, point pointer)
{
    state.fs_drag_scrollbar = part_at(pointer) == scrollbar_part::thumb;
    const std::optional<int> cell = fs_grid().cell_at(pointer);
    // A short last page has empty cells: with top 100 and 130 entries, cell 30 is ignored.
    if (cell && state.position.top + *cell < fs_count()) {
        state.position.cursor = state.position.top + *cell;
        state.click_armed = true;
    }
}

key_code left_release(selector_state& state, point pointer)
{
    if (std::exchange(state.click_armed, false))
        return KEY_ENTER;
    state.position.cursor = cursor_after_click(part_at(pointer), state.position);
    return directory_name_box().contains(pointer) ? key_code{'G'} : KEY_NONE;
}

} // namespace

key_code follow_mouse(selector_state& state)
{
    const point pointer = mouse_position();
    const bool left_released = mouse_left_released();
    const bool right_released = mouse_right_released();

    // A drag comes first, so the release that ends it never reaches left_release as a click.
    if (state.fs_drag_scrollbar) {
        state.position.cursor = fs_scrollbar_x_to_index(pointer.x, fs_count());
        state.fs_drag_scrollbar = vga_mousebuttons() & MOUSE_LEFT;
    } else if (right_released) {
        state.click_armed = false;
        fs_menu_open(state);
    } else if (left_released) {
        return left_release(state, pointer);
    } else if (mouse_left_pressed()) {
        left_press(state, pointer);
    }
    return KEY_NONE;
}

} // namespace tib
