// Moving over the picture by dragging with the left button.
#include "viewer/drag.h"

#include "screen/mouse.h"
#include "screen/surface.h"
#include "viewer/drawing.h"

namespace tib {
namespace {

// The pointer is put back in the middle after every move, so that it never reaches an edge.
void move_view(view_state& view, point from, point to)
{
    view.position.x += to.x - from.x;
    view.position.y += to.y - from.y;
    const point centre = {vga_width() / 2, vga_height() / 2};
    view.drag_anchor = vga_mousewarp(centre.x, centre.y) ? centre : mouse_position();
}

} // namespace

void follow_drag(view_state& view)
{
    const point pointer = mouse_position();
    if (view.dragging) {
        if (pointer != view.drag_anchor)
            move_view(view, view.drag_anchor, pointer);
    } else if (mouse_left_pressed() && !zoom_in_effect()) {
        move_view(view, pointer, view.drag_reference);
        view.drag_reference = pointer;
        view.dragging = true;
    }

    if (vga_mousebuttons() & MOUSE_LEFT)
        return;
    if (view.dragging)
        end_drag(view);
    else
        view.drag_reference = pointer;
}

void end_drag(view_state& view)
{
    if (view.dragging)
        vga_mousewarp(view.drag_reference.x, view.drag_reference.y);
    view.dragging = false;
}

} // namespace tib
