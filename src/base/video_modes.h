// The numbered video modes, which the settings, the screen and the viewer all speak of.
#pragma once

#include <array>

namespace tib {

constexpr int MODE_COUNT = 44;

// The modes that some part of the program treats specially.
enum : int {
    MODE_NONE = -1,
    MODE_TEXT = 0,
    MODE_640X480X4 = 1,
    MODE_320X200X8 = 2,
    MODE_320X240X8 = 3,
    MODE_320X400X8 = 4,
    MODE_360X480X8 = 5,
    MODE_640X480X8 = 6,
    MODE_800X600X8 = 7,
    MODE_1024X768X8 = 8,
    MODE_1280X1024X8 = 9,
};

constexpr int COLOURS_4_BIT = 1 << 4;
constexpr int COLOURS_8_BIT = 1 << 8;
constexpr int COLOURS_15_BIT = 1 << 15;
constexpr int COLOURS_16_BIT = 1 << 16;

constexpr int MAX_SCREEN_WIDTH = 1600;

struct vga_moderow {
    int width;
    int height;
    int bits_per_pixel;
    int bytes_per_pixel;
    int colours;
    int usable; // non-zero once the screen layer's probe has found the mode on offer
};

// Indexed by mode number. Row 0, the text mode, is all zeros.
extern std::array<vga_moderow, MODE_COUNT> vga_modes;

// The mode's row, or null when there is no such number.
const vga_moderow* vga_getmodeinfo(int mode);

int vga_modeusable(int mode);

// Whether pixels in this mode are palette indexes rather than colours.
constexpr bool has_palette(const vga_moderow& mode)
{
    return mode.colours == COLOURS_4_BIT || mode.colours == COLOURS_8_BIT;
}

// The two modes whose pixels are about twice as wide as they are high.
constexpr bool has_wide_pixels(int mode)
{
    return mode == MODE_320X400X8 || mode == MODE_360X480X8;
}

// The first mode of that size and depth, or MODE_NONE. A width or height of -1 matches any. The
// depth is in bits a pixel, except that 256 also names the 8-bit modes.
int find_mode(int width, int height, int depth);

} // namespace tib
