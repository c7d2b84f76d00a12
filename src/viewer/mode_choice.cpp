// Deciding which video mode a picture is to be shown in.
#include "viewer/mode_choice.h"

#include "config/settings.h"
#include "readers/picture.h"
#include "viewer/modesel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace tib {
namespace {

// Searches the mode table for a mode that suits the loaded picture, and moves current_mode there.
// The choices by size share one search, cheapest_mode, and differ only in the cost they give each
// mode; UNFIT shuts a mode out. When nothing is left, current_mode stays as it was. The answers
// depend on the picture's depth, so it has to be loaded first.
int canvas_area(int mode)
{
    return static_cast<int>(area(mode_canvas(mode)));
}

// The slack lets the inner size overhang: with 10, 640x480 covers 650x490. Its 64 bits keep the
// sums from overflowing.
bool covers(extent outer, extent inner, std::int64_t slack = 0)
{
    return outer.width + slack >= inner.width && outer.height + slack >= inner.height;
}

// The modes that are worth changing to for the sake of their size.
bool mode_is_candidate(int mode)
{
    const bool is_320x200 = mode_width(mode) == 320 && mode_height(mode) == 200;
    if (is_320x200 || mode == MODE_640X480X4 || mode == MODE_320X400X8)
        return false;
    if (mode == MODE_360X480X8 && mode_available(MODE_640X480X8))
        return false;
    return mode_usable_for_depth(mode);
}

constexpr int UNFIT = INT_MAX;

// The mode that costs least, or MODE_NONE when every one is UNFIT.
template <typename Cost>
int cheapest_mode(Cost cost_of)
{
    int best = MODE_NONE;
    // Starting one below UNFIT means that the <= test can never pick an unfit mode, while it still
    // gives ties to the later row.
    int best_cost = UNFIT - 1;
    for (const mode_choice& row : viewer_mode_table) {
        if (const int cost = cost_of(row.mode); cost <= best_cost) {
            best = row.mode;
            best_cost = cost;
        }
    }
    return best;
}

bool move_to(int mode)
{
    if (mode != MODE_NONE)
        current_mode = mode;
    return mode != MODE_NONE;
}

} // namespace

int current_mode = MODE_640X480X8;

int mode_width(int mode)
{
    return vga_modes[mode].width;
}

int mode_height(int mode)
{
    return vga_modes[mode].height;
}

extent mode_canvas(int mode)
{
    return {mode_width(mode) * (has_wide_pixels(mode) ? 2 : 1), mode_height(mode)};
}

bool have_high_colour_mode()
{
    return std::ranges::any_of(viewer_mode_table, [](const mode_choice& row) {
        return mode_available(row.mode) && !has_palette(vga_modes[row.mode]);
    });
}

bool mode_usable_for_depth(int mode)
{
    return mode_available(mode) &&
           has_palette(vga_modes[mode]) == (picture_pixel_size == PIXEL_INDEXED);
}

void pick_mode_like_current()
{
    // Sixteen colours are never picked for the user, but are kept once asked for.
    if (current_mode == MODE_640X480X4 && picture_pixel_size == PIXEL_INDEXED)
        return;
    // From 800x600, an area of 480000, 640x480 is 172800 away and 1024x768 is 306432 away, so the
    // smaller costs less. Modes of one size tie, which gives the deepest usable one.
    move_to(cheapest_mode([now = canvas_area(current_mode)](int mode) {
        const bool fit = mode != MODE_640X480X4 && mode_usable_for_depth(mode);
        return fit ? std::abs(canvas_area(mode) - now) : UNFIT;
    }));
}

void choose_fitting_mode()
{
    if (!cfg.auto_mode_fit)
        return;
    const int smallest_that_fits = cheapest_mode([](int mode) {
        const bool fits =
            covers(mode_canvas(mode), {picture_width, picture_height}, cfg.auto_mode_fit_diff);
        return fits && mode_is_candidate(mode) ? canvas_area(mode) : UNFIT;
    });
    // Negating the area makes the largest mode the cheapest.
    const int largest = cheapest_mode(
        [](int mode) { return mode_is_candidate(mode) ? -canvas_area(mode) : UNFIT; });
    move_to(smallest_that_fits != MODE_NONE ? smallest_that_fits : largest);
}

bool step_mode_resolution(bool higher)
{
    const extent now = mode_canvas(current_mode);
    const int direction = higher ? 1 : -1;
    return move_to(cheapest_mode([=](int mode) {
        const extent next = mode_canvas(mode);
        // The direction makes a wanted step positive either way, and both sides have to change.
        // Going up from 800x600, 1024x768 costs 224 * 168 = 37632 and 1152x864 costs 352 * 264 =
        // 92928, so the nearer one wins.
        const extent step = {direction * (next.width - now.width),
                             direction * (next.height - now.height)};
        return step.width > 0 && step.height > 0 && mode_is_candidate(mode)
                   ? step.width * step.height
                   : UNFIT;
    }));
}

int mode_for_key(key_code key, bool after_tab)
{
    // The 3-byte form of 24-bit colour comes later in the table, and so wins over the 4-byte one.
    int mode = MODE_NONE;
    for (const mode_choice& row : viewer_mode_table) {
        if (row.viewer_key == key && row.after_tab == after_tab && mode_usable_for_depth(row.mode))
            mode = row.mode;
    }
    return mode;
}

} // namespace tib
