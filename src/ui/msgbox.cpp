// The modal message box: a message, a question, or the details of a file.
#include "ui/msgbox.h"

#include "config/settings.h"
#include "screen/display.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "ui/dialog.h"
#include "ui/frames.h"
#include "ui/saved_area.h"
#include "ui/text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace tib {
namespace {

constexpr extent SMALLEST_SCREEN = {640, 480};

constexpr point TEXT_MARGIN = {20, 10};
constexpr int MESSAGE_HEIGHT = 70;
constexpr int DETAILS_HEIGHT = 280;

// How much of the screen's width a line of the text may not use.
constexpr int MESSAGE_CLEARANCE = 70;
constexpr int DETAILS_CLEARANCE = 200;

// A question is given this much room however short it is, so that the box holds both buttons.
constexpr int LEAST_QUESTION_WIDTH = 80;

constexpr extent BUTTON_SIZE = {41, 26};
constexpr int BUTTON_RISE = 35; // from the bottom of the box to the top of a button

struct button {
    std::string_view label;
    int left; // from the middle of the screen
    std::array<key_code, 2> keys;
    bool answer;
};

constexpr button ok_buttons[] = {{"Ok", -20, {KEY_ENTER, KEY_ESC}, true}};
constexpr button yes_no_buttons[] = {
    {"Yes", -50, {KEY_ENTER, 'y'}, true},
    {"No", 10, {KEY_ESC, 'n'}, false},
};

// The screen as the box found it or made it.
struct backdrop {
    ui_colours colours;
    bool worth_saving = true;
    std::optional<palette6> msgbox_saved_palette;
};

bool msgbox_screen_restored = true;

std::span<const button> buttons_of(msgbox_type type)
{
    switch (type) {
    case MSGBOX_OK:
    case MSGBOX_DETAILS:
        return ok_buttons;
    case MSGBOX_YESNO:
        return yes_no_buttons;
    }
    return {};
}

int text_limit(msgbox_type type)
{
    return vga_width() - (type == MSGBOX_DETAILS ? DETAILS_CLEARANCE : MESSAGE_CLEARANCE);
}

box edge_for(std::string_view text, msgbox_type type)
{
    if (type == MSGBOX_DETAILS)
        return centred_box({details_width(text) + 2 * TEXT_MARGIN.x, DETAILS_HEIGHT});
    const int least = type == MSGBOX_YESNO ? LEAST_QUESTION_WIDTH : 0;
    const int width = std::max(text_width(TEXT_NORMAL, text), least);
    return centred_box({width + 2 * TEXT_MARGIN.x, MESSAGE_HEIGHT});
}

box button_edge(const button& choice, box edge)
{
    return box_at({vga_width() / 2 + choice.left, edge.y1 - BUTTON_RISE}, BUTTON_SIZE);
}

// Sixteen colours leave none to borrow, so the picture has to go.
ui_colours take_over_16_colours()
{
    constexpr ui_colours entries = {.light = 3, .medium = 1, .dark = 2, .black = 4, .darkest = 5};
    vga_clearscreen();
    vga_setpalentry(0, {});
    vga_setpalentry(entries.light, cfg.col_light);
    vga_setpalentry(entries.medium, cfg.col_medium);
    vga_setpalentry(entries.dark, cfg.col_dark);
    vga_setpalentry(entries.black, cfg.col_black);
    vga_setpalentry(entries.darkest, {});
    return entries;
}

// Away from the selector the screen may be in any mode, or in none.
backdrop set_up_own_screen()
{
    backdrop screen{};
    if (vga_width() < SMALLEST_SCREEN.width || vga_height() < SMALLEST_SCREEN.height) {
        vga_setmode(fs_mode);
        screen.worth_saving = false;
    }
    if (vga_colourcount() == COLOURS_4_BIT) {
        screen.colours = take_over_16_colours();
        screen.worth_saving = false;
    } else if (vga_colourcount() == COLOURS_8_BIT) {
        palette6 palette;
        vga_readpalette(0, PALETTE_SIZE, palette.data());
        screen.colours = pick_ui_colours(palette);
        screen.msgbox_saved_palette = palette;
    } else {
        screen.colours = direct_ui_colours();
    }
    ui_col_medium = screen.colours.medium;
    mouse_cursor_init();
    mouse_restore_position();
    return screen;
}

void draw_box(box edge, std::string_view text, msgbox_type type, const ui_colours& colours)
{
    draw_panel(edge, colours);
    for (const button& choice : buttons_of(type))
        draw_button(button_edge(choice, edge), colours, choice.label, label_place::centre);
    if (type == MSGBOX_DETAILS) {
        draw_details(edge, text, colours);
    } else if (type == MSGBOX_OK || type == MSGBOX_YESNO) {
        ui_setpen(colours.black);
        draw_text(edge.x0 + TEXT_MARGIN.x, edge.y0 + TEXT_MARGIN.y, TEXT_NORMAL, text);
    }
}

bool await_answer(int console, std::span<const button> buttons, box edge)
{
    if (buttons.empty())
        return false;
    for (;;) {
        const dialog_event event = wait_in_dialog(console);
        for (const button& choice : buttons) {
            const bool clicked =
                event.left_released && button_edge(choice, edge).contains(mouse_position());
            if (clicked || std::ranges::count(choice.keys, event.key) > 0)
                return choice.answer;
        }
    }
}

} // namespace

bool msgbox(int console, std::string_view text, msgbox_type type)
{
    const backdrop screen = fs_screen_up ? backdrop{selector_colours()} : set_up_own_screen();

    set_text_max_width(text_limit(type));
    const box edge = edge_for(text, type);
    saved_area covered = screen.worth_saving ? save_behind(edge) : saved_area{};
    draw_box(edge, text, type, screen.colours);
    set_text_max_width(NO_WIDTH_LIMIT);

    const bool answer = await_answer(console, buttons_of(type), edge);

    msgbox_screen_restored = restore_area(covered);
    if (screen.worth_saving && screen.msgbox_saved_palette)
        vga_loadpalette(0, PALETTE_SIZE, screen.msgbox_saved_palette->data());
    if (!fs_screen_up)
        mouse_save_position();
    return answer;
}

bool get_msgbox_screen_restored()
{
    return msgbox_screen_restored;
}

} // namespace tib
