// The bevelled look: frames, buttons and embossed lettering.
#include "ui/frames.h"

#include "screen/draw.h"
#include "ui/text.h"

namespace tib {
namespace {

// Builds the raised and sunken look of boxes and lettering from plain lines, fills and repeated
// text. A bevel is two strokes, one along the left and top and one along the right and bottom;
// swapping their colours turns raised into sunken. The drawing functions set the pen themselves
// and leave it at the last colour they used.
constexpr point LEFT_LABEL_OFFSET = {5, 4};
constexpr int CENTRED_LABEL_TOP = 6;

void draw_left_and_top(box edge, int colour)
{
    ui_setpen(colour);
    vga_line(edge.x0, edge.y1, edge.x0, edge.y0);
    vga_line(edge.x0, edge.y0, edge.x1, edge.y0);
}

void draw_right_and_bottom(box edge, int colour)
{
    ui_setpen(colour);
    vga_line(edge.x1, edge.y0, edge.x1, edge.y1);
    vga_line(edge.x1, edge.y1, edge.x0, edge.y1);
}

point label_start(box edge, std::string_view label, label_place place)
{
    if (place == label_place::left)
        return {edge.x0 + LEFT_LABEL_OFFSET.x, edge.y0 + LEFT_LABEL_OFFSET.y};
    // With 25 pixels to spare the label starts 12 in; one wider than the box starts left of it.
    const int spare = edge.width() - text_width(TEXT_NORMAL, label);
    return {edge.x0 + spare / 2, edge.y0 + CENTRED_LABEL_TOP};
}

} // namespace

void fill_box(box area, int colour)
{
    vga_fillrect(area.x0, area.y0, area.width(), area.height(), ui_colour_to_pixel(colour));
}

void draw_3d_frame(box edge, int thickness, relief shape, int light, int dark)
{
    const bool raised = shape == relief::raised;
    // Ring 0 lies on the edge itself, and a thickness of 0 draws nothing.
    for (int ring = 0; ring < thickness; ++ring) {
        draw_left_and_top(edge.grown(-ring), raised ? light : dark);
        draw_right_and_bottom(edge.grown(-ring), raised ? dark : light);
    }
}

void erase_frame(box edge, int thickness)
{
    draw_3d_frame(edge, thickness, relief::raised, ui_col_medium, ui_col_medium);
}

void draw_button(box edge, const ui_colours& colours, std::string_view label, label_place place)
{
    const auto [x0, y0, x1, y1] = edge;
    // The light stroke stops a pixel short, which leaves the whole right and bottom edge, corners
    // included, to the darkest line.
    draw_left_and_top({x0, y0, x1 - 1, y1 - 1}, colours.light);
    draw_right_and_bottom(edge, colours.darkest);
    draw_right_and_bottom({x0 + 2, y0 + 2, x1 - 1, y1 - 1}, colours.dark);
    if (label.empty())
        return;
    const point start = label_start(edge, label, place);
    ui_setpen(colours.black);
    draw_text(start.x, start.y, TEXT_NORMAL, label);
}

int draw_text_3d(int x, int y, int size, std::string_view text, relief shape,
                 const ui_colours& colours)
{
    const bool raised = shape == relief::raised;
    ui_setpen(raised ? colours.light : colours.dark);
    draw_text(x - 1, y - 1, size, text);
    ui_setpen(raised ? colours.dark : colours.light);
    draw_text(x + 1, y + 1, size, text);
    // Black goes last, so that it covers what the two shifted copies put under it.
    ui_setpen(colours.black);
    return draw_text(x, y, size, text);
}

int erase_text_3d(int x, int y, int size, std::string_view text)
{
    // The erasure covers the same pixels only if position, size and text are those of the drawing.
    return draw_text_3d(x, y, size, text, relief::raised,
                        {.light = ui_col_medium, .dark = ui_col_medium, .black = ui_col_medium});
}

} // namespace tib
