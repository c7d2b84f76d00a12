// What the readers of all formats have in common.
#include "readers/reader.h"

#include "base/pixel_memory.h"
#include "config/settings.h"
#include "readers/dither.h"

#include <cstring>

namespace tib {
namespace {

// A row is dithered in its final place, where its 24-bit form takes up the next two rows as well.
constexpr int SPARE_ROWS = PIXEL_BGR - 1;

} // namespace

// There is a single one, so two loads cannot be under way at once.
constinit reader_abort_state reader_state;

void release_reader_state()
{
    if (reader_state.file)
        std::fclose(reader_state.file);
    free_pixels(reader_state.picture.pixels);
    free_pixels(reader_state.scratch);
    // Forgets the pointers just released, so that a second call does not close the file again.
    reader_state = {};
    dither_free();
}

void set_load_error_text(const char* text)
{
    // The "%s" keeps percent signs in a library's message from being read as formatting.
    std::snprintf(load_error_text, sizeof load_error_text, "%s", text);
}

std::uint8_t* allocate_scratch(std::size_t rows, std::size_t row_bytes)
{
    // Recorded here so that release_reader_state can free it however the load ends.
    return reader_state.scratch = alloc_pixels(rows, row_bytes);
}

bool allocate_picture(decoded_picture& picture, int pixel_size)
{
    if (!within_limits(picture.info.width, picture.info.height))
        return false;
    // Set first, because row_bytes multiplies by it.
    picture.pixel_size = pixel_size;
    picture.pixels = alloc_pixels(picture.info.height + SPARE_ROWS, picture.row_bytes());
    return picture.pixels != nullptr;
}

bool allocate_black_and_white(decoded_picture& picture)
{
    picture.palette = make_grey_palette(WHITE_INDEX);
    picture.info.num_colours = 2;
    return allocate_picture(picture, PIXEL_INDEXED);
}

bool wants_true_colour(const load_request& request)
{
    return request.pixel_size == PIXEL_BGR && cfg.jpeg24bit;
}

bool allocate_true_colour(decoded_picture& picture, const load_request& request)
{
    if (wants_true_colour(request))
        return allocate_picture(picture, PIXEL_BGR);
    // The rows are decoded at 24 bits but lie only `width` bytes apart, so finish_row must reduce
    // each one before the next is decoded over its tail.
    return prepare_dithering(picture) && allocate_picture(picture, PIXEL_INDEXED);
}

void finish_row(decoded_picture& picture, int y)
{
    if (picture.dithering)
        dither_row_332(picture.row(y), y, picture.info.width);
}

bool prepare_dithering(decoded_picture& picture)
{
    picture.palette = make_332_palette();
    picture.dithering = true;
    return dither_init(picture.info.width);
}

void dither_whole_picture(decoded_picture& picture, const load_request& request, int passes)
{
    const std::size_t width = picture.info.width;
    // With 100 rows and 7 passes, decoding has counted up to 700, and this goes on from 700 to
    // 1393 of 1400.
    const int half = picture.info.height * passes;
    for (int y = 0; y < picture.info.height; ++y) {
        finish_row(picture, y);
        // Closes the gaps: row y moves from 3 * y * width to y * width, which never touches a row
        // still to be dithered. That needs pixel_size to stay PIXEL_BGR until the loop is over.
        std::memmove(picture.pixels + y * width, picture.row(y), width);
        report(request, half + y * passes, 2 * half);
    }
    // Keeps the picture from being dithered again if the reader fails after this point.
    picture.dithering = false;
    picture.pixel_size = PIXEL_INDEXED;
    trim_picture(picture);
}

void trim_picture(decoded_picture& picture)
{
    // Goes by the current pixel_size, which must therefore be updated beforehand. The spare rows
    // are given up as well.
    picture.pixels = shrink_pixels(picture.pixels, picture.info.height * picture.row_bytes());
}

} // namespace tib
