// The video modes that the user can choose, and the keys that choose them.
#include "viewer/modesel.h"

#include "base/fatal.h"
#include "base/video_modes.h"

#include <algorithm>

namespace tib {
namespace {

// Holds the table of modes that the user can pick, finds rows in it by key, and checks it against
// what the screen layer reports. The key searches take the first match, while other searches of
// viewer_mode_table let the last one win, so the order of the rows matters to both.
// check_mode_table puts every row through a series of checks, and the first failure ends the
// program; a new row has to pass them all.
constexpr bool TAB = true;
constexpr bool PLAIN = false;

// Modes 28 to 35 and 36 to 43 are the same eight sizes with the same keys, first with 4 bytes to a
// pixel and then with 3.
constexpr mode_choice choices[] = {
    {1, 640, 480, 4, 1, KEY_NONE, PLAIN, '0'},
    {2, 320, 200, 8, 1, KEY_NONE, PLAIN, '5'},
    {3, 320, 240, 8, 1, KEY_NONE, PLAIN, '6'},
    {4, 320, 400, 8, 1, KEY_NONE, PLAIN, '7'},
    {5, 360, 480, 8, 1, KEY_NONE, PLAIN, '8'},
    {6, 640, 480, 8, 1, f_key(1), PLAIN, f_key(1)},
    {7, 800, 600, 8, 1, f_key(2), PLAIN, f_key(2)},
    {8, 1024, 768, 8, 1, f_key(3), PLAIN, f_key(3)},
    {9, 1280, 1024, 8, 1, f_key(4), PLAIN, f_key(4)},
    {10, 1152, 864, 8, 1, KEY_NONE, TAB, f_key(2)},
    {11, 1600, 1200, 8, 1, KEY_NONE, TAB, f_key(6)},
    {12, 320, 200, 15, 2, KEY_NONE, PLAIN, f_key(5)},
    {13, 320, 240, 15, 2, KEY_NONE, PLAIN, KEY_NONE},
    {14, 640, 480, 15, 2, KEY_NONE, PLAIN, f_key(8)},
    {15, 800, 600, 15, 2, KEY_NONE, PLAIN, shift_f_key(1)},
    {16, 1024, 768, 15, 2, KEY_NONE, PLAIN, shift_f_key(4)},
    {17, 1280, 1024, 15, 2, KEY_NONE, PLAIN, shift_f_key(7)},
    {18, 1152, 864, 15, 2, KEY_NONE, TAB, f_key(3)},
    {19, 1600, 1200, 15, 2, KEY_NONE, TAB, f_key(7)},
    {20, 320, 200, 16, 2, KEY_NONE, PLAIN, f_key(6)},
    {21, 320, 240, 16, 2, KEY_NONE, PLAIN, KEY_NONE},
    {22, 640, 480, 16, 2, KEY_NONE, PLAIN, f_key(9)},
    {23, 800, 600, 16, 2, KEY_NONE, PLAIN, shift_f_key(2)},
    {24, 1024, 768, 16, 2, KEY_NONE, PLAIN, shift_f_key(5)},
    {25, 1280, 1024, 16, 2, KEY_NONE, PLAIN, shift_f_key(8)},
    {26, 1152, 864, 16, 2, KEY_NONE, TAB, f_key(4)},
    {27, 1600, 1200, 16, 2, KEY_NONE, TAB, f_key(8)},
    {28, 320, 200, 24, 4, KEY_NONE, PLAIN, f_key(7)},
    {29, 320, 240, 24, 4, KEY_NONE, PLAIN, '^'},
    {30, 640, 480, 24, 4, KEY_NONE, PLAIN, f_key(10)},
    {31, 800, 600, 24, 4, KEY_NONE, PLAIN, shift_f_key(3)},
    {32, 1024, 768, 24, 4, KEY_NONE, PLAIN, shift_f_key(6)},
    {33, 1280, 1024, 24, 4, KEY_NONE, TAB, f_key(1)},
    {34, 1152, 864, 24, 4, KEY_NONE, TAB, f_key(5)},
    {35, 1600, 1200, 24, 4, KEY_NONE, TAB, f_key(9)},
    {36, 320, 200, 24, 3, KEY_NONE, PLAIN, f_key(7)},
    {37, 320, 240, 24, 3, KEY_NONE, PLAIN, '^'},
    {38, 640, 480, 24, 3, KEY_NONE, PLAIN, f_key(10)},
    {39, 800, 600, 24, 3, KEY_NONE, PLAIN, shift_f_key(3)},
    {40, 1024, 768, 24, 3, KEY_NONE, PLAIN, shift_f_key(6)},
    {41, 1280, 1024, 24, 3, KEY_NONE, TAB, f_key(1)},
    {42, 1152, 864, 24, 3, KEY_NONE, TAB, f_key(5)},
    {43, 1600, 1200, 24, 3, KEY_NONE, TAB, f_key(9)},
};

using mode_table = std::span<const mode_choice>;

// Does not return when the condition fails, so the code after a call may rely on what was checked.
void require(bool sound, const mode_choice& row, const char* complaint)
{
    if (sound)
        return;
    // The table has 24 bits for both forms of 24-bit colour, so the 4-byte one is reported as 32
    // to tell them apart.
    fatal("modesel error (%dx%dx%d), %s.\n"
          "    (If you haven't modified modesel, getting such an error most likely\n"
          "    means you need a more recent version of the screen layer to run tib.)",
          row.width, row.height, row.bytes_per_pixel == 4 ? 32 : row.bits_per_pixel, complaint);
}

// Tab is part of the key: F2 alone is 800x600x8, and F2 after Tab is 1152x864x8.
bool same_viewer_key(const mode_choice& a, const mode_choice& b)
{
    return a.viewer_key == b.viewer_key && a.after_tab == b.after_tab;
}

void check_order(const mode_choice& row, mode_table table)
{
    // The first row has none before it, and the address test keeps [-1] from reading outside the
    // table. The row must therefore be an element of the table itself, not a copy.
    require(&row == table.data() || (&row)[-1].bits_per_pixel <= row.bits_per_pixel, row,
            "modes not in bitspp order");
}

void check_against_screen(const mode_choice& row, mode_table)
{
    require(row.mode > MODE_TEXT && row.mode < MODE_COUNT, row, "mode out of range");
    const vga_moderow* info = vga_getmodeinfo(row.mode);
    require(info != nullptr, row, "vga_getmodeinfo() failed");
    require(row.width == info->width && row.height == info->height, row,
            "width/height inconsistent");
    // The table counts bits and the screen layer counts colours: 8 bits have to meet 256, and 15
    // bits 32768.
    require(1 << row.bits_per_pixel == info->colours, row, "bitspp inconsistent");

    // For these modes the screen layer may give another number of bytes per pixel than the table,
    // so that comparison is waived.
    const bool planar_on_a_console =
        row.mode == MODE_640X480X4 || row.mode == MODE_320X240X8 || has_wide_pixels(row.mode);
    require(planar_on_a_console || row.bytes_per_pixel == info->bytes_per_pixel, row,
            "bytespp inconsistent");
}

void check_no_clash(const mode_choice& row, mode_table table)
{
    for (const mode_choice& other : table) {
        // The 4-byte rows repeat the keys of the 3-byte ones on purpose. check_shared_key holds
        // them to that instead.
        if (&other == &row || row.bytes_per_pixel == 4 || other.bytes_per_pixel == 4)
            continue;
        const bool clash = (row.selector_key && row.selector_key == other.selector_key) ||
                           (row.viewer_key && same_viewer_key(row, other));
        require(!clash, row, "key clashes");
    }
}

// One key stands for both forms of 24-bit colour.
void check_shared_key(const mode_choice& row, mode_table table)
{
    for (const mode_choice& other : table) {
        // A 4-byte row with no 3-byte row of its size has no twin, and passes.
        const bool twins = row.bytes_per_pixel == 4 && other.bytes_per_pixel == 3 &&
                           row.width == other.width && row.height == other.height;
        require(!twins || same_viewer_key(row, other), row, "must match 24-bit key");
    }
}

void check_selector_depth(const mode_choice& row, mode_table)
{
    require(!row.selector_key || row.bits_per_pixel <= 8, row, "bad bitspp for fs mode");
}

void check_keys_permitted(const mode_choice& row, mode_table)
{
    for (const key_code key : {row.selector_key, row.viewer_key}) {
        // The last range needs key codes that run upwards from the plain function keys to the
        // shifted ones.
        const bool permitted = key == KEY_NONE || key == '0' || (key >= '5' && key <= '9') ||
                               key == '^' || (key >= f_key(1) && key <= shift_f_key(8));
        require(permitted, row, "key not a permitted mode-selecting key");
    }
}

const mode_choice* find_key(key_code key, key_code mode_choice::*column)
{
    const mode_choice* row = std::ranges::find(choices, key, column);
    // Rows without a key hold KEY_NONE, so a search for it would find one, such as mode 1 in the
    // selector column.
    return key != KEY_NONE && row != std::end(choices) ? row : nullptr;
}

} // namespace

// Being set before any code runs, the table can be used by static initialisers in other files.
constinit const mode_table viewer_mode_table = choices;

const mode_choice* find_selector_key(key_code key)
{
    return find_key(key, &mode_choice::selector_key);
}

// Goes by the key alone and ignores Tab: f_key(2) finds mode 7, not mode 10.
const mode_choice* find_viewer_key(key_code key)
{
    return find_key(key, &mode_choice::viewer_key);
}

void check_mode_table(mode_table table)
{
    // The checks share one signature so that they can stand in this list, which is why some take a
    // table that they do not use.
    for (const auto check : {check_order, check_against_screen, check_no_clash, check_shared_key,
                             check_selector_depth, check_keys_permitted}) {
        for (const mode_choice& row : table)
            check(row, table);
    }
}

} // namespace tib
