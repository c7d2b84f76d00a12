// Loading a file of any format into the picture globals.
#include "readers/load.h"

#include "base/files.h"
#include "config/settings.h"
#include "readers/file_type.h"
#include "readers/formats.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace tib {
namespace {

// Finds the reader for a file's type, runs it and copies its result into the picture globals. What
// a load holds is kept in reader_state and being_read rather than in locals, because a progress
// function may jump away and never return to the reader. Both load_picture and abort_picture_load
// therefore finish through end_load, which calls the abort function of the reader at work.
struct format {
    picture_format type;
    picture_reader* read;
    // Called after every read, successful or not, as well as when a load is given up.
    reader_abort* abort;
};

constexpr format formats[] = {
    {PICTYPE_GIF, read_gif, abort_gif}, {PICTYPE_JPEG, read_jpeg, abort_jpeg},
    {PICTYPE_PNM, read_pnm, abort_pnm}, {PICTYPE_BMP, read_bmp, abort_bmp},
    {PICTYPE_TGA, read_tga, abort_tga}, {PICTYPE_PNG, read_png, abort_png},
    {PICTYPE_PCX, read_pcx, abort_pcx}, {PICTYPE_XVPIC, read_xvpic, release_reader_state},
    {PICTYPE_MRF, read_mrf, abort_mrf}, {PICTYPE_XBM, read_xbm, abort_xbm},
    {PICTYPE_XPM, read_xpm, abort_xpm}, {PICTYPE_TIFF, read_tiff, abort_tiff},
    {PICTYPE_PRF, read_prf, abort_prf},
};

const format* being_read = nullptr;

load_result run_reader(const load_request& request, decoded_picture& picture)
{
    const format* const found = std::ranges::find(formats, picture_type, &format::type);
    if (found == std::end(formats))
        return PICERR_BADFORMAT;
    reader_state.file = open_regular_stream(request.name).release();
    if (!reader_state.file)
        return PICERR_NOFILE;

    // A jump out of a progress function skips the destructor of `in`, which is allowed only if
    // that destructor does nothing.
    static_assert(std::is_trivially_destructible_v<byte_reader>);
    byte_reader in(reader_state.file);
    // Set only once the file is open, so after either of the early returns end_load has nothing to
    // do.
    being_read = found;
    const load_result result = found->read(in, request, picture);
    // A damaged PNG still counts as loaded if the user ignores errors and the reader got as far as
    // having pixels.
    const bool shown_in_part = picture_type == PICTYPE_PNG && cfg.ignore_errors && picture.pixels;
    return shown_in_part ? PICERR_OK : result;
}

void hand_over(decoded_picture& picture)
{
    // Ownership moves to picture_data, and the reader's state no longer refers to the buffer when
    // it is cleaned up.
    picture_data = std::exchange(picture.pixels, nullptr);
    picture_width = picture.info.width;
    picture_height = picture.info.height;
    picture_pixel_size = picture.pixel_size;
    picture_palette_out = picture.palette;
    picture_num_colours = picture.info.num_colours;
    if (picture_bottom_up)
        flip_picture();
}

void end_load()
{
    // Cleared before the call, so the same reader is not aborted twice.
    if (being_read)
        std::exchange(being_read, nullptr)->abort();
}

} // namespace

load_result load_picture(const load_request& request, extent* full_size)
{
    picture_data = nullptr;
    picture_num_images = 0;
    picture_bottom_up = false;
    // run_reader looks up the table by this global. An unknown type matches no entry and gives
    // PICERR_BADFORMAT.
    picture_type = file_type_from_magic(request.name);

    decoded_picture& picture = reader_state.picture;
    const load_result result = run_reader(request, picture);
    if (full_size)
        *full_size = picture.full_size.value_or(extent{picture.info.width, picture.info.height});
    // Has to come before end_load, since the picture is part of the state that the reader's abort
    // function cleans up.
    if (result == PICERR_OK)
        hand_over(picture);
    end_load();
    return result;
}

bool picture_load_running()
{
    return being_read != nullptr;
}

void abort_picture_load()
{
    // That reader makes no reports, so nothing can have been asked of it.
    if (being_read && being_read->type == PICTYPE_XVPIC) {
        std::fputs("aborted xvpic load: can't happen!\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    end_load();
}

} // namespace tib
