// Building one row of output from a picture's pixels: by picking, averaging or interpolating.
#include "viewer/resample.h"

#include "base/video_modes.h"
#include "readers/picture.h"
#include "viewer/palette.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tib {
namespace {

using components = std::array<int, 3>;

// Columns are taken in the order given, so a repeated one widens its pixel and a skipped one drops
// it. None is checked against the row's width. The constant PixelSize makes each copy one of fixed
// length.
template <int PixelSize>
void pick(const std::uint8_t* row, std::span<const int> columns, std::uint8_t* out)
{
    for (const std::size_t column : columns) {
        std::memcpy(out, row + column * PixelSize, PixelSize);
        out += PixelSize;
    }
}

// The mean over the block of what components_at(row, x) gives.
template <typename Components>
components block_mean(const picture_view& picture, point corner, extent block,
                      Components components_at)
{
    // The block is cut at the right and bottom edges, so that a partial block is averaged over the
    // pixels it really has: in a picture 10 wide, a block of 4 at column 8 counts 2. The corner
    // itself must lie inside the picture, or there would be nothing to divide by.
    const int width = std::min(block.width, picture.size.width - corner.x);
    const int height = std::min(block.height, picture.size.height - corner.y);
    // With components of at most 255, 32 bits hold the sum of over 16 million pixels.
    std::array<std::uint32_t, 3> sums{};
    for (int y = corner.y; y < corner.y + height; ++y) {
        const std::uint8_t* row = picture.row(y);
        for (int x = corner.x; x < corner.x + width; ++x) {
            const components pixel = components_at(row, x);
            for (int i = 0; i < 3; ++i)
                sums[i] += pixel[i];
        }
    }
    // The division rounds down: 10 and 13 average to 11.
    const std::uint32_t count = width * height;
    return {static_cast<int>(sums[0] / count), static_cast<int>(sums[1] / count),
            static_cast<int>(sums[2] / count)};
}

// Indexes mean nothing as numbers, so the colours behind them are averaged and the result is
// matched to an entry again. fill_colour_cache must have run for the picture's palette first.
std::uint8_t mean_index(const picture_view& picture, point corner, extent block)
{
    const auto [red, green, blue] =
        block_mean(picture, corner, block, [](const std::uint8_t* row, int x) {
            const rgb5 colour = palette_5bit[row[x]];
            return components{colour.red, colour.green, colour.blue};
        });
    return closest_colour(red, green, blue);
}

// The components stay in the order of the pixel's bytes, blue first, so average_pixels can copy
// them straight out.
components mean_bgr(const picture_view& picture, point corner, extent block)
{
    return block_mean(picture, corner, block, [](const std::uint8_t* row, int x) {
        const std::uint8_t* pixel = row + PIXEL_BGR * x;
        return components{pixel[0], pixel[1], pixel[2]};
    });
}

// A blend is a sum below 2^26 divided by scale squared, at most 2^18. Multiplying by a reciprocal
// of this many bits therefore gives exactly the quotient.
constexpr int RECIPROCAL_BITS = 44;

// Room for a screen's width of source pixels at the least scale, and the neighbours beyond them.
using blended_row = std::array<std::int32_t, (MAX_SCREEN_WIDTH / 2 + 4) * PIXEL_BGR>;

// Blends `count` columns from `first` on with the row below, in units of 1 / scale. The picture's
// last column stands in for those past its edge.
void blend_rows(const picture_view& picture, int first, int count, std::int64_t y,
                interpolation how, blended_row& blended)
{
    // At scale 4, y = 10 lies in row 2 with a remainder of 2, so both rows weigh 2. Where the
    // lower neighbour would be past the bottom, the row is blended with itself and keeps its
    // colours.
    const int row = static_cast<int>(y / how.scale);
    const int next_row = row + how.reach < picture.size.height ? row + how.reach : row;
    const std::uint8_t* upper = picture.row(row) + PIXEL_BGR * first;
    const std::uint8_t* lower = picture.row(next_row) + PIXEL_BGR * first;
    const auto lower_weight = static_cast<std::int16_t>(y % how.scale);
    // The weights add up to scale, so a blended component is at most 255 * 512 and is still to be
    // divided by scale. interpolate_pixels does that together with its own division.
    const auto upper_weight = static_cast<std::int16_t>(how.scale - lower_weight);

    const int inside = PIXEL_BGR * std::min(count, picture.size.width - first);
    for (int i = 0; i < inside; ++i)
        blended[i] = upper_weight * upper[i] + lower_weight * lower[i];
    // Copying from one pixel back repeats the last real column through all those past the edge.
    // That needs a real pixel to start from, so `first` must be inside the picture.
    for (int i = inside; i < PIXEL_BGR * count; ++i)
        blended[i] = blended[i - PIXEL_BGR];
}

} // namespace

// The view owns nothing: it points into picture_data and is good only while that picture stays
// loaded.
picture_view whole_picture()
{
    return {picture_data, {picture_width, picture_height}, picture_row_bytes()};
}

// The depth comes from the global picture_pixel_size, not from the view, so a view must belong to
// the loaded picture. `out` needs that many bytes for each column.
void pick_pixels(const picture_view& picture, int y, std::span<const int> columns,
                 std::uint8_t* out)
{
    if (picture_pixel_size == PIXEL_INDEXED)
        pick<PIXEL_INDEXED>(picture.row(y), columns, out);
    else
        pick<PIXEL_BGR>(picture.row(y), columns, out);
}

void average_pixels(const picture_view& picture, int y, std::span<const int> columns, extent block,
                    std::uint8_t* out)
{
    if (picture_pixel_size == PIXEL_INDEXED) {
        for (const int x : columns)
            *out++ = mean_index(picture, {x, y}, block);
    } else {
        // The copy narrows three ints, each at most 255, to bytes and returns the place after
        // them.
        for (const int x : columns)
            out = std::ranges::copy(mean_bgr(picture, {x, y}, block), out).out;
    }
}

// The last column has no right neighbour and keeps its own index. Sending it through mean_index
// could give another entry, since closest_colour works from five-bit colours.
std::uint8_t get_pixel_virtual(const picture_view& picture, int x, int y)
{
    return x + 1 < picture.size.width ? mean_index(picture, {x, y}, {2, 1}) : picture.row(y)[x];
}

// The two source rows are blended once into `blended`, and the output is then blended across from
// that. At scale 4, x = 6 and count = 5 touch source columns 1 and 2, and `reach` adds the
// neighbours to their right. The count must be at least 1.
void interpolate_pixels(const picture_view& picture, std::int64_t x, std::int64_t y, int count,
                        interpolation how, std::uint8_t* out)
{
    const int first = static_cast<int>(x / how.scale);
    const int last = static_cast<int>((x + count - 1) / how.scale);
    blended_row blended;
    blend_rows(picture, first, last - first + 1 + how.reach, y, how, blended);

    // The 1 added makes up for the reciprocal being rounded down. At scale 3 a flat 200 sums to
    // 1800, and without it the shift would give 199.
    const std::int64_t reciprocal =
        (std::int64_t{1} << RECIPROCAL_BITS) / (how.scale * how.scale) + 1;
    const std::int32_t* left = blended.data();
    int fraction = static_cast<int>(x % how.scale);
    for (int i = 0; i < count; ++i) {
        const std::int32_t* right = left + PIXEL_BGR * how.reach;
        for (int c = 0; c < PIXEL_BGR; ++c) {
            // The sum is at most 255 * 512 * 512, which fits 32 bits; the product with the
            // reciprocal needs the 64 bits that the reciprocal brings.
            const std::int32_t sum = (how.scale - fraction) * left[c] + fraction * right[c];
            *out++ = static_cast<std::uint8_t>(sum * reciprocal >> RECIPROCAL_BITS);
        }
        // Each source column serves `scale` output pixels, fewer for the first if x starts
        // part-way into it. Counting the fraction up saves a division for each pixel.
        if (++fraction == how.scale) {
            fraction = 0;
            left += PIXEL_BGR;
        }
    }
}

} // namespace tib
