// Targa files: colour-mapped or true colour, plain or run-length coded.
#include "readers/dither.h"
#include "readers/formats.h"
#include "readers/rows.h"

#include <algorithm>
#include <cstring>

namespace tib {
namespace {

// Where things are in the header.
enum : int {
    ID_LENGTH_AT = 0,
    MAP_TYPE_AT = 1,
    IMAGE_TYPE_AT = 2,
    MAP_FIRST_AT = 3,
    MAP_LENGTH_AT = 5,
    MAP_BITS_AT = 7,
    WIDTH_AT = 12,
    HEIGHT_AT = 14,
    DEPTH_AT = 16,
    DESCRIPTOR_AT = 17,
    HEADER_BYTES = 18,
};
using tga_header = std::array<std::uint8_t, HEADER_BYTES>;

// The run-length flag is added to a base type, so 9 is a mapped picture in packets and 10 a
// true-colour one.
enum : int { TYPE_MAPPED = 1, TYPE_TRUE_COLOUR = 2, TYPE_RUN_LENGTH_FLAG = 8 };
constexpr int TOP_ROW_FIRST = 0x20;
constexpr int PACKET_IS_RUN = 0x80;
constexpr int MAX_PACKET_PIXELS = 128;
constexpr int MAX_PIXEL_BYTES = 4;

// The bytes in a colour of so many bits, or 0 if there are no such colours.
int colour_bytes(int bits)
{
    return bits == 16 || bits == 24 || bits == 32 ? bits / 8 : 0;
}

// RED, GREEN and BLUE serve twice: as byte offsets in 24- and 32-bit colours, whose fourth byte is
// ignored, and as the numbers of the 5-bit fields in a 16-bit word.
rgb8 colour_from(const std::uint8_t* bytes, int size)
{
    if (size > 2)
        return {bytes[RED], bytes[GREEN], bytes[BLUE]};
    constexpr int BITS = 5;
    constexpr int MAXVAL = (1 << BITS) - 1;
    const auto component = [word = little_endian_16(bytes)](int place) {
        // The shift binds tighter than the mask, so this takes field number `place`. Component
        // values run from 0 to 31 before scaling.
        return scale_sample(word >> place * BITS & MAXVAL, MAXVAL);
    };
    return {component(RED), component(GREEN), component(BLUE)};
}

// Returns one more than the last entry that the map fills, or nothing if the map is unsound.
std::optional<int> read_colour_map(byte_reader& in, const tga_header& header,
                                   planar_palette& palette)
{
    // Without a map the palette stays as the caller made it, and all its entries count as used.
    if (header[MAP_TYPE_AT] == 0)
        return PALETTE_SIZE;
    const int first = little_endian_16(&header[MAP_FIRST_AT]);
    const int end = first + little_endian_16(&header[MAP_LENGTH_AT]);
    const int size = colour_bytes(header[MAP_BITS_AT]);
    // Checked before any entry is stored, since set_colour is called with indexes up to end - 1. A
    // map that starts at 16 with 240 entries ends at 256 and just fits.
    if (end > PALETTE_SIZE || size == 0)
        return std::nullopt;
    for (int i = first; i < end; ++i) {
        std::uint8_t entry[MAX_PIXEL_BYTES];
        in.read(entry, size);
        set_colour(palette, i, colour_from(entry, size));
    }
    return end;
}

// The pixels in the order and form of the file. Packets take no notice of where rows end.
struct pixel_stream {
    byte_reader& in;
    int pixel_bytes;
    bool run_length;

    // The packet state outlives a call of read, so that a packet begun in one row carries on in
    // the next.
    int left_in_packet = 0;
    bool in_run = false;
    std::uint8_t run_pixel[MAX_PIXEL_BYTES] = {};

    // Returns how many of the pixels the file had.
    int read(std::uint8_t* pixels, int count)
    {
        return run_length ? read_packets(pixels, count) : read_plain(pixels, count);
    }

    int read_plain(std::uint8_t* pixels, int count)
    {
        const std::size_t bytes = static_cast<std::size_t>(count) * pixel_bytes;
        const std::size_t got = in.read(pixels, bytes);
        // A pixel cut off by the end of the file does not count: 5 bytes of 3-byte pixels make one
        // pixel.
        return got == bytes ? count : static_cast<int>(got / pixel_bytes);
    }

    bool start_packet()
    {
        const int code = in.get();
        in_run = code & PACKET_IS_RUN;
        // EOF is negative and has the run bit set too, so it is tested first. A run whose pixel is
        // incomplete ends the data as well.
        if (code == EOF || (in_run && read_plain(run_pixel, 1) == 0))
            return false;
        // The low seven bits hold the length less one, so 0x82 is a run of 3 pixels, and no packet
        // is empty.
        left_in_packet = code % MAX_PACKET_PIXELS + 1;
        return true;
    }

    int read_packets(std::uint8_t* pixels, int count)
    {
        int done = 0;
        while (done < count && (left_in_packet > 0 || start_packet())) {
            const int length = std::min(left_in_packet, count - done);
            std::uint8_t* const to = pixels + done * pixel_bytes;
            // Lowered by what was asked for, not by what the file had. The loop therefore ends on
            // a short file too: the packet runs out and then start_packet fails.
            left_in_packet -= length;
            if (in_run) {
                // Copying a fixed four bytes writes past a smaller pixel. The next copy overwrites
                // the excess, and after the last one it still fits, because read_tga allocates
                // four bytes for each pixel of the row.
                for (int i = 0; i < length; ++i)
                    std::memcpy(to + i * pixel_bytes, run_pixel, MAX_PIXEL_BYTES);
                done += length;
            } else {
                done += read_plain(to, length);
            }
        }
        return done;
    }
};

// Whatever is missing from the file comes out black.
void read_row(pixel_stream& stream, std::uint8_t* file_row, int& colours_used,
              decoded_picture& picture, int y)
{
    const int width = picture.info.width;
    const int size = stream.pixel_bytes;
    std::uint8_t* const row = picture.row(y);
    const int got = stream.read(file_row, width);
    if (size == PIXEL_INDEXED) {
        // The file's indexes are used as they are. Only missing pixels need a palette entry for
        // black, which is asked for when a row comes out short.
        std::copy_n(file_row, got, row);
        if (got < width)
            std::fill(row + got, row + width, place_colour(picture.palette, colours_used, grey(0)));
        return;
    }
    // These pixels already have the picture's layout; the 16- and 32-bit ones are converted one by
    // one.
    if (size == PIXEL_BGR) {
        std::copy_n(file_row, got * PIXEL_BGR, row);
    } else {
        for (int x = 0; x < got; ++x)
            store_bgr(row + x * PIXEL_BGR, colour_from(file_row + x * size, size));
    }
    std::fill(row + got * PIXEL_BGR, row + width * PIXEL_BGR, 0);
}

} // namespace

load_result read_tga(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    tga_header header;
    if (!in.read_all(header))
        return PICERR_BADFORMAT;
    const int type = header[IMAGE_TYPE_AT] & ~TYPE_RUN_LENGTH_FLAG;
    if (type != TYPE_MAPPED && type != TYPE_TRUE_COLOUR)
        return PICERR_BADFORMAT;
    const bool mapped = type == TYPE_MAPPED;
    // 15-bit pixels take two bytes as well, and colour_bytes knows only the depth of 16.
    const int depth = header[DEPTH_AT] == 15 ? 16 : header[DEPTH_AT];
    pixel_stream stream = {in, mapped ? PIXEL_INDEXED : colour_bytes(depth),
                           (header[IMAGE_TYPE_AT] & TYPE_RUN_LENGTH_FLAG) != 0};
    if (stream.pixel_bytes == 0)
        return PICERR_SUBTYPE;

    // The ID text, the map and the pixels follow each other in the file, so they have to be passed
    // over or read in this order, even when the map's colours are not wanted.
    in.skip(header[ID_LENGTH_AT]);
    // A true-colour picture may have a map too, but dithering puts these colours back.
    picture.palette = make_332_palette();
    std::optional<int> colours_used = read_colour_map(in, header, picture.palette);
    const int width = picture.info.width = little_endian_16(&header[WIDTH_AT]);
    const int height = picture.info.height = little_endian_16(&header[HEIGHT_AT]);
    if (!colours_used || width == 0 || height == 0)
        return PICERR_CORRUPT;

    std::uint8_t* const file_row = allocate_scratch(width, MAX_PIXEL_BYTES);
    if (!file_row || !(mapped ? allocate_picture(picture, PIXEL_INDEXED)
                              : allocate_true_colour(picture, request)))
        return PICERR_NOMEM;
    // Rows are stored in file order. When this descriptor bit is clear, the first of them is the
    // bottom one.
    picture_bottom_up = !(header[DESCRIPTOR_AT] & TOP_ROW_FIRST);
    for (int y = 0; y < height; ++y) {
        read_row(stream, file_row, *colours_used, picture, y);
        finish_row(picture, y);
        report(request, y, height);
    }
    return PICERR_OK;
}

} // namespace tib
