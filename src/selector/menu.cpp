// The selector's pop-up menu.
#include "selector/menu.h"

#include "config/settings.h"
#include "screen/events.h"
#include "ui/popup_menu.h"
#include "viewer/modesel.h"

namespace tib {
namespace {

// Shows a pop-up over the selector and turns the chosen row into its key, which the loop then runs
// as if it had been typed. Opening saves the screen beneath in the selector's state, brings the
// mode rows of this table up to date and draws it. While that saved area is held, next_command_key
// sends input to fs_menu_event, which puts the screen back once popup_menu_event yields a result.
popup_item fs_menu[] = {
    {true, "Quit tib", KEY_ESC},
    POPUP_SEPARATOR,
    {false, "640x480x8", f_key(1)},
    {false, "800x600x8", f_key(2)},
    {false, "1024x768x8", f_key(3)},
    {false, "1280x1024x8", f_key(4)},
    POPUP_SEPARATOR,
    {true, "Tag all", 'T'},
    {true, "Untag all", 'N'},
    POPUP_SEPARATOR,
    {true, "Tag", 't'},
    {true, "Untag", 'n'},
    {true, "Toggle tag", ' '},
    POPUP_SEPARATOR,
    {true, "Copy files", 'C'},
    {true, "Move files", 'M'},
    {true, "Delete file", 'D'},
    {true, "Slideshow", KEY_TAB},
    {true, " ...looping on/off", 'L'},
    {true, " ...shuffle on/off", 'S'},
    POPUP_SEPARATOR,
    {true, "Rescan dir", ctrl('R')},
    POPUP_SEPARATOR,
    {true, "Show file info", ':'},
    {true, "Thumbnails on/off", 'v'},
    {false, " ...grey/colour", 'c'}, // would need a 16-colour mode, which the selector never uses
    POPUP_SEPARATOR,
    {true, "Thumbnail update", 'u'},
    {true, " ...for directories", 'd'},
    POPUP_SEPARATOR,
    {true, "Sort by name", alt('n')},
    {true, " ...extension", alt('e')},
    {true, " ...file size", alt('s')},
    {true, " ...date/time", alt('d')},
};

void fs_menu_close(selector_state& state)
{
    restore_area(state.fs_menu_saved);
}

} // namespace

void fs_menu_open(selector_state& state)
{
    state.fs_menu_saved = popup_menu_save(fs_menu);
    if (!state.fs_menu_saved)
        return;
    state.fs_menu_left_held = vga_mousebuttons() & MOUSE_LEFT;
    // The mode rows start as false in the table and get their real flag here at each opening; rows
    // whose key picks no mode keep theirs.
    for (popup_item& row : fs_menu) {
        if (const mode_choice* choice = find_selector_key(row.key))
            row.active = mode_available(choice->mode);
    }
    popup_menu_draw(fs_menu, selector_colours());
}

key_code fs_menu_event(selector_state& state, key_code typed)
{
    const auto choice = popup_menu_event(fs_menu, typed, state.fs_menu_left_held);
    // The covered area goes back before the key is returned, so the command draws on a screen
    // without the menu.
    if (choice)
        fs_menu_close(state);
    return choice.value_or(KEY_NONE);
}

} // namespace tib
