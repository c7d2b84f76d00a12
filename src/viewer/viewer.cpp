// The viewer's loop: one showing of the loaded picture, from set-up to leaving.
#include "viewer/viewer.h"

#include "config/settings.h"
#include "screen/mouse.h"
#include "viewer/animation.h"
#include "viewer/commands.h"
#include "viewer/drag.h"
#include "viewer/drawing.h"
#include "viewer/menu.h"
#include "viewer/mode_choice.h"
#include "viewer/palette.h"
#include "viewer/viewer_screen.h"

#include <algorithm>
#include <cstdio>

namespace tib {
namespace {

// Carries the position from finish to begin_reloaded_picture when the same file is shown again.
view_position reload_saved_pos;

// The colour cache comes last because it is taken from the palette that the steps before it
// change.
void prepare_palette(planar_palette& palette)
{
    add_grey_ramp(palette);
    if (cfg.black_background)
        move_darkest_to_colour0(palette);
    fill_colour_cache(palette);
}

// The clamped delay is written back to cfg, where read_picture compares it with 0 to decide
// whether to load again. In a slideshow its own delay counts instead. A delay of 0 leaves the view
// untimed.
void start_timer(view_state& view)
{
    cfg.reload_delay = std::max(cfg.reload_delay, 0);
    const int seconds = slideshow_running ? cfg.slideshow_delay : cfg.reload_delay;
    view.timed = seconds > 0;
    if (view.timed)
        vga_starttimer(in_hundredths(seconds));
}

void set_mode_for_picture()
{
    pick_mode_like_current();
    choose_fitting_mode();
    set_viewer_mode();
}

void begin_new_picture(view_state& view)
{
    set_mode_for_picture();
    if (cfg.revert_scale) {
        scale = 1;
        smooth_scaled = false;
    }
    // The last picture's orientation carries over unless one has been saved, which view_picture
    // applies afterwards.
    if (!cfg.revert_orient && !orient_saved)
        view.orient = orient_change_state(view.orient, orient_last, false);
}

void begin_reloaded_picture(view_state& view)
{
    // The file may have turned from 8-bit to 24-bit since it was last read, or back.
    if (mode_usable_for_depth(current_mode))
        update_colours();
    else
        set_mode_for_picture();
    // The file may have shrunk since, so this position holds only until view_picture calls
    // keep_in_range.
    view.position = reload_saved_pos;
}

// While a zoom is in effect there is no scrolling, and the position goes back to the top left
// corner.
void keep_in_range(view_state& view)
{
    view.position =
        zoom_in_effect() ? view_position{} : within_limits(view.position, viewport_of());
}

// Waits, lets the menu or the mouse have what is theirs, and returns the key to run, if any.
key_code next_command_key(view_state& view)
{
    // An open menu gets the input first, and the mouse handling below is passed over, so no drag
    // goes on beneath it.
    if (view.viewer_menu_saved)
        return viewer_menu_poll(view, viewer_key_for(wait_key_or_mouse_with_pointer(console_fd)));

    const key_code key = viewer_key_for(wait_key_or_mouse(console_fd));
    if (mouse_enabled) {
        mouse_left_released(); // taken now, so that no dialog mistakes it for a click of its own
        // Opening the menu ends a drag and drops any key that came with the same wait.
        if (mouse_right_released() && viewer_menu_fits()) {
            end_drag(view);
            viewer_menu_open(view);
            return KEY_NONE;
        }
        follow_drag(view);
    }
    if (key != KEY_NONE)
        end_drag(view);
    return key;
}

// A pause or an open menu holds back the end of the view without stopping the timer.
bool time_is_up(const view_state& view)
{
    return view.timed && vga_timer_fired && !view.paused && !view.viewer_menu_saved;
}

// A view that ends by the timer leaves exit_code empty. The test comes after each command, so one
// that sets exit_code still gets its redraw before the loop ends.
void run_loop(view_state& view)
{
    redraw_picture(view.position);
    while (!view.exit_code && !time_is_up(view)) {
        // Compared after keep_in_range, so scrolling against an edge, which is clamped back to the
        // same place, draws nothing.
        const view_position before = view.position;
        view.redraw = false;
        run_viewer_command(view, next_command_key(view));
        keep_in_range(view);
        if (view.redraw || view.position != before)
            redraw_picture(view.position);
    }
}

// Dividing by scale turns screen measures into the picture's own pixels: at scale 2, position 600
// prints as 300 and a covered width of 800 as 400.
void print_dimensions(view_position position)
{
    const extent covered = covered_size(viewport_of());
    std::printf("%4d %4d %4d %4d\n", static_cast<int>(position.x / scale),
                static_cast<int>(position.y / scale), covered.width / scale,
                covered.height / scale);
}

void finish(const view_state& view)
{
    picture_num_images = 0;
    if (cfg.show_dimensions)
        print_dimensions(view.position);
    vga_stoptimer();
    reload_saved_pos = view.position;
    // An empty exit_code is unequal to any value, so a slideshow goes on after a timeout, as it
    // does after a step.
    if (view.exit_code == VIEWER_TO_SELECTOR)
        slideshow_running = false;
    orient_last = view.orient;
}

} // namespace

// The picture must be loaded already, and the caller frees it afterwards.
viewer_exit_code view_picture(const char* filename, bool first_load)
{
    mouse_save_position();
    view_state view = {.filename = filename, .drag_reference = mouse_position()};
    viewer_direction = 0;
    prepare_palette(picture_palette_out);
    start_timer(view);

    if (first_load)
        begin_new_picture(view);
    else
        begin_reloaded_picture(view);
    // Applies to new and reloaded pictures alike.
    if (orient_saved)
        view.orient = orient_change_state(view.orient, orient_saved_state, false);
    // The limits depend on the scale and on the sizes of picture and screen, so this waits until
    // the mode is settled.
    keep_in_range(view);

    if (cfg.auto_animate && picture_is_animated())
        animate_and_leave(view);
    else
        run_loop(view);
    finish(view);
    return view.exit_code.value_or(VIEWER_TIMED_OUT);
}

} // namespace tib
