// Keeping the pixels that a dialog or a menu is about to cover.
#include "ui/saved_area.h"

#include "screen/console.h"
#include "screen/draw.h"

#include <utility>

namespace tib {
namespace {

// Room for the deepest mode, so that putting the pixels back is safe whatever the mode is by then.
constexpr std::size_t MAX_BYTES_PER_PIXEL = 4;

} // namespace

saved_area save_area(box place)
{
    unique_pixels pixels(alloc_pixels(place.height(), place.width() * MAX_BYTES_PER_PIXEL));
    if (pixels) {
        vga_boxcontext(vga_getmode());
        vga_readrect(place.x0, place.y0, place.width(), place.height(), pixels.get());
    }
    return {place, std::move(pixels)};
}

bool restore_area(saved_area& saved)
{
    if (!saved)
        return false;
    const box place = saved.place;
    vga_boxcontext(vga_getmode());
    vga_writerect(place.x0, place.y0, place.width(), place.height(), saved.pixels.get());
    saved.pixels.reset();
    return true;
}

} // namespace tib
