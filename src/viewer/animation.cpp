// Playing the frames of a multi-image picture.
#include "viewer/animation.h"

#include "config/settings.h"
#include "readers/picture.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "viewer/drawing.h"
#include "viewer/view.h"

#include <algorithm>
#include <optional>

namespace tib {
namespace {

// Shows the frames of an indexed picture in a loop until a key, a mouse button or the slideshow's
// limit ends it. play_animation() clears the screen once and keeps anim_playing set around the
// loop. play_frames() draws each frame, then hold_frame() waits on the timer and the keys. An
// empty result from there means go on; a filled one is passed up to the caller.
constexpr key_code PAUSE_KEY = 'p';
constexpr key_code NEXT_FRAME_KEY = 'n';

constexpr key_binding<key_code> dunt_bindings[] = {
    {{'b'}, KEY_DEL},
    {{' '}, KEY_ENTER},
    {{KEY_CTRL_SPACE}, ' '},
};
constexpr auto dunt_keys = make_key_table(dunt_bindings);

// ANIM_STOPPED is 0, so the optional is what tells a key that stops from a key with no ending.
constexpr key_binding<std::optional<anim_result>> ending_bindings[] = {
    {{KEY_ENTER}, ANIM_NEXT},
    {{' '}, ANIM_TAG_AND_NEXT},
    {{KEY_BACKSPACE, KEY_DEL}, ANIM_PREVIOUS},
    {{KEY_ESC, 'x'}, ANIM_STOPPED},
};
constexpr auto endings = make_key_table(ending_bindings);

key_code wait_for_playback_key()
{
    key_code key = wait_key_or_mouse(console_fd);
    if (cfg.dunt_keys)
        key = translate_key(dunt_keys, key);
    if (mouse_enabled && mouse_left_released())
        key = PAUSE_KEY;
    if (mouse_enabled && mouse_right_released())
        key = KEY_ESC;
    return key;
}

// Waits until it is time for the next frame. Returns something if playback is to end instead.
std::optional<anim_result> hold_frame(int hundredths, bool& paused)
{
    vga_starttimer(hundredths);
    while (paused || !vga_timer_fired) {
        const key_code key = wait_for_playback_key();
        // 'n' has no entry in endings, so this returns nothing and the next frame comes. `paused`
        // is kept, so a paused picture moves on by one frame.
        if (key == NEXT_FRAME_KEY || endings[key])
            return endings[key];
        if (key == PAUSE_KEY)
            paused = !paused;
    }
    return std::nullopt;
}

anim_result play_frames(orientation state)
{
    bool paused = false;
    std::int64_t time_shown = 0;
    for (int frame = 0;; frame = (frame + 1) % picture_num_images) {
        const int delay = std::max(picture_frame_delays[frame], 1);
        redraw_picture({}, picture_frame(frame, state));
        if (const std::optional<anim_result> ending = hold_frame(delay, paused))
            return *ending;
        // Counts nominal delays, not real time: a pause adds nothing. With 40 a frame and a limit
        // of 500, play ends after the 13th frame, at 520.
        time_shown += delay;
        if (slideshow_running && time_shown >= in_hundredths(cfg.slideshow_delay))
            return ANIM_NEXT;
    }
}

} // namespace

bool picture_is_animated()
{
    return picture_num_images > 1 && picture_pixel_size == PIXEL_INDEXED;
}

anim_result play_animation(orientation state)
{
    if (!picture_is_animated())
        return ANIM_STOPPED;
    // Needed here because draw_reduced() does not clear around the picture while anim_playing is
    // set.
    vga_clearscreen();
    anim_playing = true;
    const anim_result result = play_frames(state);
    anim_playing = false;
    vga_stoptimer();
    return result;
}

} // namespace tib
