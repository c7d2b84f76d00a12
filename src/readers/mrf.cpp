// MRF: a black-and-white picture as squares that are either of one colour or split in four.
#include "readers/formats.h"
#include "readers/quadtree.h"

#include <algorithm>

namespace tib {
namespace {

// Squares are coded whole even where they overhang the picture, so each is decoded apart.
using square_buffer = std::uint8_t[SQUARE_SIDE][SQUARE_SIDE];

// Reads one bit that says whether the square is uniform, then either its value or its four
// quarters in turn. A single pixel has no such flag, only its value. So a uniform square of side 2
// takes 2 bits, and a mixed one 1 + 4 = 5. Each path fills the whole square, which is why the
// buffer needs no clearing between squares.
void mrf_decode_square(bit_reader& bits, square_buffer& square, point corner, int side)
{
    if (side == 1) {
        square[corner.y][corner.x] = bits.get(1);
    } else if (const bool uniform = bits.get(1); uniform) {
        const int value = bits.get(1);
        for (int y = corner.y; y < corner.y + side; ++y)
            std::fill_n(&square[y][corner.x], side, value);
    } else {
        for (const point quarter : quarters_of(corner, side))
            mrf_decode_square(bits, square, quarter, side / 2);
    }
}

void place_square(const square_buffer& square, point corner, decoded_picture& picture)
{
    // Cuts off what overhangs on the right and below. If squares had a side of 64, the second one
    // across a picture 100 wide would supply 36 columns.
    const int columns = std::min(SQUARE_SIDE, picture.info.width - corner.x);
    const int rows = std::min(SQUARE_SIDE, picture.info.height - corner.y);
    for (int y = 0; y < rows; ++y)
        std::copy_n(square[y], columns, picture.row(corner.y + y) + corner.x);
}

std::int64_t squares_for(std::int64_t length)
{
    // Rounds up, so a part of a square counts as one. The 64-bit sum cannot overflow for an int
    // length.
    return (length + SQUARE_SIDE - 1) / SQUARE_SIDE;
}

} // namespace

load_result read_mrf(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    quadtree_header header;
    if (!in.read_all(header.bytes) || !begins_with(header.bytes, "MRF1"))
        return PICERR_CORRUPT;
    if (header.type() != 0)
        return PICERR_SUBTYPE;
    const auto [width, height] = header.size();
    if (width == 0 || height == 0)
        return PICERR_CORRUPT;
    picture.info = {width, height};
    // Tests the size rounded up to whole squares, as that is what gets decoded, and before the
    // count of squares is narrowed to int.
    if (!within_limits(squares_for(width) * SQUARE_SIDE, squares_for(height) * SQUARE_SIDE) ||
        !allocate_black_and_white(picture))
        return PICERR_NOMEM;

    const int total = static_cast<int>(squares_for(width) * squares_for(height));
    int done = 0;
    bit_reader bits(in);
    square_buffer square;
    for (int y = 0; y < height; y += SQUARE_SIDE) {
        for (int x = 0; x < width; x += SQUARE_SIDE) {
            report(request, PROGRESS_SCALE * done++, PROGRESS_SCALE * total);
            // The corner is relative to the buffer; place_square then moves the result to its
            // place in the picture.
            mrf_decode_square(bits, square, {0, 0}, SQUARE_SIDE);
            place_square(square, {x, y}, picture);
        }
    }
    return PICERR_OK;
}

} // namespace tib
