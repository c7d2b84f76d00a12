// PRF: planes of grey or colour, as squares that each state the high bits their samples share.
#include "readers/formats.h"
#include "readers/quadtree.h"
#include "readers/rows.h"

#include <algorithm>

namespace tib {
namespace {

// The header's type byte holds the number of planes above the bits per sample, each less one.
constexpr int PLANES_SHIFT = 5;
constexpr int MAX_SAMPLE_BITS = 8;

// The bits that it takes to write a count of at most so many open bits.
constexpr int prf_bits_table[MAX_SAMPLE_BITS + 1] = {0, 1, 2, 2, 3, 3, 3, 3, 4};

// One plane of a row of squares.
struct strip_plane {
    std::uint8_t* samples;
    extent size; // as far as it lies within the picture
};

struct prf_strip {
    int planes; // grey; or red, green, blue and perhaps one that is not used
    int sample_bits;
    int width;
    std::uint8_t* samples;

    std::size_t plane_bytes() const { return static_cast<std::size_t>(width) * SQUARE_SIDE; }
    int maxval() const { return (1 << sample_bits) - 1; }
};

// `value` holds the bits known so far, above `open_bits` that are not. False for an unsound code.
bool prf_decode_square(bit_reader& bits, const strip_plane& plane, point corner, int side,
                       int open_bits, int value)
{
    const auto [width, height] = plane.size;
    if (corner.x >= width || corner.y >= height)
        return true;
    std::uint8_t* const first = plane.samples + corner.y * width + corner.x;
    if (side == 1) {
        *first = value | bits.get(open_bits);
        return true;
    }

    const int shared_bits = bits.get(prf_bits_table[open_bits]);
    if (shared_bits > open_bits)
        return false;
    open_bits -= shared_bits;
    value |= bits.get(shared_bits) << open_bits;
    if (open_bits > 0) {
        return std::ranges::all_of(quarters_of(corner, side), [&](point quarter) {
            return prf_decode_square(bits, plane, quarter, side / 2, open_bits, value);
        });
    }
    for (int y = 0; y < std::min(side, height - corner.y); ++y)
        std::fill_n(first + y * width, std::min(side, width - corner.x), value);
    return true;
}

bool prf_decode_strip(bit_reader& bits, const prf_strip& strip, int rows)
{
    for (int i = 0; i < strip.planes; ++i) {
        const strip_plane plane = {strip.samples + i * strip.plane_bytes(), {strip.width, rows}};
        for (int x = 0; x < strip.width; x += SQUARE_SIDE) {
            if (!prf_decode_square(bits, plane, {x, 0}, SQUARE_SIDE, strip.sample_bits, 0) ||
                bits.overran())
                return false;
        }
    }
    return true;
}

void place_strip(const prf_strip& strip, int top, int rows, decoded_picture& picture)
{
    if (strip.planes == 1) {
        std::copy_n(strip.samples, rows * strip.width, picture.row(top));
        return;
    }
    const auto scale = make_grey_palette(strip.maxval()).red;
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* const row = picture.row(top + y);
        merge_planes(strip.samples + y * strip.width, strip.plane_bytes(), row, strip.width);
        if (strip.sample_bits < MAX_SAMPLE_BITS) {
            for (std::uint8_t& sample : std::span(row, strip.width * PIXEL_BGR))
                sample = scale[sample];
        }
        finish_row(picture, top + y);
    }
}

bool allocate(prf_strip& strip, const load_request& request, decoded_picture& picture)
{
    if (strip.planes == 1)
        picture.palette = make_grey_palette(strip.maxval());
    if (!(strip.planes == 1 ? allocate_picture(picture, PIXEL_INDEXED)
                            : allocate_true_colour(picture, request)))
        return false;
    strip.samples = allocate_scratch(strip.planes, strip.plane_bytes());
    return strip.samples != nullptr;
}

} // namespace

load_result read_prf(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    quadtree_header header;
    if (!in.read_all(header.bytes))
        return PICERR_CORRUPT;
    if (!begins_with(header.bytes, "PRF1"))
        return PICERR_BADFORMAT;
    const auto [width, height] = header.size();
    if (width <= 0 || height <= 0)
        return PICERR_CORRUPT;
    prf_strip strip = {.planes = (header.type() >> PLANES_SHIFT) + 1,
                       .sample_bits = header.type() % (1 << PLANES_SHIFT) + 1,
                       .width = width};
    if (strip.sample_bits > MAX_SAMPLE_BITS)
        return PICERR_TOOMANYCOLS;
    if (strip.planes != 1 && strip.planes != 3 && strip.planes != 4)
        return PICERR_SUBTYPE;
    picture.info = {width, height};
    if (!allocate(strip, request, picture))
        return PICERR_NOMEM;

    bit_reader bits(in);
    for (int top = 0; top < height; top += SQUARE_SIDE) {
        const int rows = std::min(SQUARE_SIDE, height - top);
        if (!prf_decode_strip(bits, strip, rows))
            return PICERR_CORRUPT;
        place_strip(strip, top, rows, picture);
        report(request, PROGRESS_SCALE * (top + rows), PROGRESS_SCALE * height);
    }
    return PICERR_OK;
}

} // namespace tib
