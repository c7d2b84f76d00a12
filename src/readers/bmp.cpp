// Windows and OS/2 bitmaps of 1, 4, 8 and 24 bits a pixel. Their rows run from the bottom up.
#include "readers/dither.h"
#include "readers/formats.h"
#include "readers/rows.h"

#include <algorithm>
#include <climits>

namespace tib {
namespace {

// Where things are in the file.
enum : int { DATA_OFFSET_AT = 10, INFO_HEADER_AT = 14 };
enum : int { OS2_WIDTH_AT = 18, OS2_HEIGHT_AT = 20, OS2_BITS_AT = 24, OS2_HEADER_END = 26 };
enum : int { WIDTH_AT = 18, HEIGHT_AT = 22, BITS_AT = 28, COMPRESSION_AT = 30, HEADER_END = 54 };

enum : int { OS2_ENTRY_BYTES = 3, WINDOWS_ENTRY_BYTES = 4 };
constexpr int ROW_ALIGNMENT_BITS = 32;
constexpr int TRUE_COLOUR_BITS = 24;

// In run-length data, what follows a count of 0. Any other value counts pixels that follow uncoded.
enum : int { END_OF_LINE = 0, END_OF_PICTURE = 1, DELTA = 2 };

struct bmp_header {
    extent size;
    int bits;
    bool run_length;
    std::uint64_t table_offset;
    int entry_bytes;
    std::uint64_t data_offset;

    // Huge when the data claims to start before the table does.
    std::uint64_t table_entries() const { return (data_offset - table_offset) / entry_bytes; }

    // Rows are padded to whole units of 32 bits. Five pixels of 24 bits make 120 bits, rounded up
    // to 128, so 15 bytes of data take 16. The sum is done in 64 bits because the width comes
    // straight from the file.
    std::int64_t row_bytes() const
    {
        const std::int64_t row_bits = std::int64_t{size.width} * bits;
        return (row_bits + ROW_ALIGNMENT_BITS - 1) / ROW_ALIGNMENT_BITS * (ROW_ALIGNMENT_BITS / 8);
    }

    // The row with its padding, in pixels, or in bytes where those are more.
    std::int64_t padded_width() const { return row_bytes() * 8 / std::min(bits, 8); }
};

load_result read_header(byte_reader& in, bmp_header& header)
{
    std::array<std::uint8_t, HEADER_END> bytes;
    const std::size_t got = in.read(bytes.data(), bytes.size());
    if (!begins_with(bytes, "BM"))
        return PICERR_BADFORMAT;

    // Each later Windows header only adds fields to the end of the first.
    const std::uint64_t end =
        INFO_HEADER_AT + std::uint64_t{little_endian_32(&bytes[INFO_HEADER_AT])};
    // The header's length counts from byte 14. A length of 40 ends at 54 and is read as Windows;
    // OS/2's 12 ends at 26, and its width and height have only 16 bits.
    const bool windows = end >= HEADER_END;
    if (windows) {
        header.size = {static_cast<std::int32_t>(little_endian_32(&bytes[WIDTH_AT])),
                       static_cast<std::int32_t>(little_endian_32(&bytes[HEIGHT_AT]))};
        header.bits = little_endian_16(&bytes[BITS_AT]);
    } else {
        header.size = {little_endian_16(&bytes[OS2_WIDTH_AT]),
                       little_endian_16(&bytes[OS2_HEIGHT_AT])};
        header.bits = little_endian_16(&bytes[OS2_BITS_AT]);
    }
    const bool codable = header.bits == 4 || header.bits == 8;
    header.run_length = windows && codable && little_endian_32(&bytes[COMPRESSION_AT]) != 0;
    header.table_offset = windows ? end : std::uint64_t{OS2_HEADER_END};
    header.entry_bytes = windows ? WINDOWS_ENTRY_BYTES : OS2_ENTRY_BYTES;
    header.data_offset = little_endian_32(&bytes[DATA_OFFSET_AT]);

    const bool complete = got >= (windows ? bytes.size() : std::size_t{OS2_HEADER_END});
    const bool known_depth = codable || header.bits == 1 || header.bits == TRUE_COLOUR_BITS;
    // The fields were picked out before it was known whether the file was long enough, so callers
    // may use the header only if this passes. The limit on the table also keeps the index in
    // read_colour_table below PALETTE_SIZE.
    if (!complete || !known_depth || header.size.width == 0 || header.size.height == 0 ||
        header.table_entries() > PALETTE_SIZE)
        return PICERR_CORRUPT;
    return within_limits(header.padded_width(), header.size.height) ? PICERR_OK : PICERR_NOMEM;
}

void read_colour_table(byte_reader& in, const bmp_header& header, planar_palette& palette)
{
    // The table is taken to fill the space before the pixels: in a Windows file with the table at
    // 54 and data at 1078, 1024 / 4 gives 256 entries. One-bit files get two whatever the gap.
    const int entries = header.bits == 1 ? 2 : static_cast<int>(header.table_entries());
    in.seek(header.table_offset);
    for (int i = 0; i < entries; ++i) {
        std::uint8_t entry[WINDOWS_ENTRY_BYTES];
        in.read(entry, header.entry_bytes, EOF_BYTE);
        set_colour(palette, i, {entry[RED], entry[GREEN], entry[BLUE]});
    }
}

std::uint8_t nibble_of(int byte, std::size_t x)
{
    // The left pixel of a pair is in the high half: 0x3A gives 3 for an even x and 10 for an odd
    // one.
    return x % 2 == 0 ? byte >> 4 : byte & 0x0f;
}

// Rows of 1 or 4 bits a pixel.
load_result read_packed_rows(byte_reader& in, const bmp_header& header, const load_request& request,
                             decoded_picture& picture)
{
    const auto [width, height] = header.size;
    std::uint8_t* const packed = allocate_scratch(1, header.row_bytes());
    if (!packed)
        return PICERR_NOMEM;
    for (int done = 1; done <= height; ++done) {
        in.read(packed, header.row_bytes(), EOF_BYTE);
        std::uint8_t* const row = picture.row(height - done);
        if (header.bits == 1) {
            unpack_bits(packed, row, width);
            for (std::int64_t bytes = header.row_bytes(); bytes > 0; --bytes)
                report(request, done, height);
        } else {
            for (int x = 0; x < width; ++x)
                row[x] = nibble_of(packed[x / 2], x);
        }
    }
    return PICERR_OK;
}

// Rows of 8 or 24 bits a pixel, which the file lays out as we do.
load_result read_plain_rows(byte_reader& in, const bmp_header& header, const load_request& request,
                            decoded_picture& picture)
{
    const auto [width, height] = header.size;
    const int pixel_bytes = width * header.bits / 8;
    for (int done = 1; done <= height; ++done) {
        // A row to be dithered spills into those after it, so they must be the ones yet to come.
        std::uint8_t* const row = picture.row(picture.dithering ? done - 1 : height - done);
        in.read(row, pixel_bytes, EOF_BYTE);
        // Steps over the padding, without which the next row would start too early.
        in.skip(header.row_bytes() - pixel_bytes);
        if (picture.dithering)
            dither_row_332(row, done, width);
        report(request, done, height);
    }
    if (picture.dithering) {
        // Dithered rows were stored in file order, bottom row first, so they are turned over once
        // all are done. They now take one byte a pixel, hence the new depth.
        flip_rows(picture.pixels, width, height);
        picture.info.bits_per_pixel = 8;
    }
    return PICERR_OK;
}

// A 4-bit run alternates between the halves of its value, high half first: five pixels of 0x1E
// give 1, 14, 1, 14, 1.
void put_run(int bits, int value, std::span<std::uint8_t> pixels)
{
    if (bits == 8) {
        std::ranges::fill(pixels, value);
        return;
    }
    for (std::size_t x = 0; x < pixels.size(); ++x)
        pixels[x] = nibble_of(value, x);
}

// The file holds `count` pixels, padded to 16 bits; `pixels` may have room for fewer.
void read_uncoded(byte_reader& in, int bits, int count, std::span<std::uint8_t> pixels)
{
    // A count is one byte, so the most is 255 pixels of 8 bits, padded to 256 bytes.
    std::uint8_t bytes[UCHAR_MAX + 1];
    // The amount follows count and not the room in pixels, so the reader stops at the next code
    // even when the end of the picture cuts the pixels short. Five pixels of 4 bits are 20 bits,
    // rounded up to 32, or 4 bytes.
    in.read(bytes, (count * bits + 15) / 16 * 2);
    if (bits == 8) {
        std::copy_n(bytes, pixels.size(), pixels.begin());
        return;
    }
    for (std::size_t x = 0; x < pixels.size(); ++x)
        pixels[x] = nibble_of(bytes[x / 2], x);
}

load_result read_run_length(byte_reader& in, const bmp_header& header, const load_request& request,
                            decoded_picture& picture)
{
    const std::int64_t width = header.size.width;
    const int height = header.size.height;
    // Some writers code the padding too. It is let through, but not stored past the last row.
    const std::int64_t limit = header.padded_width() * height;
    std::int64_t position = 0;
    std::int64_t line = 0;
    // Moves position on and returns the stretch of picture it passed, cut off at the end of the
    // last row. position itself is not cut, so the test at the foot of the loop still sees an
    // overrun.
    const auto advance = [&](int count) {
        const std::int64_t start = std::min(position, width * height);
        position += count;
        return std::span(picture.pixels + start,
                         picture.pixels + std::min(position, width * height));
    };

    for (;;) {
        const int count = in.get();
        const int value = in.get();
        // One test serves for both bytes, since a first read that meets the end leaves nothing for
        // the second.
        if (value == EOF)
            return PICERR_CORRUPT;
        if (count > 0) {
            put_run(header.bits, value, advance(count));
        } else if (value == END_OF_PICTURE) {
            flip_rows(picture.pixels, width, height);
            return PICERR_OK;
        } else if (value == END_OF_LINE) {
            report(request, static_cast<int>(std::min<std::int64_t>(line, INT_MAX)), height);
            // Set from the line count rather than moved on, which undoes coded padding. At 5
            // pixels of 4 bits a padded row has 8, so a run of 8 spills 3 into the next row;
            // position returns to 5, and the next row's pixels overwrite them.
            position = ++line * width;
            continue; // spare ends of lines do no harm
        } else if (value == DELTA) {
            std::uint8_t move[2];
            // A delta skips pixels without storing them: in a picture 100 wide, a move of 3 and 2
            // adds 203. The reader must supply both bytes before they are used.
            if (!in.read_all(move) || (position += move[0] + move[1] * width) > limit)
                return PICERR_CORRUPT;
            line += move[1];
            report(request, static_cast<int>(line), height);
        } else {
            read_uncoded(in, header.bits, value, advance(value));
        }
        if (position > limit)
            return PICERR_CORRUPT;
    }
}

} // namespace

load_result read_bmp(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    bmp_header header;
    if (const load_result error = read_header(in, header))
        return error;
    picture.info = {header.size.width, header.size.height, header.bits,
                    1 << std::min(header.bits, 8)};
    // Serves 24-bit pictures that are dithered. An indexed picture overwrites it entry by entry
    // from its own table, and entries beyond a short table keep these colours.
    picture.palette = make_332_palette();

    const bool indexed = header.bits != TRUE_COLOUR_BITS;
    if (!(indexed ? allocate_picture(picture, PIXEL_INDEXED)
                  : allocate_true_colour(picture, request)))
        return PICERR_NOMEM;
    if (indexed)
        read_colour_table(in, header, picture.palette);

    // Needed even after the table has been read, as the pixels start where the header says and not
    // always where the table ended.
    in.seek(header.data_offset);
    if (header.run_length)
        return read_run_length(in, header, request, picture);
    return header.bits < 8 ? read_packed_rows(in, header, request, picture)
                           : read_plain_rows(in, header, request, picture);
}

} // namespace tib
