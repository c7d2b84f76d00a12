// PBM, PGM and PPM: bitmaps, greymaps and pixmaps, each as decimal text or as raw bytes.
#include "config/settings.h"
#include "readers/dither.h"
#include "readers/formats.h"
#include "readers/rows.h"
#include "readers/text.h"

#include <algorithm>
#include <functional>

namespace tib {
namespace {

// In the order of their signatures, "P1" to "P3" as text and "P4" to "P6" raw.
enum pnm_kind { BITMAP, GREYMAP, PIXMAP, KIND_COUNT };

struct pnm_header {
    pnm_kind kind;
    bool raw;
    int maxval;

    int samples_per_pixel() const { return kind == PIXMAP ? PIXEL_BGR : 1; }
    int bytes_per_sample() const { return maxval > FULL_LEVEL ? 2 : 1; }
};

// The byte that each raw sample stands for.
std::array<std::uint8_t, 1 << 16> scaled_samples;

// Fills an entry for each value that a raw sample can hold, 256 for one byte and 65536 for two,
// those above maxval included, so that no lookup meets an entry left from an earlier file.
void prepare_scaling(const pnm_header& header)
{
    for (int sample = 0; sample < 1 << 8 * header.bytes_per_sample(); ++sample)
        scaled_samples[sample] = scale_sample(sample, header.maxval);
}

// In the file, 1 is black.
std::uint8_t read_text_bit(byte_reader& in)
{
    // Text bits need no space between them, so "101" is three pixels. A digit within a comment is
    // not taken for a pixel, and pixels that the file lacks come out white.
    for (;;) {
        const int character = in.get();
        if (character == '1')
            return BLACK_INDEX;
        if (character == '0' || character == EOF)
            return WHITE_INDEX;
        if (character == '#')
            pnm_skip_line(in);
    }
}

void read_bitmap_row(byte_reader& in, bool raw, std::uint8_t* bits, std::uint8_t* row, int width)
{
    if (!raw) {
        std::generate_n(row, width, [&] { return read_text_bit(in); });
        return;
    }
    in.read(bits, bytes_for_bits(width), EOF_BYTE);
    // The file's 1 is black but BLACK_INDEX is 0, so the bits are inverted. Each raw row starts on
    // a fresh byte: a width of 10 takes two bytes, and unpack_bits ignores the last six bits.
    std::transform(bits, bits + bytes_for_bits(width), bits, std::bit_not());
    unpack_bits(bits, row, width);
}

// Leaves a scaled byte for each sample, but needs room for them as the file has them.
void read_samples(byte_reader& in, const pnm_header& header, std::uint8_t* samples, int count)
{
    if (!header.raw) {
        std::generate_n(samples, count,
                        [&] { return scale_sample(pnm_read_number(in), header.maxval); });
        return;
    }
    const std::size_t size = header.bytes_per_sample();
    // The division drops a half sample at the end of a file that breaks off: 7 bytes read of
    // two-byte samples give 3.
    const std::size_t got = in.read(samples, count * size) / size;
    if (size == 2) {
        // Works in place going upwards: sample i is read from bytes 2i and 2i + 1 and stored at i,
        // so no write reaches a sample that has yet to be read.
        for (std::size_t i = 0; i < got; ++i)
            samples[i] = scaled_samples[big_endian_16(samples + 2 * i)];
    } else if (header.maxval != FULL_LEVEL) {
        for (std::size_t i = 0; i < got; ++i)
            samples[i] = scaled_samples[samples[i]];
    }
    std::fill(samples + got, samples + count, scale_sample(EOF, header.maxval));
}

void read_row(byte_reader& in, const pnm_header& header, std::uint8_t* samples,
              decoded_picture& picture, int y)
{
    const int width = picture.info.width;
    std::uint8_t* const row = picture.row(y);
    if (header.kind == BITMAP)
        return read_bitmap_row(in, header.raw, samples, row, width);

    read_samples(in, header, samples, width * header.samples_per_pixel());
    if (header.kind == PIXMAP) {
        // In a picture to be dithered this runs on into the next two rows, which are decoded
        // later.
        swap_red_and_blue(samples, row, width);
    } else if (picture.pixel_size == PIXEL_BGR) {
        for (int x = 0; x < width; ++x)
            store_bgr(row + x * PIXEL_BGR, grey(samples[x]));
    } else {
        std::copy_n(samples, width, row);
    }
}

bool allocate(pnm_kind kind, const load_request& request, decoded_picture& picture)
{
    if (kind == BITMAP)
        return allocate_black_and_white(picture);
    if (kind == PIXMAP) {
        picture.palette = make_332_palette();
        return allocate_true_colour(picture, request);
    }
    picture.palette = make_grey_palette();
    const bool true_colour = cfg.pgm_truecol && wants_true_colour(request);
    return allocate_picture(picture, true_colour ? PIXEL_BGR : PIXEL_INDEXED);
}

} // namespace

load_result read_pnm(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    const int letter = in.get();
    // For "P5" this is 4: 4 % 3 selects GREYMAP, and 4 >= 3 makes it raw.
    const int variant = in.get() - '1';
    if (letter != 'P' || variant < 0 || variant >= 2 * KIND_COUNT)
        return PICERR_BADFORMAT;
    in.skip(1);

    pnm_header header = {static_cast<pnm_kind>(variant % KIND_COUNT), variant >= KIND_COUNT};
    const int width = picture.info.width = pnm_read_number(in);
    const int height = picture.info.height = pnm_read_number(in);
    // A bitmap's header has no maxval. Reading the last number also takes the one character after
    // it, so raw data starts at the very next byte.
    header.maxval = header.kind == BITMAP ? 1 : pnm_read_number(in);
    // A header cut short ends up here too, since pnm_read_number gives 0 at the end of the file.
    if (width == 0 || height == 0 || header.maxval == 0)
        return PICERR_CORRUPT;
    if (!allocate(header.kind, request, picture))
        return PICERR_NOMEM;
    // Has to follow allocate, whose size limits keep these products small. Raw pixmaps with
    // two-byte samples need the most, 6 bytes a pixel.
    std::uint8_t* const samples =
        allocate_scratch(width, header.samples_per_pixel() * header.bytes_per_sample());
    if (!samples)
        return PICERR_NOMEM;

    prepare_scaling(header);
    for (int y = 0; y < height; ++y) {
        read_row(in, header, samples, picture, y);
        finish_row(picture, y);
        report(request, y, height);
    }
    return PICERR_OK;
}

} // namespace tib
