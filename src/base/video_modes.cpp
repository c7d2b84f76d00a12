// The numbered video modes, which the settings, the screen and the viewer all speak of.
#include "base/video_modes.h"

#include <algorithm>

namespace tib {
namespace {

// Builds the table of modes at compile time and answers questions about it by number or by size
// and depth. Bytes a pixel are rounded up and colours stop at 24 bits: 15 bits give (15 + 7) / 8 =
// 2 bytes and 32768 colours, 32 bits give 4 bytes and 1 << 24 colours. Each row starts out as not
// usable.
constexpr vga_moderow mode_row(int width, int height, int bits)
{
    return {width, height, bits, (bits + 7) / 8, 1 << std::min(bits, 24), 0};
}

} // namespace

// A row's position is its mode number, and the MODE_ constants rely on it, so rows must not be
// reordered. Order also decides which mode find_mode meets first.
constinit std::array<vga_moderow, MODE_COUNT> vga_modes = {
    vga_moderow{},            // 0
    mode_row(640, 480, 4),    // 1
    mode_row(320, 200, 8),    // 2
    mode_row(320, 240, 8),    // 3
    mode_row(320, 400, 8),    // 4
    mode_row(360, 480, 8),    // 5
    mode_row(640, 480, 8),    // 6
    mode_row(800, 600, 8),    // 7
    mode_row(1024, 768, 8),   // 8
    mode_row(1280, 1024, 8),  // 9
    mode_row(1152, 864, 8),   // 10
    mode_row(1600, 1200, 8),  // 11
    mode_row(320, 200, 15),   // 12
    mode_row(320, 240, 15),   // 13
    mode_row(640, 480, 15),   // 14
    mode_row(800, 600, 15),   // 15
    mode_row(1024, 768, 15),  // 16
    mode_row(1280, 1024, 15), // 17
    mode_row(1152, 864, 15),  // 18
    mode_row(1600, 1200, 15), // 19
    mode_row(320, 200, 16),   // 20
    mode_row(320, 240, 16),   // 21
    mode_row(640, 480, 16),   // 22
    mode_row(800, 600, 16),   // 23
    mode_row(1024, 768, 16),  // 24
    mode_row(1280, 1024, 16), // 25
    mode_row(1152, 864, 16),  // 26
    mode_row(1600, 1200, 16), // 27
    mode_row(320, 200, 32),   // 28
    mode_row(320, 240, 32),   // 29
    mode_row(640, 480, 32),   // 30
    mode_row(800, 600, 32),   // 31
    mode_row(1024, 768, 32),  // 32
    mode_row(1280, 1024, 32), // 33
    mode_row(1152, 864, 32),  // 34
    mode_row(1600, 1200, 32), // 35
    mode_row(320, 200, 24),   // 36
    mode_row(320, 240, 24),   // 37
    mode_row(640, 480, 24),   // 38
    mode_row(800, 600, 24),   // 39
    mode_row(1024, 768, 24),  // 40
    mode_row(1280, 1024, 24), // 41
    mode_row(1152, 864, 24),  // 42
    mode_row(1600, 1200, 24), // 43
};

const vga_moderow* vga_getmodeinfo(int mode)
{
    return mode >= 0 && mode < MODE_COUNT ? &vga_modes[mode] : nullptr;
}

// An unknown number gives 0, just like a known mode that is not usable.
int vga_modeusable(int mode)
{
    const vga_moderow* row = vga_getmodeinfo(mode);
    return row ? row->usable : 0;
}

int find_mode(int width, int height, int depth)
{
    constexpr int ANY = -1;
    const int bits = depth == COLOURS_8_BIT ? 8 : depth;
    // Starting after the text mode keeps its row of zeros from matching a depth of 0. With both
    // sizes -1 and a depth of 8 or 256, the search stops at mode 2.
    for (int mode = MODE_TEXT + 1; mode < MODE_COUNT; ++mode) {
        const vga_moderow& row = vga_modes[mode];
        if ((width == ANY || width == row.width) && (height == ANY || height == row.height) &&
            bits == row.bits_per_pixel)
            return mode;
    }
    return MODE_NONE;
}

} // namespace tib
