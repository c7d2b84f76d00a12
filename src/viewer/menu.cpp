// The viewer's pop-up menu.
#include "viewer/menu.h"

#include "config/settings.h"
#include "screen/mouse.h"
#include "ui/popup_menu.h"
#include "viewer/mode_choice.h"
#include "viewer/modesel.h"
#include "viewer/palette.h"
#include "viewer/viewer_screen.h"

namespace tib {
namespace {

// The rows that start out inactive are decided each time the menu opens.
popup_item viewer_menu[] = {
    {true, "Exit viewer", KEY_ESC},
    {false, "360x480x8", '8'},
    {false, "640x480x4", '0'},
    {false, "640x480x8", f_key(1)},
    {false, "800x600x8", f_key(2)},
    {false, "1024x768x8", f_key(3)},
    {false, "640x480x15", f_key(8)},
    {false, "640x480x16", f_key(9)},
    {false, "640x480x24", f_key(10)},
    {false, "800x600x15", shift_f_key(1)},
    {false, "800x600x16", shift_f_key(2)},
    {false, "800x600x24", shift_f_key(3)},
    {false, "1024x768x15", shift_f_key(4)},
    {false, "1024x768x16", shift_f_key(5)},
    {false, "1024x768x24", shift_f_key(6)},
    {true, "Next file", KEY_ENTER},
    {true, " ...tag first", ' '},
    {true, "Normal size", 'n'},
    {true, "Zoom on/off", 'z'},
    {true, " ...smooth on/off", 'v'},
    {true, "Scale up 1", 's'},
    {true, "Scale down 1", 'S'},
    {true, "Scale up x2", 'd'},
    {true, "Scale down x2", 'D'},
    {true, " ...smooth on/off", 'i'},
    {true, "Normal orient'n", alt('n')},
    {true, "Save orient'n", alt('s')},
    {true, "Use last orient'n", alt('o')},
    {true, "Rotate c/w", 'r'},
    {true, "Rotate anti-c/w", 'R'},
    {true, "Mirror", 'm'},
    {true, "Flip", 'f'},
    {true, "Previous file", KEY_DEL},
    {false, "4-bit grey/colour", 'c'},
};

// Sixteen-colour screens are what is left once 256 colours and direct colour have been dealt with.
ui_colours menu_colours()
{
    if (screen_colours == COLOURS_8_BIT)
        return pick_ui_colours(viewer_palette6);
    if (screen_colours != COLOURS_4_BIT)
        return direct_ui_colours();
    // These entries have to agree with what set_16col_palette loads: with colour on, the
    // interface's shades follow the entries used for dithering; otherwise the sixteen entries are
    // a plain ramp of greys.
    if (cfg.viewer_16col_colour)
        return {COL16_LIGHT, COL16_MEDIUM, COL16_DARK, COL16_BLACK, 0};
    return {.light = 9, .medium = 7, .dark = 5, .black = 0, .darkest = 0}; // of the sixteen greys
}

void viewer_menu_close(view_state& view)
{
    mouse_save_position();
    restore_area(view.viewer_menu_saved);
    set_palette_range(0, PALETTE_SIZE, viewer_palette6); // the menu may have borrowed entries
    // The pointer has moved about while the menu was open, so the reference is taken afresh from
    // where it is now.
    view.drag_reference = mouse_position();
}

} // namespace

bool viewer_menu_fits()
{
    return screen_height >= POPUP_HEIGHT;
}

void viewer_menu_open(view_state& view)
{
    view.viewer_menu_saved = popup_menu_save(viewer_menu);
    if (!view.viewer_menu_saved)
        return;
    // Noted so that a button already down when the menu opens can be told from a fresh press.
    view.viewer_menu_left_held = vga_mousebuttons() & MOUSE_LEFT;

    for (popup_item& row : viewer_menu) {
        // Only rows whose key stands for a mode are touched. For a 24-bit picture the 256-colour
        // rows go inactive, and the F10 row is active if either form of 640x480x24 is available.
        if (find_viewer_key(row.key))
            row.active = mode_for_key(row.key, false) != MODE_NONE;
    }
    // This row's key stands for no mode, so the loop passes it by. It is named by part of its
    // label, and the two texts have to be changed together.
    popup_menu_set_active(viewer_menu, "grey/colour", current_mode == MODE_640X480X4);

    mouse_cursor_init();
    mouse_restore_position();
    popup_menu_draw(viewer_menu, menu_colours());
}

key_code viewer_menu_poll(view_state& view, key_code typed)
{
    const auto choice = popup_menu_event(viewer_menu, typed, view.viewer_menu_left_held);
    // Any choice closes the menu, whatever key it holds. An empty one leaves it open and gives the
    // caller KEY_NONE.
    if (choice)
        viewer_menu_close(view);
    return choice.value_or(KEY_NONE);
}

} // namespace tib
