// The window's surface: which mode it is in, and which of its rows the window has yet to show.
#include "screen/surface.h"

#include <algorithm>

#include <SDL.h>

namespace tib {
namespace {

constexpr int EMPTY_BAND_TOP = 1 << 30;
constexpr int EMPTY_BAND_BOTTOM = -1;

// One band covers everything drawn: marking rows 10 to 12 and then row 200 sends 10 to 200. The
// empty values lose to any real row in mark_rows_dirty.
int vga_dirty_top = EMPTY_BAND_TOP;
int vga_dirty_bottom = EMPTY_BAND_BOTTOM;

} // namespace

int vga_mode = MODE_TEXT;
SDL_Surface* vga_screen = nullptr;
bool vga_quit_requested = false;

int vga_getmode()
{
    return vga_mode;
}

const vga_moderow& vga_moderow_now()
{
    return vga_modes[vga_mode];
}

int vga_width()
{
    return vga_moderow_now().width;
}

int vga_height()
{
    return vga_moderow_now().height;
}

int vga_colourcount()
{
    return vga_moderow_now().colours;
}

void mark_rows_dirty(int top, int bottom)
{
    vga_dirty_top = std::min(vga_dirty_top, top);
    vga_dirty_bottom = std::max(vga_dirty_bottom, bottom);
}

void vga_flush()
{
    if (vga_quit_requested)
        return;
    const int top = std::max(vga_dirty_top, 0);
    // Rows marked outside the screen are cut off here. Before a mode is set the height is 0, so
    // bottom is -1 and the null surface is never passed to SDL.
    const int bottom = std::min(vga_dirty_bottom, vga_height() - 1);
    if (top <= bottom)
        SDL_UpdateRect(vga_screen, 0, top, vga_width(), bottom - top + 1);
    vga_dirty_top = EMPTY_BAND_TOP;
    vga_dirty_bottom = EMPTY_BAND_BOTTOM;
}

} // namespace tib
