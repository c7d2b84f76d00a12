// The palette, the pen, and everything that puts pixels on the screen.
#include "screen/draw.h"

#include "base/geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

namespace tib {
namespace {

static_assert(std::endian::native == std::endian::little,
              "pixels are stored as the low bytes of their values");

// The palette is kept twice: six-bit components as callers set them, for reading back, and
// eight-bit ones for SDL.
palette6 vga_palette;
std::array<SDL_Color, PALETTE_SIZE> vga_sdlcolours;
bool vga_palette_pending = false;

// Stretches a component of so many bits, found at that position in the colour, to eight.
constexpr Uint8 widen(int colour, int position, int bits)
{
    // Scaling by the largest value makes full stay full: of six bits, 63 gives 255 and 32 gives
    // 129.
    const int top = (1 << bits) - 1;
    return static_cast<Uint8>(((colour >> position) & top) * 255 / top);
}

void hand_over_palette()
{
    // Without a screen the change stays pending and is handed over by a later call. Sending the
    // whole palette at once saves a call to SDL for each entry.
    if (vga_palette_pending && vga_screen) {
        SDL_SetColors(vga_screen, vga_sdlcolours.data(), 0, PALETTE_SIZE);
        vga_palette_pending = false;
    }
}

// The surface's value for a colour whose red and blue have `bits` bits, and green `green_bits`.
Uint32 map_colour(int colour, int bits, int green_bits)
{
    // Blue is lowest, then green, then red. With 5 and 6 bits red starts at bit 11, so 0xF800 is
    // pure red.
    return SDL_MapRGB(vga_screen->format, widen(colour, bits + green_bits, bits),
                      widen(colour, bits, green_bits), widen(colour, 0, bits));
}

// In palette modes the colour is an index already; elsewhere it is eight bits each of red, green
// and blue.
Uint32 pixel_for_pen(int colour)
{
    return has_palette(vga_moderow_now()) ? colour : map_colour(colour, 8, 8);
}

// Fill colours differ from pen colours in 15- and 16-bit modes, where they come packed in the
// mode's own layout.
Uint32 pixel_for_fill(int colour)
{
    switch (vga_colourcount()) {
    case COLOURS_15_BIT:
        return map_colour(colour, 5, 5);
    case COLOURS_16_BIT:
        return map_colour(colour, 5, 6);
    default:
        return pixel_for_pen(colour);
    }
}

// Runs the function while the surface's memory may be touched, if it can be.
template <typename Function>
void with_pixels(Function function)
{
    if (!vga_screen)
        return;
    const bool must_lock = SDL_MUSTLOCK(vga_screen);
    // If the lock fails, the drawing is silently left out.
    if (must_lock && SDL_LockSurface(vga_screen) != 0)
        return;
    function();
    if (must_lock)
        SDL_UnlockSurface(vga_screen);
}

std::uint8_t* pixel_address(int x, int y)
{
    // Rows are pitch bytes apart, which can be more than their pixels take up.
    return static_cast<std::uint8_t*>(vga_screen->pixels) + std::ptrdiff_t{y} * vga_screen->pitch +
           std::ptrdiff_t{x} * vga_screen->format->BytesPerPixel;
}

void put_pixel(int x, int y, Uint32 pixel)
{
    // Clipping each pixel here lets put_line run off the screen.
    if (x < 0 || y < 0 || x >= vga_screen->w || y >= vga_screen->h)
        return;
    if (vga_screen->format->BytesPerPixel == 1)
        *pixel_address(x, y) = static_cast<std::uint8_t>(pixel);
    else
        std::memcpy(pixel_address(x, y), &pixel, vga_screen->format->BytesPerPixel);
}

// Bresenham's line. On a tie it steps sideways.
void put_line(point at, point end, Uint32 pixel)
{
    const int dx = std::abs(end.x - at.x);
    const int dy = std::abs(end.y - at.y);
    const point diagonal = {end.x < at.x ? -1 : 1, end.y < at.y ? -1 : 1};
    const point straight = dx > dy ? point{diagonal.x, 0} : point{0, diagonal.y};
    const int length = std::max(dx, dy);
    const int drift = std::min(dx, dy);

    // From (0,0) to (4,2) the error starts at 0 and alternates with -4, which draws (0,0), (1,1),
    // (2,1), (3,2) and (4,2).
    int error = 2 * drift - length;
    // Both ends are drawn, so a line of no length is one dot.
    for (int i = 0; i <= length; ++i) {
        put_pixel(at.x, at.y, pixel);
        const point step = error >= 0 ? diagonal : straight;
        error += error >= 0 ? 2 * (drift - length) : 2 * drift;
        at = {at.x + step.x, at.y + step.y};
    }
}

// The part of a rectangle that is on the screen. Its width or height may come out below 1.
box on_screen(int x, int y, int w, int h)
{
    // The corners are inclusive: x = -10 with w = 30 becomes columns 0 to 19.
    return {std::max(x, 0), std::max(y, 0), std::min(x + w, vga_width()) - 1,
            std::min(y + h, vga_height()) - 1};
}

// Calls copy(address on the screen, offset in the packed buffer, bytes) for each visible row.
template <typename Copy>
void for_each_row(int x, int y, int w, int h, Copy copy)
{
    hand_over_palette();
    const box area = on_screen(x, y, w, h);
    if (area.width() <= 0)
        return;
    const std::size_t pixel_bytes = vga_moderow_now().bytes_per_pixel;
    with_pixels([&] {
        for (int row = area.y0; row <= area.y1; ++row) {
            // The buffer is laid out for the whole rectangle, hidden parts included. With x = -5,
            // y = -2 and w = 20 the first visible pixel is number 45, and the buffer's hidden
            // pixels are left alone.
            const std::size_t skipped = static_cast<std::size_t>(row - y) * w + (area.x0 - x);
            copy(pixel_address(area.x0, row), skipped * pixel_bytes, area.width() * pixel_bytes);
        }
    });
}

} // namespace

int vga_pen = 0;

void vga_setpalentry(int index, rgb6 colour)
{
    const auto [red, green, blue] = in_range(colour);
    // Stored as given; only SDL's copy is made from the result of in_range.
    vga_palette[index] = colour;
    vga_sdlcolours[index] = {widen(red, 0, 6), widen(green, 0, 6), widen(blue, 0, 6), 0};
    vga_palette_pending = true;
}

void vga_loadpalette(int start, int count, const rgb6* colours)
{
    // The array is indexed by palette entry, so the first colour used is colours[start], not
    // colours[0]. vga_readpalette does the same.
    for (int index = start; index < start + count; ++index)
        vga_setpalentry(index, colours[index]);
    hand_over_palette();
}

void vga_readpalette(int start, int count, rgb6* colours)
{
    std::copy_n(vga_palette.begin() + start, count, colours + start);
}

void vga_setpen(int colour)
{
    vga_pen = colour;
}

void vga_setpenrgb(int red, int green, int blue)
{
    // Nothing is masked, so each component must be from 0 to 255. 255, 128, 0 gives 0xFF8000.
    vga_pen = red << 16 | green << 8 | blue;
}

void vga_plot(int x, int y)
{
    // The pen is converted inside the function because that can need the surface's format, and
    // with_pixels runs it only if there is a surface.
    with_pixels([&] { put_pixel(x, y, pixel_for_pen(vga_pen)); });
    mark_rows_dirty(y, y);
}

void vga_line(int x1, int y1, int x2, int y2)
{
    hand_over_palette();
    with_pixels([&] { put_line({x1, y1}, {x2, y2}, pixel_for_pen(vga_pen)); });
    mark_rows_dirty(std::min(y1, y2), std::max(y1, y2));
}

void vga_fillrect(int x, int y, int w, int h, int colour)
{
    hand_over_palette();
    const box area = on_screen(x, y, w, h);
    // A rectangle wholly off the screen has to stop here, since a negative size would wrap around
    // in SDL's unsigned fields.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    SDL_Rect rect = {static_cast<Sint16>(area.x0), static_cast<Sint16>(area.y0),
                     static_cast<Uint16>(area.width()), static_cast<Uint16>(area.height())};
    SDL_FillRect(vga_screen, &rect, pixel_for_fill(colour));
    mark_rows_dirty(area.y0, area.y1);
}

void vga_clearscreen()
{
    // Zero is black in direct modes. In palette modes it is entry 0, which vga_setmode sets before
    // it clears the screen.
    vga_fillrect(0, 0, vga_width(), vga_height(), 0);
}

// The buffer needs room for all w by h pixels in the mode's own size. No rows are marked, as the
// screen does not change.
void vga_readrect(int x, int y, int w, int h, void* pixels)
{
    for_each_row(x, y, w, h, [=](const std::uint8_t* row, std::size_t offset, std::size_t bytes) {
        std::memcpy(static_cast<std::uint8_t*>(pixels) + offset, row, bytes);
    });
}

void vga_writerect(int x, int y, int w, int h, const void* pixels)
{
    for_each_row(x, y, w, h, [=](std::uint8_t* row, std::size_t offset, std::size_t bytes) {
        std::memcpy(row, static_cast<const std::uint8_t*>(pixels) + offset, bytes);
    });
    mark_rows_dirty(y, y + h - 1);
}

void vga_writerow(int y, const void* pixels)
{
    vga_writerect(0, y, vga_width(), 1, pixels);
}

void vga_writerowpart(const void* pixels, int x, int y, int len)
{
    vga_writerect(x, y, len, 1, pixels);
}

// The pixels come back packed as in vga_readrect, not split into planes.
void vga_readplanarrow(void* pixels, int x, int y, int len)
{
    vga_readrect(x, y, len, 1, pixels);
}

} // namespace tib
