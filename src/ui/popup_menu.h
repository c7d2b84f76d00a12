// The menu that the right button opens at the right edge of the screen.
#pragma once

#include "base/geometry.h"
#include "screen/keys.h"
#include "ui/colours.h"
#include "ui/saved_area.h"

#include <optional>
#include <span>
#include <string_view>

namespace tib {

struct popup_item {
    bool active;
    std::string_view label;
    key_code key; // choosing the row is the same as pressing this
};

// A row that leaves a gap.
constexpr popup_item POPUP_SEPARATOR = {false, "-", KEY_NONE};

constexpr int POPUP_HEIGHT = 480;

// The size of the menu in the current mode.
extent popup_menu_size(std::span<const popup_item> items);

void popup_menu_draw(std::span<const popup_item> items, const ui_colours& colours);

// The key of the active row at that point, else POPUP_OUTSIDE or, within the menu, KEY_NONE.
constexpr key_code POPUP_OUTSIDE = -1;
key_code popup_menu_hit(std::span<const popup_item> items, point at);

// Switches the first row whose label contains the text.
void popup_menu_set_active(std::span<popup_item> items, std::string_view text, bool active);

// Saves what the menu is about to cover.
saved_area popup_menu_save(std::span<const popup_item> items);

// What an open menu makes of the wait that just returned `typed`. Nothing: it stays open. A key:
// it is to be closed and that row's key run. KEY_NONE: it is just to be closed, after Esc, x or
// a click outside it. `left_held` says that the left button has been down since before the menu
// opened; its release then chooses nothing, and clears the flag.
std::optional<key_code> popup_menu_event(std::span<const popup_item> items, key_code typed,
                                         bool& left_held);

} // namespace tib
