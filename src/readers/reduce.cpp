// Reducing a picture to the size of a thumbnail, by averaging blocks of it.
#include "readers/reduce.h"

#include "base/reduction.h"
#include "readers/rows.h"

#include <algorithm>

namespace tib {
namespace {

// Turns an indexed picture into a smaller one in full colour. Indexes cannot be averaged
// themselves, so each is looked up in the palette and its components are summed.
// make_thumbnail_rgb assigns every pixel of the result a block of the source, has add_span gather
// the sums one source row at a time, and lets average divide them once the block's last row is in.
struct colour_sum {
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
};

// Both ends are included. The sum is added to, not replaced, so that a block can be gathered over
// several rows.
void add_span(const std::uint8_t* row, int x0, int x1, const planar_palette& palette,
              colour_sum& sum)
{
    for (int x = x0; x <= x1; ++x) {
        sum.red += palette.red[row[x]];
        sum.green += palette.green[row[x]];
        sum.blue += palette.blue[row[x]];
    }
}

// Needs the block as clipped to the picture, so that the divisor matches the pixels summed.
// Fractions are dropped: 10, 20, 31 and 40 add up to 101 and give 25.
rgb8 average(const colour_sum& sum, box block)
{
    const auto mean = [count = block.width() * block.height()](std::uint64_t part) {
        return static_cast<std::uint8_t>(part / count);
    };
    return {mean(sum.red), mean(sum.green), mean(sum.blue)};
}

} // namespace

small_picture make_thumbnail_rgb(const std::uint8_t* indexes, extent size,
                                 const planar_palette& palette, extent bounds)
{
    // One side too long is enough to call for a reduction: 200 x 50 does not fit into 100 x 100.
    const bool fits = size.width <= bounds.width && size.height <= bounds.height;
    const extent made = fits ? size : fitted_size(size, bounds);
    const reduction shrink = {size, made};
    const extent block_size = fits ? extent{1, 1} : shrink.block();

    small_picture thumbnail = {made};
    thumbnail.pixels.resize(area(made) * PIXEL_BGR);
    std::uint8_t* pixel = thumbnail.pixels.data();
    const std::size_t width = size.width;
    std::vector<box> blocks(made.width);
    std::vector<colour_sum> sums(made.width);
    for (int y = 0; y < made.height; ++y) {
        for (int x = 0; x < made.width; ++x) {
            box& block = blocks[x];
            block = box_at({shrink.source_column(x), shrink.source_row(y)}, block_size);
            // A block may stick out at the right or bottom edge, where add_span would read beyond
            // the row or the picture.
            block.x1 = std::min(block.x1, size.width - 1);
            block.y1 = std::min(block.y1, size.height - 1);
        }
        // The blocks of a row share their rows of the picture, which are read in turn, as they
        // lie in memory.
        std::ranges::fill(sums, colour_sum{});
        // The first block can speak for all, as their vertical extent depends on y alone.
        for (int source_y = blocks[0].y0; source_y <= blocks[0].y1; ++source_y) {
            const std::uint8_t* const row = indexes + source_y * width;
            for (int x = 0; x < made.width; ++x)
                add_span(row, blocks[x].x0, blocks[x].x1, palette, sums[x]);
        }
        for (int x = 0; x < made.width; ++x, pixel += PIXEL_BGR)
            store_bgr(pixel, average(sums[x], blocks[x]));
    }
    return thumbnail;
}

} // namespace tib
