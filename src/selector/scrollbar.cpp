// The scrollbar along the bottom of the selector.
#include "selector/scrollbar.h"

#include "screen/draw.h"
#include "selector/layout.h"
#include "ui/frames.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tib {
namespace {

// Lays out, draws and hit-tests a horizontal scrollbar. The buttons, trough and thumb are worked
// out afresh from fs_scrollbar_box, so they follow the screen size. Drawing stores the thumb in
// sb_thumb and fs_scrollbar_part_at compares the pointer with that, so the bar must be redrawn
// after the page changes for clicks to match.
constexpr int MARGIN = 5;
constexpr int THICKNESS = 16; // also the length of an arrow button

// In a very long list the thumb would otherwise shrink to nothing, and could not be grabbed.
constexpr int SHORTEST_THUMB = 6;

std::optional<box> sb_thumb;

// Box edges are inclusive: the button covers x0 to x0 + 15 and the trough begins at x0 + 16.
box left_button()
{
    const box bar = fs_scrollbar_box();
    return {bar.x0, bar.y0, bar.x0 + THICKNESS - 1, bar.y1};
}

box right_button()
{
    const box bar = fs_scrollbar_box();
    return {bar.x1 - THICKNESS + 1, bar.y0, bar.x1, bar.y1};
}

box trough()
{
    const box bar = fs_scrollbar_box();
    return {bar.x0 + THICKNESS, bar.y0, bar.x1 - THICKNESS, bar.y1};
}

// A raised triangle: its upper and left sides catch the light.
void draw_arrow_button(box button, bool points_left)
{
    draw_button(button, selector_colours());
    const box arrow = button.grown(-3);
    const int tip = points_left ? arrow.x0 : arrow.x1;
    const int base = points_left ? arrow.x1 : arrow.x0;
    const int middle = (arrow.y0 + arrow.y1) / 2;

    ui_setpen(ui_col_darkest);
    if (points_left) {
        vga_line(tip, middle + 1, base, arrow.y1);
        vga_line(base, arrow.y0, base, arrow.y1);
    } else {
        vga_line(base, arrow.y1, tip, middle + 1);
    }
    // The light edges come last, so they win the corners they share with dark ones. The upright
    // edge is lit only when the arrow points right, as it is then the left side.
    ui_setpen(ui_col_light);
    vga_line(tip, middle, base, arrow.y0);
    if (!points_left)
        vga_line(base, arrow.y0, base, arrow.y1);
}

// Rounds down; the 64-bit part keeps the product from overflowing. The whole must not be 0.
int in_proportion(std::int64_t part, int whole, int length)
{
    return static_cast<int>(part * length / whole);
}

} // namespace

box fs_scrollbar_box()
{
    return box_at({MARGIN, fs_height - MARGIN - THICKNESS}, {fs_width - 2 * MARGIN, THICKNESS});
}

box fs_scrollbar_thumb(int first, int total, int visible)
{
    const box track = trough();
    // The last page may be part empty: from entry 200 of 230, a page of 100 shows 30.
    const int shown = std::min(visible, total - first);
    const int length = std::max(in_proportion(shown, total, track.width()), SHORTEST_THUMB);
    // A thumb held at its shortest could stick out at the end. In a trough of 600, entry 19900 of
    // 20000 falls at 597, but a thumb of 6 is kept at 594.
    const int offset = std::min(in_proportion(first, total, track.width()), track.width() - length);
    return box_at({track.x0 + offset, track.y0}, {length, THICKNESS});
}

void fs_scrollbar_draw(int first, int total, int visible)
{
    fill_box(fs_scrollbar_box(), ui_col_medium);
    draw_arrow_button(left_button(), true);
    draw_arrow_button(right_button(), false);
    draw_3d_frame(trough(), 1, relief::sunken, ui_col_light, ui_col_dark);
    sb_thumb = total > 0 ? std::optional(fs_scrollbar_thumb(first, total, visible)) : std::nullopt;
    if (sb_thumb)
        draw_button(*sb_thumb, selector_colours());
}

scrollbar_part fs_scrollbar_part_at(point at)
{
    // The arrows are tested before sb_thumb, so they answer even when the list is empty.
    if (left_button().contains(at))
        return scrollbar_part::left_arrow;
    if (right_button().contains(at))
        return scrollbar_part::right_arrow;
    if (!sb_thumb || !trough().contains(at))
        return scrollbar_part::none;
    if (sb_thumb->contains(at))
        return scrollbar_part::thumb;
    return at.x < sb_thumb->x0 ? scrollbar_part::before_thumb : scrollbar_part::after_thumb;
}

int fs_scrollbar_x_to_index(int x, int total)
{
    const box track = trough();
    // The reverse of the thumb's offset: 150 columns into a trough of 600, with 200 entries, gives
    // 50. Clamping lets a drag run past either end.
    return in_proportion(std::clamp(x, track.x0, track.x1) - track.x0, track.width(), total);
}

} // namespace tib
