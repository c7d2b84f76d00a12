// What the modal boxes and pages have in common.
#include "ui/dialog.h"

#include "screen/mouse.h"
#include "screen/surface.h"
#include "ui/frames.h"

namespace tib {

box centred_box(extent span)
{
    return {(vga_width() - span.width) / 2, (vga_height() - span.height) / 2,
            (vga_width() + span.width) / 2, (vga_height() + span.height) / 2};
}

saved_area save_behind(box edge)
{
    return save_area({0, edge.y0, vga_width() - 1, edge.y1});
}

void draw_panel(box edge, const ui_colours& colours)
{
    fill_box(edge, colours.medium);
    draw_button(edge, colours);
}

dialog_event wait_in_dialog(int console)
{
    const key_code key = wait_key_or_mouse_with_pointer(console);
    const bool left = mouse_left_released();
    const bool right = mouse_right_released();
    // A release reported along with a key is an old one, and must not overrule the key.
    const bool fresh = key == KEY_NONE && mouse_enabled;
    return {key, fresh && left, fresh && right};
}

} // namespace tib
