// What each key does in the viewer.
#include "viewer/commands.h"

#include "config/settings.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "viewer/animation.h"
#include "viewer/drawing.h"
#include "viewer/file_details.h"
#include "viewer/help.h"
#include "viewer/mode_choice.h"
#include "viewer/palette.h"
#include "viewer/viewer_screen.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace tib {
namespace {

// Turns a key into a change of the view, the settings or the drawing state. viewer_key_for() first
// maps the alternative layout, then run_viewer_command() tries the key as a choice of mode and
// after that looks it up in key_table. Commands seldom draw the picture themselves: they set
// view.redraw, or view.exit_code to end the view, and leave the rest to the caller. Those that
// need the mode set again go through start_afresh(), and those that only need an empty screen
// through clear_and_redraw().
constexpr int SMALL_STEP = 10;
constexpr int BIG_STEP = 100;
constexpr int BRIGHTNESS_STEP = 10;
constexpr double CONTRAST_STEP = 0.05;
constexpr double GAMMA_STEP = 1.05;

// Leaving

template <viewer_exit_code Code, int Direction>
void leave(view_state& view)
{
    view.exit_code = Code;
    viewer_direction = Direction;
}

// Named because animate_and_leave() ends the view in the same ways as the keys do.
constexpr auto leave_for_next = leave<VIEWER_STEP, +1>;
constexpr auto leave_for_previous = leave<VIEWER_STEP, -1>;
constexpr auto tag_and_leave_for_next = leave<VIEWER_TAG_AND_STEP, +1>;

// Without a running slideshow both forms leave view.paused false, so there is nothing to resume
// later.
template <bool Paused>
void pause_slideshow(view_state& view)
{
    view.paused = Paused && slideshow_running;
}

// The screen

void start_afresh(view_state& view)
{
    set_viewer_mode();
    view.redraw = true;
}

void clear_and_redraw(view_state& view)
{
    vga_clearscreen();
    view.redraw = true;
}

template <bool Higher>
void step_mode(view_state& view)
{
    if (step_mode_resolution(Higher))
        start_afresh(view);
}

// The mode is chosen before start_afresh() sets it. Scale and position go back to their defaults,
// since the screen they applied to may have changed size.
void toggle_auto_mode_fit(view_state& view)
{
    cfg.auto_mode_fit = !cfg.auto_mode_fit;
    choose_fitting_mode();
    scale = 1;
    view.position = {};
    start_afresh(view);
}

// The mark lasts until the next real key, when run_viewer_command() takes it back.
void await_mode_key(view_state& view)
{
    view.after_tab = true;
}

// Scrolling

template <int Right, int Down>
void scroll(view_state& view)
{
    view.position.x += Right;
    view.position.y += Down;
}

// A page keeps a tenth of what was on the screen.
template <int Right, int Down>
void scroll_page(view_state& view)
{
    // Multiplying before dividing keeps the fraction: on a screen 640 wide a page is 640 * 9 / 10
    // = 576 columns, where 9 / 10 alone would be 0.
    view.position.x += Right * screen_width * 9 / 10;
    view.position.y += Down * screen_height * 9 / 10;
}

void scroll_to_top_left(view_state& view)
{
    view.position = {};
}

void scroll_to_bottom_right(view_state& view)
{
    // Lies beyond any picture, so the position has to be brought within its limits before it is
    // drawn from, and before another scroll adds to it and overflows.
    view.position = {INT64_MAX, INT64_MAX};
}

// Scale and zoom

void change_scale(view_state& view, int wanted)
{
    const int new_scale = std::clamp(wanted, 1, MAX_SCALE);
    // Has to be read before zoom_on is cleared. Leaving a zoom needs a redraw even when the scale
    // stays the same.
    const bool was_zoomed = zoom_in_effect();
    zoom_on = false;
    if (new_scale == scale && !was_zoomed)
        return;
    // viewport_of() carries the old scale, so this must come before `scale` is changed.
    view.position = rescale_keep_centre(view.position, viewport_of(), new_scale);
    scale = new_scale;
    clear_and_redraw(view);
}

template <int Step>
void step_scale(view_state& view)
{
    change_scale(view, scale + Step);
}

void double_scale(view_state& view)
{
    change_scale(view, scale * 2);
}

// Rounds up, so that it never reaches 0: 5 becomes 3, 3 becomes 2, and 1 stays 1.
void halve_scale(view_state& view)
{
    change_scale(view, scale - scale / 2);
}

void normal_size(view_state& view)
{
    change_scale(view, 1);
    smooth_scaled = false;
    interp_step = 1;
    // change_scale() returns early when the scale is already 1, yet the smoothing may have just
    // been switched off.
    view.redraw = true;
}

// A zoomed picture is drawn whole, without regard to scale or position, so both are reset for the
// time when the zoom is not in effect.
void restart_zoom(view_state& view)
{
    scale = 1;
    view.position = {};
    clear_and_redraw(view);
}

void toggle_zoom(view_state& view)
{
    zoom_on = !zoom_on;
    restart_zoom(view);
}

void toggle_zoom_reduce_only(view_state& view)
{
    cfg.zoom_reduce_only = !cfg.zoom_reduce_only;
    restart_zoom(view);
}

void toggle_zoom_smoothing(view_state& view)
{
    smooth_virtual_zoom = !smooth_virtual_zoom;
    start_afresh(view);
}

void toggle_interpolation(view_state& view)
{
    smooth_scaled = !smooth_scaled;
    view.redraw = true;
}

// Shows only on an enlarged BGR picture with smooth_scaled on, the one case where interp_step is
// used for drawing.
void toggle_interpolation_reach(view_state& view)
{
    interp_step = interp_step == 1 ? 2 : 1;
    view.redraw = true;
}

// Orientation

void reorient(view_state& view, orientation wanted)
{
    view.orient = orient_change_state(view.orient, wanted, true);
    // A turn can swap width and height, so the old position may not fit the new picture.
    view.position = {};
    view.redraw = true;
}

template <turn How>
void turn_picture(view_state& view)
{
    reorient(view, after_turn(view.orient, How));
}

void normal_orientation(view_state& view)
{
    reorient(view, ORIENT_NORMAL);
}

void last_orientation(view_state& view)
{
    reorient(view, orient_last);
}

// Only records the state and marks it as present; the view stays as it is, so no redraw is asked
// for.
void save_orientation(view_state& view)
{
    orient_saved_state = view.orient;
    orient_saved = true;
}

// Colour

void recolour(view_state& view)
{
    update_colours();
    view.redraw = true;
}

template <int Sign>
void step_brightness(view_state& view)
{
    // The sum is made in 64 bits, so a step beyond INT_MAX or INT_MIN stops at that limit instead
    // of overflowing.
    const std::int64_t wanted = std::int64_t{brightness} + Sign * BRIGHTNESS_STEP;
    brightness = static_cast<int>(std::clamp<std::int64_t>(wanted, INT_MIN, INT_MAX));
    recolour(view);
}

template <int Sign>
void step_contrast(view_state& view)
{
    contrast += Sign * CONTRAST_STEP;
    recolour(view);
}

// Sets exact values. Repeated steps of 0.05 may miss 1.0 by a rounding error, and redraw_picture()
// compares with exactly 1.0 to decide whether rows need adjusting.
void reset_brightness_and_contrast(view_state& view)
{
    brightness = 0;
    contrast = 1.0;
    recolour(view);
}

void toggle_adjustment_order(view_state& view)
{
    cfg.reverse_bc_order = !cfg.reverse_bc_order;
    recolour(view);
}

template <int Sign>
void step_gamma(view_state& view)
{
    // Steps multiply, so one up and one down cancel out but for rounding, and gamma stays above
    // zero if it began there: 1.0, 1.05, 1.1025.
    gamma = Sign > 0 ? gamma * GAMMA_STEP : gamma / GAMMA_STEP;
    recolour(view);
}

template <int Number>
void gamma_preset(view_state& view)
{
    // Built on each call, as cfg.gamma is not a constant. Number counts from 1 to 4, like the
    // keys.
    const double presets[] = {1.0, MONITOR_GAMMA, 1 / MONITOR_GAMMA, cfg.gamma};
    gamma = presets[Number - 1];
    recolour(view);
}

void toggle_fake_colours(view_state& view)
{
    cfg.fake_cols = !cfg.fake_cols;
    // The setting is flipped for any picture, but only an indexed one is recoloured at once.
    if (picture_pixel_size == PIXEL_INDEXED)
        recolour(view);
}

void toggle_high_colour_dither(view_state& view)
{
    cfg.dither_hicol = !cfg.dither_hicol;
    view.redraw = true;
}

void toggle_16col_colour(view_state& view)
{
    if (current_mode != MODE_640X480X4)
        return;
    cfg.viewer_16col_colour = !cfg.viewer_16col_colour;
    start_afresh(view);
}

void toggle_16col_dither(view_state& view)
{
    // The dither matters only while this mode shows colour, so otherwise the key leaves the
    // setting alone.
    if (current_mode != MODE_640X480X4 || !cfg.viewer_16col_colour)
        return;
    cfg.dither_16col_fast = !cfg.dither_16col_fast;
    view.redraw = true;
}

// Things that take over the screen

template <void (*ShowPage)()>
void help(view_state& view)
{
    ShowPage();
    mouse_save_position();
    start_afresh(view);
}

void file_details(view_state& view)
{
    // The screen is set up again only if show_file_details() returns true.
    if (show_file_details(view.filename, picture_frame(0, view.orient).size))
        start_afresh(view);
}

// There is only one timer, so a picture that has been played stays until the user moves on.
anim_result play(view_state& view)
{
    vga_stoptimer();
    view.timed = false;
    return play_animation(view.orient);
}

// The result is dropped: a key that would move on after animate_and_leave() only ends the playing
// here. Even for a still picture, play() has by then stopped the timer.
void animate(view_state& view)
{
    play(view);
    clear_and_redraw(view);
}

// A key that mode_for_key() accepts never gets this far. Small letters scroll by SMALL_STEP and
// their capitals by BIG_STEP.
constexpr key_binding<void (*)(view_state&)> bindings[] = {
    {{KEY_ESC, 'x'}, leave<VIEWER_TO_SELECTOR, 0>},
    {{ctrl('N')}, leave<VIEWER_TO_SELECTOR, +1>},
    {{ctrl('P')}, leave<VIEWER_TO_SELECTOR, -1>},
    {{KEY_ENTER}, leave_for_next},
    {{KEY_BACKSPACE, KEY_DEL}, leave_for_previous},
    {{' '}, tag_and_leave_for_next},
    {{ctrl('S')}, pause_slideshow<true>},
    {{ctrl('Q')}, pause_slideshow<false>},

    {{ctrl('L'), ctrl('R')}, start_afresh},
    {{'['}, step_mode<false>},
    {{']'}, step_mode<true>},
    {{'Z'}, toggle_auto_mode_fit},
    {{KEY_TAB}, await_mode_key},

    {{'h', 'o'}, scroll<-SMALL_STEP, 0>},
    {{'l', 'p'}, scroll<+SMALL_STEP, 0>},
    {{'k', 'q'}, scroll<0, -SMALL_STEP>},
    {{'j', 'a'}, scroll<0, +SMALL_STEP>},
    {{'H', 'O', KEY_LEFT}, scroll<-BIG_STEP, 0>},
    {{'L', 'P', KEY_RIGHT}, scroll<+BIG_STEP, 0>},
    {{'K', 'Q', KEY_UP}, scroll<0, -BIG_STEP>},
    {{'J', 'A', KEY_DOWN}, scroll<0, +BIG_STEP>},
    {{'-'}, scroll_page<-1, 0>},
    {{'='}, scroll_page<+1, 0>},
    {{ctrl('U'), KEY_PAGE_UP}, scroll_page<0, -1>},
    {{ctrl('V'), KEY_PAGE_DOWN}, scroll_page<0, +1>},
    {{ctrl('A'), KEY_HOME}, scroll_to_top_left},
    {{ctrl('E'), KEY_END}, scroll_to_bottom_right},

    {{'s'}, step_scale<+1>},
    {{'S'}, step_scale<-1>},
    {{'d'}, double_scale},
    {{'D'}, halve_scale},
    {{'n'}, normal_size},
    {{'z'}, toggle_zoom},
    {{alt('r')}, toggle_zoom_reduce_only},
    {{'v'}, toggle_zoom_smoothing},
    {{'i'}, toggle_interpolation},
    {{'!'}, toggle_interpolation_reach},

    {{'r'}, turn_picture<turn::clockwise>},
    {{'R'}, turn_picture<turn::anticlockwise>},
    {{'m'}, turn_picture<turn::mirror>},
    {{'f'}, turn_picture<turn::flip>},
    {{alt('n')}, normal_orientation},
    {{alt('o')}, last_orientation},
    {{alt('s')}, save_orientation},

    {{'<'}, step_brightness<-1>},
    {{'>'}, step_brightness<+1>},
    {{','}, step_contrast<-1>},
    {{'.'}, step_contrast<+1>},
    {{'*', ';'}, reset_brightness_and_contrast},
    {{'B'}, toggle_adjustment_order},
    {{alt(',')}, step_gamma<-1>},
    {{alt('.')}, step_gamma<+1>},
    {{'1'}, gamma_preset<1>},
    {{'2'}, gamma_preset<2>},
    {{'3'}, gamma_preset<3>},
    {{'4'}, gamma_preset<4>},
    {{'G'}, toggle_fake_colours},
    {{'F'}, toggle_high_colour_dither},
    {{'c', 'C'}, toggle_16col_colour},
    {{alt('c')}, toggle_16col_dither},

    {{'?'}, help<show_viewer_help>},
    {{'/'}, help<show_mode_help>},
    {{':'}, file_details},
    {{'e'}, animate},
};
constexpr auto key_table = make_key_table(bindings);

// A plain space moves on without tagging here, and Ctrl-Space takes over the tagging.
constexpr key_binding<key_code> dunt_bindings[] = {
    {{'N'}, alt('n')}, {{ctrl('W')}, KEY_ESC},  {{' '}, KEY_ENTER},
    {{'b'}, KEY_DEL},  {{KEY_CTRL_SPACE}, ' '},
};
constexpr auto dunt_keys = make_key_table(dunt_bindings);

} // namespace

key_code viewer_key_for(key_code typed)
{
    return cfg.dunt_keys ? translate_key(dunt_keys, typed) : typed;
}

void run_viewer_command(view_state& view, key_code key)
{
    // Returns before the Tab mark is touched, so a wake-up without a key does not use it up.
    if (key == KEY_NONE)
        return;
    // Any real key clears the mark, whether or not it picks a mode.
    const int mode = mode_for_key(key, std::exchange(view.after_tab, false));
    if (mode != MODE_NONE) {
        current_mode = mode;
        start_afresh(view);
    } else if (key_table[key]) {
        // Keys without a command have an empty entry, hence the test before the call.
        key_table[key](view);
    }
}

void animate_and_leave(view_state& view)
{
    switch (play(view)) {
    case ANIM_NEXT:
        return leave_for_next(view);
    case ANIM_TAG_AND_NEXT:
        return tag_and_leave_for_next(view);
    case ANIM_PREVIOUS:
        return leave_for_previous(view);
    // play() also gives this for a still picture, which would therefore end in the selector;
    // picture_is_animated() tells beforehand.
    case ANIM_STOPPED:
        return leave<VIEWER_TO_SELECTOR, 0>(view);
    }
}

} // namespace tib
