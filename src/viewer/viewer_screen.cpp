// Setting the viewer's video mode, and the facts about it that drawing needs.
#include "viewer/viewer_screen.h"

#include "config/settings.h"
#include "screen/display.h"
#include "screen/draw.h"
#include "ui/colours.h"
#include "viewer/mode_choice.h"
#include "viewer/palette.h"

namespace tib {
namespace {

// Picks a video mode that can be had, enters it or just clears it, and records its measures in
// globals for drawing to read. The colours are worked out last, and can be redone by themselves
// while the mode stays.
int mode_or_fallback(int wanted)
{
    for (const int mode : {wanted, int{MODE_640X480X8}, int{MODE_360X480X8}}) {
        if (mode_available(mode))
            return mode;
    }
    // Given without asking, so there is a mode to return even when none of the three is available.
    return MODE_320X200X8;
}

} // namespace

bool virtual_mode = false;
int screen_width = 0;
int screen_height = 0;
int screen_bytes_per_pixel = 0;
int screen_colours = 0;

void set_viewer_mode()
{
    fs_screen_up = false;
    current_mode = mode_or_fallback(current_mode);
    if (vga_getmode() == current_mode)
        vga_clearscreen();
    else
        vga_setmode(current_mode);

    virtual_mode = has_wide_pixels(current_mode);
    screen_width = mode_canvas(current_mode).width;
    screen_height = mode_height(current_mode);
    // These two describe the mode in force, so it must be set by now.
    screen_bytes_per_pixel = vga_moderow_now().bytes_per_pixel;
    screen_colours = vga_colourcount();

    if (current_mode == MODE_640X480X4)
        set_16col_palette();
    update_colours();
}

void update_colours()
{
    make_adjusted_tables(picture_palette_out);
    set_palette_range(0, PALETTE_SIZE, viewer_palette6);
}

} // namespace tib
