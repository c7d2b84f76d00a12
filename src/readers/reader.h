// What the readers of all formats have in common.
#pragma once

#include "readers/byte_reader.h"
#include "readers/load.h"
#include "readers/palette.h"

#include <optional>

namespace tib {

constexpr extent MAX_PICTURE = {32767, 32765};

constexpr bool within_limits(std::int64_t width, std::int64_t height)
{
    return width >= 1 && width <= MAX_PICTURE.width && height >= 1 && height <= MAX_PICTURE.height;
}

struct picture_info {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 0; // in the file; only GIF and BMP tell
    int num_colours = PALETTE_SIZE;
};

// A picture on its way out of a file.
struct decoded_picture {
    picture_info info;
    std::optional<extent> full_size; // the size in the file, from a reader that may reduce it
    planar_palette palette{};
    std::uint8_t* pixels = nullptr;
    int pixel_size = PIXEL_INDEXED;
    bool dithering = false; // what the reader decodes has yet to be turned into 3:3:2 indexes

    std::size_t row_bytes() const { return static_cast<std::size_t>(info.width) * pixel_size; }
    std::uint8_t* row(int y) const { return pixels + y * row_bytes(); }
};

// Decodes the file, which is open at its start. A reader releases nothing on any path: what it
// needs it keeps in reader_state, or where its own abort function can reach it. A report may never
// return: see load_abort_jmp.
using picture_reader = load_result(byte_reader& in, const load_request& request,
                                   decoded_picture& picture);

// All that a load holds, whatever the format.
struct reader_abort_state {
    std::FILE* file = nullptr;
    decoded_picture picture;
    std::uint8_t* scratch = nullptr;
};

extern reader_abort_state reader_state;

// Closes and frees all of that, and the dither's rows.
void release_reader_state();

inline void report(const load_request& request, int done, int total)
{
    if (request.progress)
        request.progress(done, total);
}

// Keeps as much of the text as fits in load_error_text.
void set_load_error_text(const char* text);

// Zero-filled working memory that lasts as long as the load, or null. A load gets one such block.
std::uint8_t* allocate_scratch(std::size_t rows, std::size_t row_bytes);

// Makes zero-filled room for the size in picture.info. False when that is outside the limits or
// memory has run out.
bool allocate_picture(decoded_picture& picture, int pixel_size);

// The indexes of a picture in two colours, and allocate_picture for one.
enum : std::uint8_t { BLACK_INDEX = 0, WHITE_INDEX = 1 };
bool allocate_black_and_white(decoded_picture& picture);

// Whether both the caller and the settings let a picture keep its 24 bits.
bool wants_true_colour(const load_request& request);

// For a reader that decodes 24-bit rows in order, each to picture.row(y), and then calls
// finish_row. The picture becomes 24-bit or dithered, as the request calls for.
bool allocate_true_colour(decoded_picture& picture, const load_request& request);

// Dithers the row if the picture calls for it.
void finish_row(decoded_picture& picture, int y);

// For a reader that needs the whole picture at 24 bits before any of it can be dithered:
// prepare_dithering first, dither_whole_picture last. That reports the second half of the
// progress, the first half having been `passes` units a row.
bool prepare_dithering(decoded_picture& picture);
void dither_whole_picture(decoded_picture& picture, const load_request& request, int passes);

// Gives back the memory that a picture has stopped using since its pixels became smaller.
void trim_picture(decoded_picture& picture);

} // namespace tib
