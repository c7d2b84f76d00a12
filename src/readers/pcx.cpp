// PCX files: run-length coded rows, each made of one line for every plane.
#include "readers/formats.h"
#include "readers/rows.h"

#include <algorithm>
#include <cstring>

namespace tib {
namespace {

// Where things are in the header.
enum : int {
    MANUFACTURER_AT = 0,
    ENCODING_AT = 2,
    BITS_AT = 3,
    LEFT_AT = 4,
    TOP_AT = 6,
    RIGHT_AT = 8,
    BOTTOM_AT = 10,
    PALETTE_AT = 16,
    PLANES_AT = 65,
    LINE_BYTES_AT = 66,
    HEADER_BYTES = 128,
};
using pcx_header = std::array<std::uint8_t, HEADER_BYTES>;

constexpr int MANUFACTURER = 0x0a;
constexpr int RUN_LENGTH_ENCODING = 1;

// A byte with both these bits set says in its others how often the next byte is repeated.
constexpr int RUN_MARK = 0xc0;
constexpr int MAX_RUN = 0x3f;

// Each is numbered by the bits in a pixel.
enum pcx_layout { UNKNOWN = 0, TWO_COLOURS = 1, BIT_PLANES = 4, INDEXED = 8, TRUE_COLOUR = 24 };

// The product serves both as the bits in a pixel and as the layout: 1 bit in 4 planes gives
// BIT_PLANES, 8 bits in 3 planes TRUE_COLOUR. Any other combination, or a wrong first byte or
// encoding, is UNKNOWN.
pcx_layout layout_of(const pcx_header& header)
{
    const int bits = header[BITS_AT];
    const int planes = header[PLANES_AT];
    const bool known = header[MANUFACTURER_AT] == MANUFACTURER &&
                       header[ENCODING_AT] == RUN_LENGTH_ENCODING &&
                       ((bits == 1 && (planes == 1 || planes == 4)) ||
                        (bits == 8 && (planes == 1 || planes == 3)));
    return known ? static_cast<pcx_layout>(bits * planes) : UNKNOWN;
}

// A run that is too long for the row spills over `end`, by less than MAX_RUN, and is lost there.
void decode_lines(byte_reader& in, std::uint8_t* to, std::uint8_t* end)
{
    // The lines of all planes are decoded in one go, so a run may cross from one plane's line into
    // the next.
    while (to < end) {
        const auto code = static_cast<std::uint8_t>(in.get());
        if (code < RUN_MARK) {
            *to++ = code;
        } else {
            // Always writes 64 bytes but moves on only by the run. For 0xc5 and 0x07 that is 64
            // sevens and a step of 5; later codes overwrite the rest. Starting at the row's last
            // byte, it writes MAX_RUN bytes past `end`, which the buffer must have to spare.
            std::memset(to, in.get(), MAX_RUN + 1);
            to += code & MAX_RUN;
        }
    }
}

void place_lines(pcx_layout layout, const std::uint8_t* lines, int line_bytes, std::uint8_t* row,
                 int width)
{
    if (layout == TRUE_COLOUR) {
        merge_planes(lines, line_bytes, row, width);
    } else if (layout == INDEXED) {
        std::copy_n(lines, width, row);
    } else {
        // The layout's value is also its number of planes, and plane 0 holds the lowest bit. A
        // pixel set in planes 0 and 2 becomes 1 + 4 = 5. The bits are only ever added, so the row
        // must be 0 beforehand.
        for (int plane = 0; plane < layout; ++plane, lines += line_bytes) {
            for (int x = 0; x < width; ++x)
                row[x] |= bit_at(lines, x) << plane;
        }
    }
}

bool allocate(pcx_layout layout, const load_request& request, decoded_picture& picture)
{
    if (layout == TWO_COLOURS)
        return allocate_black_and_white(picture);
    if (layout == TRUE_COLOUR)
        return allocate_true_colour(picture, request);
    picture.info.num_colours = 1 << layout;
    return allocate_picture(picture, PIXEL_INDEXED);
}

// Reads on from where the stream stands, so it may be called only after the last row has been
// decoded.
planar_palette read_trailing_palette(byte_reader& in)
{
    std::uint8_t triples[PALETTE_SIZE * sizeof(rgb8)];
    in.skip(1); // a marker
    in.read(triples, sizeof triples, EOF_BYTE);
    return palette_from_triples(triples, PALETTE_SIZE);
}

} // namespace

load_result read_pcx(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    pcx_header header;
    if (!in.read_all(header))
        return PICERR_CORRUPT;
    const pcx_layout layout = layout_of(header);
    if (layout == UNKNOWN)
        return PICERR_SUBTYPE;

    const auto field = [&](int offset) { return little_endian_16(&header[offset]); };
    // Both edges belong to the picture: 0 to 319 is 320 pixels. A right edge one short of the left
    // gives 0, which is refused.
    const int width = picture.info.width = field(RIGHT_AT) - field(LEFT_AT) + 1;
    const int height = picture.info.height = field(BOTTOM_AT) - field(TOP_AT) + 1;
    if (width == 0 || height == 0)
        return PICERR_CORRUPT;
    if (!allocate(layout, request, picture))
        return PICERR_NOMEM;
    const int line_bytes = field(LINE_BYTES_AT);
    // place_lines takes `width` pixels from each line, so a shorter line would have it read beyond
    // that line. Ten pixels of 1 bit need 2 bytes.
    if (line_bytes < bytes_for_bits(width * header[BITS_AT]))
        return PICERR_CORRUPT;
    const int row_bytes = line_bytes * header[PLANES_AT];
    // One row of all planes, used again for each row, and the room for a run's spill.
    std::uint8_t* const lines = allocate_scratch(1, row_bytes + MAX_RUN);
    if (!lines)
        return PICERR_NOMEM;

    for (int y = 0; y < height; ++y) {
        report(request, y, height);
        decode_lines(in, lines, lines + row_bytes);
        place_lines(layout, lines, line_bytes, picture.row(y), width);
        finish_row(picture, y);
    }
    // The 16 colours take 48 bytes of the header, while the 256 of an indexed file come after the
    // rows.
    if (layout == BIT_PLANES)
        picture.palette = palette_from_triples(&header[PALETTE_AT], picture.info.num_colours);
    else if (layout == INDEXED)
        picture.palette = read_trailing_palette(in);
    return PICERR_OK;
}

} // namespace tib
