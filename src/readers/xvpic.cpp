// "P7 332" thumbnail files: a text header like that of a PGM, then a 3:3:2 index for each pixel.
#include "readers/xvpic.h"

#include "base/files.h"
#include "readers/dither.h"
#include "readers/formats.h"
#include "readers/text.h"

namespace tib {
namespace {

load_result read_header(byte_reader& in, extent& size)
{
    // One less than the array's size leaves out the terminating zero, which is not in the file.
    std::array<std::uint8_t, sizeof XVPIC_SIGNATURE - 1> first_line;
    if (!in.read_all(first_line) || !begins_with(first_line, XVPIC_SIGNATURE))
        return PICERR_BADFORMAT;
    size.width = pnm_read_number(in);
    size.height = pnm_read_number(in);
    // The third number is read only if the size is within its limits, and it must follow the two
    // reads above.
    const bool sound = size.width >= 1 && size.width <= MAX_THUMBNAIL.width && size.height >= 1 &&
                       size.height <= MAX_THUMBNAIL.height && pnm_read_number(in) == FULL_LEVEL;
    return sound ? PICERR_OK : PICERR_CORRUPT;
}

} // namespace

load_result read_xvpic_file(const char* name, small_picture& thumbnail)
{
    // Emptied first, so that every failure below leaves an empty thumbnail and not the previous
    // one.
    thumbnail = {};
    const unique_file file = open_regular_stream(name);
    if (!file)
        return PICERR_NOFILE;
    byte_reader in(file.get());
    extent size;
    if (const load_result error = read_header(in, size))
        return error;
    // The header check bounds this at 80 by 60, or 4800 bytes.
    std::vector<std::uint8_t> pixels(area(size));
    if (!in.read_all(pixels))
        return PICERR_CORRUPT;
    // Handed over only when all pixels have arrived.
    thumbnail = {size, std::move(pixels)};
    return PICERR_OK;
}

load_result read_xvpic(byte_reader& in, const load_request&, decoded_picture& picture)
{
    extent size;
    if (const load_result error = read_header(in, size))
        return error;
    picture.info = {size.width, size.height};
    picture.palette = make_332_palette();
    if (!allocate_picture(picture, PIXEL_INDEXED))
        return PICERR_NOMEM;
    // One read fills the whole picture, as both sides hold one byte per pixel. A short file is an
    // error.
    return in.read_all({picture.pixels, area(size)}) ? PICERR_OK : PICERR_CORRUPT;
}

} // namespace tib
