// The fixed 3:3:2 palette, and Floyd-Steinberg dithering down to it.
#include "readers/dither.h"

#include "base/pixel_memory.h"
#include "readers/rows.h"

#include <algorithm>
#include <cstring>

namespace tib {
namespace {

constexpr int MAX_DITHER_WIDTH = 32757;

// A component's field within an index.
struct field {
    int bits;
    int shift;

    constexpr int top_level() const { return (1 << bits) - 1; }
    constexpr std::uint8_t value_in(int index) const
    {
        return scale_sample(index >> shift & top_level(), top_level());
    }
};

constexpr field RED_FIELD = {3, 5};
constexpr field GREEN_FIELD = {3, 2};
constexpr field BLUE_FIELD = {2, 0};

// No value is as far as this from its level. A pixel receives a weighted mean of such errors, so
// it strays less than this outside the range of a byte, where the same bound holds again.
constexpr int ERROR_BOUND = 64;

struct quantised {
    std::uint8_t index_bits;
    std::int8_t error;
};
using quantiser = std::array<quantised, ERROR_BOUND + FULL_LEVEL + ERROR_BOUND>;

constexpr quantiser make_quantiser(field component)
{
    quantiser table{};
    for (int value = -ERROR_BOUND; value < FULL_LEVEL + ERROR_BOUND; ++value) {
        const int level = std::clamp(value >> (8 - component.bits), 0, component.top_level());
        const int bits = level << component.shift;
        table[ERROR_BOUND + value] = {static_cast<std::uint8_t>(bits),
                                      static_cast<std::int8_t>(value - component.value_in(bits))};
    }
    return table;
}

constexpr std::array<quantiser, PIXEL_BGR> quantisers = {
    make_quantiser(BLUE_FIELD), make_quantiser(GREEN_FIELD), make_quantiser(RED_FIELD)};

// Errors are summed in sixteenths, and a pixel shares its own out like this.
constexpr int AHEAD = 7, BELOW_BEHIND = 3, BELOW = 5, BELOW_AHEAD = 1;
using error_sum = std::int16_t;

struct dither_buffers {
    // A sum for each component of each pixel, with a spare pixel at either end. One row of them
    // is enough: the next row's sums replace this row's one pixel behind the one at work.
    unique_pixels errors;
    unique_pixels indexes;
} buffers;

// One component's progress along a row.
struct diffuser {
    int error = 0; // of the last pixel
    int below = 0; // what the place under the last pixel has been given so far

    int dither(const quantiser& table, int value, error_sum from_above, error_sum& below_behind)
    {
        const quantised result =
            table[ERROR_BOUND + value + ((from_above + 8 + AHEAD * error) >> 4)];
        below_behind = static_cast<error_sum>(below + BELOW_BEHIND * result.error);
        below = BELOW * result.error + BELOW_AHEAD * error;
        error = result.error;
        return result.index_bits;
    }
};

} // namespace

planar_palette make_332_palette()
{
    planar_palette palette;
    for (int i = 0; i < PALETTE_SIZE; ++i)
        set_colour(palette, i,
                   {RED_FIELD.value_in(i), GREEN_FIELD.value_in(i), BLUE_FIELD.value_in(i)});
    return palette;
}

bool dither_init(int width)
{
    dither_free();
    if (width < 1 || width > MAX_DITHER_WIDTH)
        return false;
    buffers.errors.reset(alloc_pixels(width + 2, PIXEL_BGR * sizeof(error_sum)));
    buffers.indexes.reset(alloc_pixels(1, width));
    return buffers.errors && buffers.indexes;
}

void dither_row_332(std::uint8_t* row, int y, int width)
{
    error_sum* const errors = reinterpret_cast<error_sum*>(buffers.errors.get()) + PIXEL_BGR;
    std::uint8_t* const indexes = buffers.indexes.get();

    // Turning round at the end of each row keeps the errors from drifting to one side.
    const std::ptrdiff_t step = y % 2 == 0 ? 1 : -1;
    const std::ptrdiff_t end = step > 0 ? width : -1;
    std::array<diffuser, PIXEL_BGR> components;
    for (std::ptrdiff_t x = end - step * width; x != end; x += step) {
        int index = 0;
        for (int c = 0; c < PIXEL_BGR; ++c) {
            const std::ptrdiff_t at = x * PIXEL_BGR + c;
            index |= components[c].dither(quantisers[c], row[at], errors[at],
                                          errors[at - step * PIXEL_BGR]);
        }
        indexes[x] = index;
    }
    for (int c = 0; c < PIXEL_BGR; ++c)
        errors[(end - step) * PIXEL_BGR + c] = static_cast<error_sum>(components[c].below);
    std::memcpy(row, indexes, width);
}

void dither_free()
{
    buffers = {};
}

} // namespace tib
