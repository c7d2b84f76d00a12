// The pointer, clicks, and the waits that the dialogs, the viewer and the selector use.
#include "screen/mouse.h"

#include "screen/surface.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include <SDL.h>

namespace tib {
namespace {

constexpr int POINTER_ROWS = 16;
using pointer_shape = std::array<std::string_view, POINTER_ROWS>;

// '#' is black, '.' is white, and a blank lets the screen through.
// clang-format off
constexpr pointer_shape arrow_shape = {
    " ..             ",
    ".##..           ",
    ".####..         ",
    " .#####..       ",
    " .#######..     ",
    "  .########..   ",
    "  .##########.  ",
    "   .#####....   ",
    "   .#####.      ",
    "    .##..#.     ",
    "    .##. .#.    ",
    "     .#.  .#.   ",
    "     .#.   .#.  ",
    "      .     .#. ",
    "             .  ",
    "                ",
};
// Half the width of the other arrow, for modes with wide pixels. SDL wants a cursor's width to be
// a multiple of 8.
constexpr pointer_shape narrow_arrow_shape = {
    " .      ",
    ".#.     ",
    ".##.    ",
    ".###.   ",
    ".####.  ",
    " .####. ",
    " .#####.",
    " .###.. ",
    " .###.  ",
    "  .#.#. ",
    "  .#.#. ",
    "  .#..#.",
    "  .#..#.",
    "   .  . ",
    "        ",
    "        ",
};
// clang-format on
constexpr pointer_shape blank_shape = {"        "};

// Null until the first mouse_cursor_init with a screen makes them; later mode changes use the same
// ones.
SDL_Cursor* cursor_arrow = nullptr;
SDL_Cursor* cursor_arrow_narrow = nullptr;
SDL_Cursor* cursor_blank = nullptr;
bool cursor_use_narrow = false;

// A bit set only in the current state is a press, one set only in the previous state a release.
mouse_button_bits mouse_buttons_prev = 0;
mouse_button_bits mouse_buttons_cur = 0;

// The saved position, running from 0 to FAR_EDGE across the screen.
constexpr int FAR_EDGE = 16383;
int mouse_rel_x = 0;
int mouse_rel_y = 0;

// Packs a shape into the two bit masks SDL takes. Black sets both bits, white only the second, and
// a blank neither.
SDL_Cursor* make_cursor(const pointer_shape& shape)
{
    std::array<Uint8, 2 * POINTER_ROWS> black{};
    std::array<Uint8, 2 * POINTER_ROWS> opaque{};
    int bit = 0;
    for (const std::string_view row : shape) {
        for (const char pixel : row) {
            // The leftmost pixel is the highest bit of its byte: pixel 10 goes to byte 1, shifted
            // left by 5.
            black[bit / 8] |= (pixel == '#') << (7 - bit % 8);
            opaque[bit / 8] |= (pixel != ' ') << (7 - bit % 8);
            ++bit;
        }
    }
    // The height follows from the pixels counted, so a shape may leave rows out. The blank shape
    // has one row of 8 and its other rows are empty views, which gives 8 / 8 = 1.
    const int width = static_cast<int>(shape[0].size());
    return SDL_CreateCursor(black.data(), opaque.data(), width, bit / width, 0, 0);
}

bool make_cursors()
{
    cursor_arrow = make_cursor(arrow_shape);
    cursor_arrow_narrow = make_cursor(narrow_arrow_shape);
    cursor_blank = make_cursor(blank_shape);
    if (!cursor_arrow || !cursor_arrow_narrow || !cursor_blank)
        return false;
    // Hiding the pointer means switching to the blank shape, so SDL's own cursor stays enabled
    // throughout.
    SDL_SetCursor(cursor_blank);
    SDL_ShowCursor(SDL_ENABLE);
    return true;
}

bool pressed(mouse_button_bits button)
{
    return (mouse_buttons_cur & ~mouse_buttons_prev & button) != 0;
}

bool take_release(mouse_button_bits button)
{
    const mouse_button_bits released = mouse_buttons_prev & ~mouse_buttons_cur & button;
    // Forgetting the button here is what makes a release count once. With 5 before and 4 now, the
    // left button's release leaves 4, and a second call finds nothing.
    mouse_buttons_prev &= ~released;
    return released != 0;
}

int to_fraction(int position, int size)
{
    // Column 160 of 320 becomes 160 * 16383 / 319 = 8217, which from_fraction turns into column
    // 320 of 640. A size of 0, before any mode is set, gives the middle.
    return size == 0 ? FAR_EDGE / 2 : std::clamp(position, 0, size - 1) * FAR_EDGE / (size - 1);
}

int from_fraction(int fraction, int size)
{
    return fraction * (size - 1) / FAR_EDGE;
}

} // namespace

void mouse_cursor_init()
{
    if (!mouse_enabled || !vga_screen)
        return;
    if (!cursor_arrow && !make_cursors()) {
        std::fprintf(stderr, "tib: SDL create cursor failed - %s\n     mouse support disabled...\n",
                     SDL_GetError());
        mouse_enabled = false;
    }
    // Chosen anew for each mode, but seen only at the next mouse_pointer_show.
    cursor_use_narrow = has_wide_pixels(vga_mode);
}

void mouse_pointer_show()
{
    if (mouse_enabled)
        SDL_SetCursor(cursor_use_narrow ? cursor_arrow_narrow : cursor_arrow);
}

void mouse_pointer_hide()
{
    if (mouse_enabled)
        SDL_SetCursor(cursor_blank);
}

key_code poll_key(int /*console*/)
{
    return vga_pollkey();
}

key_code wait_key_or_mouse(int /*console*/)
{
    const key_code key = vga_waitinput();
    if (key == KEY_NONE && mouse_enabled)
        mouse_update_buttons();
    return key;
}

key_code wait_key_or_mouse_with_pointer(int console)
{
    mouse_pointer_show();
    const key_code key = wait_key_or_mouse(console);
    mouse_pointer_hide();
    return key;
}

void mouse_update_buttons()
{
    vga_mousepoll();
    // The old state has to be kept before the new one overwrites it. The buttons come from the
    // events taken so far, not from vga_mousepoll's result, which may already be ahead of them.
    mouse_buttons_prev = mouse_buttons_cur;
    mouse_buttons_cur = vga_mousebuttons();
}

point mouse_position()
{
    return {vga_mousex(), vga_mousey()};
}

bool mouse_left_pressed()
{
    return pressed(MOUSE_LEFT);
}

bool mouse_right_pressed()
{
    return pressed(MOUSE_RIGHT);
}

bool mouse_left_released()
{
    return take_release(MOUSE_LEFT);
}

bool mouse_right_released()
{
    return take_release(MOUSE_RIGHT);
}

void mouse_save_position()
{
    if (!mouse_enabled)
        return;
    mouse_rel_x = to_fraction(vga_mousex(), vga_width());
    mouse_rel_y = to_fraction(vga_mousey(), vga_height());
}

void mouse_restore_position()
{
    mouse_restore_position_for_size(vga_width(), vga_height());
}

void mouse_restore_position_for_size(int width, int height)
{
    if (!mouse_enabled)
        return;
    vga_mousewarp(from_fraction(mouse_rel_x, width), from_fraction(mouse_rel_y, height));
    // Done even if the pointer could not be moved. A button let go before the next update then
    // gives no release on the new screen.
    mouse_buttons_prev = mouse_buttons_cur = 0;
}

} // namespace tib
