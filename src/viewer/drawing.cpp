// Putting the picture on the screen: as it is, enlarged, or zoomed to fit.
#include "viewer/drawing.h"

#include "base/reduction.h"
#include "config/settings.h"
#include "screen/draw.h"
#include "viewer/mode_choice.h"
#include "viewer/palette.h"
#include "viewer/rows.h"
#include "viewer/viewer_screen.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tib {
namespace {

using row_buffer = std::array<std::uint8_t, MAX_SCREEN_WIDTH * PIXEL_BGR>;

// Every row goes to the screen through this pointer. redraw_picture() sets it anew each time,
// before any of the drawing functions run.
row_converter* line_drawer = draw_line;

// The columns of the picture that one screen pixel stands for.
int pixel_width()
{
    // In a virtual mode screen_width counts picture columns, two to each real pixel, so widths and
    // x positions are divided by this before they reach the screen.
    return virtual_mode ? 2 : 1;
}

// The real screen pixels that a drawing of this size, as the viewer counts it, will take up.
box place_for(extent size)
{
    // Centred in the viewer's columns first, then converted: in a virtual mode a corner at 220 and
    // a width of 200 become 110 and 100.
    const point corner = cfg.centre ? centred(size, {screen_width, screen_height}) : point{};
    return box_at({corner.x / pixel_width(), corner.y}, {size.width / pixel_width(), size.height});
}

// The source column or row, source_of(i), for each of so many on the screen.
template <typename Function>
std::vector<int> sources(int count, Function source_of)
{
    std::vector<int> list(count);
    for (int i = 0; i < count; ++i)
        list[i] = static_cast<int>(source_of(i));
    return list;
}

// Fills the place with rows that build(i, buffer) makes, counting from its top.
template <typename Build>
void draw_rows(box place, Build build)
{
    // One buffer serves all rows and is not cleared between them. build() must fill it for row 0,
    // but may leave it alone later to repeat the row above.
    row_buffer buffer;
    for (int i = 0; i < place.height(); ++i) {
        build(i, buffer.data());
        line_drawer(buffer.data(), place.x0, place.y0 + i, place.width());
    }
}

void draw_picked(const picture_view& picture, box place, const std::vector<int>& columns,
                 const std::vector<int>& rows)
{
    draw_rows(place, [&](int i, std::uint8_t* out) {
        // Neighbouring rows with the same source are picked once: at scale 3, two rows out of
        // three reuse the buffer.
        if (i == 0 || rows[i] != rows[i - 1])
            pick_pixels(picture, rows[i], columns, out);
    });
}

// Clears the strips above, left, right and below. x1 and y1 are the last pixels inside the place,
// hence the + 1; the right and lower strips reach past the screen and rely on being clipped.
void clear_around(box place)
{
    vga_fillrect(0, 0, vga_width(), place.y0, 0);
    vga_fillrect(0, place.y0, place.x0, place.height(), 0);
    vga_fillrect(place.x1 + 1, place.y0, vga_width(), place.height(), 0);
    vga_fillrect(0, place.y1 + 1, vga_width(), vga_height(), 0);
}

void draw_reduced(const picture_view& picture, box place)
{
    const reduction zoom = {picture.size, {place.width(), place.height()}};
    const auto columns = sources(place.width(), [&](int x) { return zoom.source_column(x); });
    const auto rows = sources(place.height(), [&](int y) { return zoom.source_row(y); });

    // play_animation() has cleared the screen once before its first frame.
    if (!anim_playing)
        clear_around(place);
    if (!smooth_virtual_zoom) {
        draw_picked(picture, place, columns, rows);
        return;
    }
    draw_rows(place, [&](int i, std::uint8_t* out) {
        average_pixels(picture, rows[i], columns, zoom.block(), out);
    });
}

void redraw_zoomed(const picture_view& picture)
{
    const extent from = picture.size;
    const extent fitted = fitted_size(from, {screen_width, screen_height});
    // In a virtual mode a fitted width of 1 would halve to 0 columns, so at least one real pixel
    // is kept.
    const box place = place_for({std::max(fitted.width, pixel_width()), fitted.height});
    if (from.width > fitted.width) {
        draw_reduced(picture, place);
        return;
    }
    // Covers enlarging, and pictures that lose only height. The 64-bit index keeps the product
    // from overflowing; 100 columns shown on 640 end at 639 * 100 / 640 = 99.
    draw_picked(
        picture, place,
        sources(place.width(), [&](std::int64_t i) { return i * from.width / place.width(); }),
        sources(place.height(), [&](std::int64_t i) { return i * from.height / place.height(); }));
}

void draw_enlarged(const picture_view& picture, box place, view_position from)
{
    // Indexed pixels are palette numbers, which cannot be blended, so they are always picked.
    if (smooth_scaled && picture_pixel_size == PIXEL_BGR) {
        draw_rows(place, [&](int i, std::uint8_t* out) {
            interpolate_pixels(picture, from.x, from.y + i, place.width(), {scale, interp_step},
                               out);
        });
        return;
    }
    // The offset is added before dividing, so a source pixel can be cut at the edge: at scale 3
    // from 4, the columns are 1, 1, 2, 2, 2, 3.
    draw_picked(picture, place,
                sources(place.width(),
                        [&](std::int64_t i) { return (from.x + i * pixel_width()) / scale; }),
                sources(place.height(), [&](std::int64_t i) { return (from.y + i) / scale; }));
}

void draw_virtual(const picture_view& picture, box place, point from)
{
    draw_rows(place, [&](int i, std::uint8_t* out) {
        const int y = from.y + i;
        // Takes the right-hand pixel of each pair: 1, 3, 5 from column 0. With an odd width the
        // last column is dropped, which keeps x inside the row.
        for (int cell = 0, x = from.x + 1; cell < place.width(); ++cell, x += 2)
            out[cell] = smooth_virtual_zoom ? get_pixel_virtual(picture, x, y) : picture.row(y)[x];
    });
}

void draw_unscaled(const picture_view& picture, box place, point from)
{
    // The two narrowest modes always get their rows drawn from edge to edge.
    if (current_mode == MODE_320X200X8 || current_mode == MODE_320X240X8)
        vga_fillrect(0, place.y0, screen_width, place.height(), 0);
    // Rows are passed straight from the picture without a copy. The column offset is in bytes, so
    // it is multiplied by the pixel size.
    for (int i = 0; i < place.height(); ++i) {
        line_drawer(picture.row(from.y + i) + from.x * picture_pixel_size, place.x0, place.y0 + i,
                    place.width());
    }
}

} // namespace

// Used as a divisor, so it must stay at 1 or more; change_scale() clamps it.
int scale = 1;
bool smooth_scaled = false;
int interp_step = 1;
// Only the user's wish; zoom_in_effect() says whether the picture is really zoomed.
bool zoom_on = false;
// Chooses averaging over picking for reduced pictures, and also smooths unscaled ones in a virtual
// mode.
bool smooth_virtual_zoom = false;
bool anim_playing = false;

viewport viewport_of(const picture_view& picture)
{
    return {picture.size, {screen_width, screen_height}, scale};
}

bool zoom_in_effect(const picture_view& picture)
{
    // One side is enough: 800x400 is too big for 640x480.
    const bool too_big = picture.size.width > screen_width || picture.size.height > screen_height;
    return zoom_on && (too_big || !cfg.zoom_reduce_only);
}

// The position counts enlarged pixels and is not checked here, so the caller must have it within
// the limits already.
void redraw_picture(view_position position, const picture_view& picture)
{
    // An indexed picture gets its adjustments from the palette instead.
    const bool line_drawer_bc =
        picture_pixel_size == PIXEL_BGR && (brightness != 0 || contrast != 1.0 || gamma != 1.0);
    line_drawer = line_drawer_bc ? draw_line_with_bc : draw_line;

    const box place = place_for(covered_size(viewport_of(picture)));
    const point source = {static_cast<int>(position.x / scale),
                          static_cast<int>(position.y / scale)};
    // The order matters: a zoom overrides scale and position, and draw_enlarged() comes before the
    // virtual case because it handles virtual modes itself.
    if (zoom_in_effect(picture))
        redraw_zoomed(picture);
    else if (scale > 1)
        draw_enlarged(picture, place, position);
    else if (virtual_mode)
        draw_virtual(picture, place, source);
    else
        draw_unscaled(picture, place, source);
}

} // namespace tib
