// The one loaded picture, and the terms in which pictures are described.
#pragma once

#include "base/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tib {

enum load_result : int {
    PICERR_OK = 0,
    PICERR_NOFILE = -1,
    PICERR_NOMEM = -2, // also for a picture outside the size limits
    PICERR_BADFORMAT = -3,
    PICERR_NOCOLMAP = -4,
    PICERR_NOIMAGE = -5,
    PICERR_SUBTYPE = -6,
    PICERR_CORRUPT = -7,
    PICERR_LIBMSG = -8, // the words are in load_error_text
    PICERR_BMPRLE = -9, // no reader returns this
    PICERR_TOOMANYCOLS = -10,
    PICERR_BADCOLNAME = -11,
};

enum picture_format : int {
    PICTYPE_GIF = 1,
    PICTYPE_JPEG = 2,
    PICTYPE_PNM = 3,
    PICTYPE_BMP = 4,
    PICTYPE_TGA = 5,
    PICTYPE_PNG = 6,
    PICTYPE_PCX = 7,
    PICTYPE_XVPIC = 8,
    PICTYPE_MRF = 9,
    PICTYPE_XBM = 10,
    PICTYPE_XPM = 11,
    PICTYPE_TIFF = 12,
    PICTYPE_PRF = 14,
    PICTYPE_UNKNOWN = 99,
};

// The bytes in a pixel: one palette index, or blue, green and red.
enum : int { PIXEL_INDEXED = 1, PIXEL_BGR = 3 };

constexpr int MAX_FRAMES = 255;

struct planar_palette {
    std::array<std::uint8_t, PALETTE_SIZE> red;
    std::array<std::uint8_t, PALETTE_SIZE> green;
    std::array<std::uint8_t, PALETTE_SIZE> blue;
};

// Told after each row, strip or square how much is done; `done` may overshoot `total`. It need
// not return: see load_abort_jmp.
using progress_fn = void (*)(int done, int total);

// As `done`, with a total of 0: another image of a multi-image file begins.
constexpr int PROGRESS_RESTART = -1;

// The rows, top to bottom with no gaps. The frames of an animation follow one another, and
// picture_height counts them all.
extern std::uint8_t* picture_data;
extern int picture_width;
extern int picture_height;
extern int picture_pixel_size;
extern planar_palette picture_palette_out;
extern int picture_num_colours; // palette entries in use
extern int picture_num_images;  // frames; 0 and 1 both mean a still picture
extern std::array<int, MAX_FRAMES> picture_frame_delays; // hundredths of a second
extern picture_format picture_type;
extern bool picture_bottom_up; // the reader left the rows upside down

// A picture library's own words for the last PICERR_LIBMSG.
extern char load_error_text[256];

inline std::size_t picture_row_bytes()
{
    return static_cast<std::size_t>(picture_width) * picture_pixel_size;
}

inline std::uint8_t* picture_row(int y)
{
    return picture_data + y * picture_row_bytes();
}

// Frees picture_data and sets it to null.
void free_picture();

// Reverses the order of the rows, in place.
void flip_rows(std::uint8_t* pixels, std::size_t row_bytes, int rows);

// Turns the picture upside down, in place.
void flip_picture();

} // namespace tib
