// The menu that the right button opens at the right edge of the screen.
#include "ui/popup_menu.h"

#include "screen/mouse.h"
#include "screen/surface.h"
#include "ui/frames.h"

#include <algorithm>
#include <utility>

namespace tib {
namespace {

// Lays out, draws and hit-tests a menu of buttons against the right edge of the screen.
// popup_menu_draw records the layout it used, and popup_menu_hit tests points against that record,
// so the items must have the same number and order in both calls. popup_menu_event builds on the
// hit test to decide whether the menu stays open, closes or yields a key.
constexpr int ROWS_PER_COLUMN = 17;
constexpr int COLUMN_PITCH = 146;
constexpr int ROW_PITCH = 27;
constexpr extent BUTTON_SIZE = {138, 25};
constexpr int MARGIN = 8;
constexpr int FRAME_THICKNESS = 3;

struct popup_layout {
    box edge;
    int popup_count = 0; // rows, with the separators
    int popup_scale = 1; // every horizontal measure is divided by this
};

// No rows means that there is nothing to hit yet. Closing the menu does not reset it.
popup_layout last_drawn;

popup_layout layout_of(std::span<const popup_item> items)
{
    const int popup_count = static_cast<int>(items.size());
    const int popup_scale = vga_getmode() == MODE_360X480X8 ? 2 : 1;
    // Rounds up: 17 items take one column and 18 take two. Two columns are 2 * 146 + 8 = 300 wide,
    // or 150 at scale 2.
    const int columns = (popup_count + ROWS_PER_COLUMN - 1) / ROWS_PER_COLUMN;
    const int popup_width = (columns * COLUMN_PITCH + MARGIN) / popup_scale;
    const int popup_x = vga_width() - popup_width;
    return {box_at({popup_x, 0}, {popup_width, POPUP_HEIGHT}), popup_count, popup_scale};
}

point popup_item_pos(const popup_layout& menu, int row)
{
    // Rows fill a column downward before the next begins. At scale 1, row 18 is the second in the
    // second column, 154 right and 35 down from the corner.
    return {menu.edge.x0 + (MARGIN + row / ROWS_PER_COLUMN * COLUMN_PITCH) / menu.popup_scale,
            menu.edge.y0 + MARGIN + row % ROWS_PER_COLUMN * ROW_PITCH};
}

box row_box(const popup_layout& menu, int row, int height)
{
    return box_at(popup_item_pos(menu, row), {BUTTON_SIZE.width / menu.popup_scale, height});
}

} // namespace

extent popup_menu_size(std::span<const popup_item> items)
{
    const box edge = layout_of(items).edge;
    return {edge.width(), edge.height()};
}

saved_area popup_menu_save(std::span<const popup_item> items)
{
    return save_area(layout_of(items).edge);
}

void popup_menu_draw(std::span<const popup_item> items, const ui_colours& colours)
{
    const popup_layout menu = last_drawn = layout_of(items);
    fill_box(menu.edge, colours.medium);
    draw_3d_frame(menu.edge, FRAME_THICKNESS, relief::raised, colours.light, colours.dark);

    ui_colours greyed = colours;
    // An inactive button keeps its bevel; just its label turns dark.
    greyed.black = colours.dark;
    for (int row = 0; row < menu.popup_count; ++row) {
        const popup_item& item = items[row];
        if (item.label != POPUP_SEPARATOR.label)
            draw_button(row_box(menu, row, BUTTON_SIZE.height), item.active ? colours : greyed,
                        item.label);
    }
}

key_code popup_menu_hit(std::span<const popup_item> items, point at)
{
    if (last_drawn.popup_count == 0)
        return KEY_NONE;
    if (!last_drawn.edge.contains(at))
        return POPUP_OUTSIDE;
    for (int row = 0; row < std::ssize(items); ++row) {
        // The gap under a button counts as part of it.
        if (items[row].active && row_box(last_drawn, row, ROW_PITCH).contains(at))
            return items[row].key;
    }
    return KEY_NONE;
}

void popup_menu_set_active(std::span<popup_item> items, std::string_view text, bool active)
{
    const auto found = std::ranges::find_if(items, [=](const popup_item& item) {
        return item.label.find(text) != std::string_view::npos;
    });
    // Without a match nothing changes.
    if (found != items.end())
        found->active = active;
}

std::optional<key_code> popup_menu_event(std::span<const popup_item> items, key_code typed,
                                         bool& left_held)
{
    if (typed == KEY_ESC || typed == 'x')
        return KEY_NONE;

    mouse_right_released(); // taken, or it would open the menu again once that has closed
    // The exchange runs only once a release has been seen, so the flag outlasts waits that end for
    // other reasons.
    if (!mouse_left_released() || std::exchange(left_held, false))
        return std::nullopt;

    const key_code hit = popup_menu_hit(items, mouse_position());
    if (hit == KEY_NONE)
        return std::nullopt;
    // KEY_NONE changes its meaning here: from the hit test it is an idle spot inside the menu,
    // which stays open, but as a result it closes the menu.
    return hit == POPUP_OUTSIDE ? KEY_NONE : hit;
}

} // namespace tib
