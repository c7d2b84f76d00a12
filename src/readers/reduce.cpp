// Reducing a picture to the size of a thumbnail, by averaging blocks of it.
#include "readers/reduce.h"

#include "base/reduction.h"
#include "readers/rows.h"

#include <algorithm>

namespace tib {
namespace {

rgb8 average(const std::uint8_t* indexes, std::size_t width, const planar_palette& palette,
             box block)
{
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    for (int y = block.y0; y <= block.y1; ++y) {
        const std::uint8_t* const row = indexes + y * width;
        for (int x = block.x0; x <= block.x1; ++x) {
            red += palette.red[row[x]];
            green += palette.green[row[x]];
            blue += palette.blue[row[x]];
        }
    }
    const auto mean = [count = block.width() * block.height()](std::uint64_t sum) {
        return static_cast<std::uint8_t>(sum / count);
    };
    return {mean(red), mean(green), mean(blue)};
}

} // namespace

small_picture make_thumbnail_rgb(const std::uint8_t* indexes, extent size,
                                 const planar_palette& palette, extent bounds)
{
    const bool fits = size.width <= bounds.width && size.height <= bounds.height;
    const extent made = fits ? size : fitted_size(size, bounds);
    const reduction shrink = {size, made};
    const extent block_size = fits ? extent{1, 1} : shrink.block();

    small_picture thumbnail = {made};
    thumbnail.pixels.resize(area(made) * PIXEL_BGR);
    std::uint8_t* pixel = thumbnail.pixels.data();
    for (int y = 0; y < made.height; ++y) {
        for (int x = 0; x < made.width; ++x, pixel += PIXEL_BGR) {
            box block = box_at({shrink.source_column(x), shrink.source_row(y)}, block_size);
            block.x1 = std::min(block.x1, size.width - 1);
            block.y1 = std::min(block.y1, size.height - 1);
            store_bgr(pixel, average(indexes, size.width, palette, block));
        }
    }
    return thumbnail;
}

} // namespace tib
