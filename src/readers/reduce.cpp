// Reducing a picture to the size of a thumbnail, by averaging blocks of it.
#include "readers/reduce.h"

#include "readers/rows.h"

#include <algorithm>

namespace tib {
namespace {

int scaled(std::int64_t length, int numerator, int denominator)
{
    return static_cast<int>(length * numerator / denominator);
}

extent fitted(extent size, extent bounds)
{
    extent fit = {bounds.width, scaled(size.height, bounds.width, size.width)};
    if (fit.height > bounds.height)
        fit = {scaled(size.width, bounds.height, size.height), bounds.height};
    return {std::max(fit.width, 1), std::max(fit.height, 1)};
}

// The first of `from` source pixels that falls in pixel `index` of `to`.
int first_source(std::int64_t index, int from, int to)
{
    return static_cast<int>((index * from + to - 1) / to);
}

// One more than the rounded step from block to block, so that neighbours overlap a little.
int block_length(int from, int to)
{
    return (2 * from + to) / (2 * to) + 1;
}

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
    const extent made = fits ? size : fitted(size, bounds);
    const extent block_size =
        fits ? extent{1, 1}
             : extent{block_length(size.width, made.width), block_length(size.height, made.height)};

    small_picture thumbnail = {made};
    thumbnail.pixels.resize(static_cast<std::size_t>(made.width) * made.height * PIXEL_BGR);
    std::uint8_t* pixel = thumbnail.pixels.data();
    for (int y = 0; y < made.height; ++y) {
        for (int x = 0; x < made.width; ++x, pixel += PIXEL_BGR) {
            // A block hangs from the first row and the last column that fall in its pixel.
            box block = box_at({first_source(x + 1, size.width, made.width) - 1,
                                first_source(y, size.height, made.height)},
                               block_size);
            block.x1 = std::min(block.x1, size.width - 1);
            block.y1 = std::min(block.y1, size.height - 1);
            store_bgr(pixel, average(indexes, size.width, palette, block));
        }
    }
    return thumbnail;
}

} // namespace tib
