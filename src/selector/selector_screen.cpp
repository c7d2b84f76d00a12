// The selector's screen as a whole: its mode, palette, panels and title.
#include "selector/selector_screen.h"

#include "base/files.h"
#include "config/settings.h"
#include "screen/display.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "selector/list_drawing.h"
#include "ui/colours.h"
#include "ui/msgbox.h"
#include "ui/pages.h"
#include "ui/text.h"

#include <cstdio>
#include <utility>

namespace tib {
namespace {

constexpr std::string_view TITLE = "tib " TIB_VERSION " - ";
constexpr std::size_t MAX_HEADER_LENGTH = 260;

bool fs_first_setup = true;

struct interface_colour {
    int& index;
    const rgb6& setting;
    int index_in_text_list;
};

// Where two fall on the same palette entry, the later one wins.
const interface_colour interface_colours[] = {
    {ui_col_medium, cfg.col_medium, 3},  {ui_col_dark, cfg.col_dark, 1},
    {ui_col_light, cfg.col_light, 2},    {ui_col_black, cfg.col_black, 15},
    {ui_col_tagged, cfg.col_tagged, 14},
};

// With thumbnails on, the palette is the 3:3:2 cube, so that their bytes go straight to the screen.
rgb6 cube_colour(int index)
{
    return {9 * (index >> 5), 9 * (index >> 2 & 7), 21 * (index & 3)};
}

int cube_index(rgb6 colour)
{
    return colour.red / 8 << 5 | colour.green / 8 << 2 | colour.blue / 16;
}

void set_colours()
{
    constexpr rgb6 DARKEST_GREY_OF_CUBE = {8, 8, 8};
    for (int index = 0; index < (cfg.visual ? PALETTE_SIZE : 1); ++index)
        vga_setpalentry(index, cube_colour(index));
    for (const auto& [index, setting, index_in_text_list] : interface_colours) {
        index = cfg.visual ? cube_index(in_range(setting)) : index_in_text_list;
        if (!cfg.visual || !cfg.perfect_cols)
            vga_setpalentry(index, in_range(setting));
    }
    ui_col_darkest = cfg.visual ? cube_index(DARKEST_GREY_OF_CUBE) : ui_col_black;
}

void set_mode_and_colours()
{
    // A change of palette shows at once. Clearing first keeps a picture from flashing up in the
    // wrong colours, but would make the selector's own screen flicker.
    if (vga_getmode() != fs_mode)
        vga_setmode(fs_mode);
    else if (!fs_screen_up || cmdline_files_mode)
        vga_clearscreen();
    fs_width = vga_width();
    fs_height = vga_height();
    fs_screen_up = true;
    set_colours();
    mouse_cursor_init();
}

void draw_panels()
{
    fs_draw_panel(title_panel());
    fs_draw_panel(list_panel());
    const box name = directory_name_box();
    ui_setpen(ui_col_black);
    draw_text(name.x0 - text_width(TEXT_NORMAL, TITLE), name.y0, TEXT_NORMAL, TITLE);
}

void draw_header()
{
    const std::string header =
        (thumb_update_running ? "updating index of " : "") + current_directory();
    const box place = directory_name_box();
    ui_setpen(ui_col_black);
    set_text_max_width(place.width());
    draw_text(place.x0, place.y0, TEXT_NORMAL, header.substr(0, MAX_HEADER_LENGTH));
    set_text_max_width(NO_WIDTH_LIMIT);
}

} // namespace

bool cmdline_files_mode = false;
bool thumb_update_running = false;

void fs_init_screen()
{
    set_mode_and_colours();
    if (std::exchange(fs_first_setup, false) && cfg.gnulitically_correct) {
        show_about_notice(console_fd);
        set_mode_and_colours();
    }
    if (!cmdline_files_mode)
        draw_panels();
}

void fs_redraw_all(list_position position)
{
    fs_init_screen();
    draw_header();
    fs_draw_entries(position.top);
    fs_draw_cursor(position, true);
}

void fs_tell(std::string_view message)
{
    msgbox(console_fd, message, MSGBOX_OK);
}

bool fs_ask(std::string_view question)
{
    return msgbox(console_fd, question, MSGBOX_YESNO);
}

void restore_text_mode()
{
    vga_setmode(MODE_TEXT);
    maybe_clear_terminal();
}

void maybe_clear_terminal()
{
    if (cfg.clear_screen_on_exit)
        std::fputs("\033[H\033[J", stderr);
}

} // namespace tib
