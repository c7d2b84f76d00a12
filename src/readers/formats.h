// The reader of each format, and the function that releases what it holds.
#pragma once

#include "readers/reader.h"

namespace tib {

picture_reader read_bmp, read_gif, read_jpeg, read_mrf, read_pcx, read_png, read_pnm, read_prf,
    read_tga, read_tiff, read_xbm, read_xpm, read_xvpic;

// Ends a load, whether it has succeeded, failed or been abandoned.
using reader_abort = void();

// These three have things of their own to release besides reader_state.
reader_abort abort_gif, abort_jpeg, abort_png;

constexpr reader_abort* abort_bmp = release_reader_state;
constexpr reader_abort* abort_mrf = release_reader_state;
constexpr reader_abort* abort_pcx = release_reader_state;
constexpr reader_abort* abort_pnm = release_reader_state;
constexpr reader_abort* abort_prf = release_reader_state;
constexpr reader_abort* abort_tga = release_reader_state;
constexpr reader_abort* abort_tiff = release_reader_state;
constexpr reader_abort* abort_xbm = release_reader_state;
constexpr reader_abort* abort_xpm = release_reader_state;

} // namespace tib
