// The viewer's loop, driven through the event queue.
#include "screen/display.h"
#include "screen/mouse.h"
#include "screen/surface.h"
#include "support/pictures.h"
#include "support/scratch_dir.h"
#include "ui/colours.h"
#include "viewer/drawing.h"
#include "viewer/mode_choice.h"
#include "viewer/palette.h"
#include "viewer/read_picture.h"
#include "viewer/viewer.h"
#include "viewer_test.h"

#include <climits>

namespace tib {
namespace {

using keys = std::vector<key_code>;

// A test queues its steps with user_will before it starts the viewer, since view_picture and
// read_picture return only once the view is over. What a step checks is therefore the screen as
// the steps before it left it.
struct viewer : screen_test {
    scratch_dir scratch;

    viewer()
    {
        fs_mode = MODE_640X480X8;
        cfg.fake_cols = false;
        cfg.slideshow_delay = 1000; // the tests expire the timer themselves
    }

    static viewer_exit_code view_with(const keys& pressed)
    {
        // The keys go in as a single step, so they all reach the queue together. A test that must
        // look at the screen between two keys queues separate steps instead.
        user_will({[=] { std::ranges::for_each(pressed, press); }});
        return view_picture("picture", true);
    }

    // What show-dimensions prints after those keys.
    static std::string dimensions_after(keys pressed)
    {
        cfg.show_dimensions = true;
        // Esc ends the view, so callers list only the keys before it.
        pressed.push_back(KEY_ESC);
        testing::internal::CaptureStdout();
        view_with(pressed);
        return testing::internal::GetCapturedStdout();
    }
};

// The centre is worked out when the step runs, not when it is queued, so it suits whatever mode
// the earlier steps have chosen.
user_step expect_centre_then(std::uint32_t colour, const user_step& next)
{
    return [=] {
        EXPECT_EQ(rgb_at(vga_width() / 2, vga_height() / 2), colour);
        next();
    };
}

user_step pressing(key_code key)
{
    return [=] { press(key); };
}

TEST_F(viewer, keys_scroll_and_scale_within_the_picture)
{
    // The four numbers are the left, top, width and height of the visible part, in picture pixels.
    // End goes to 2000 - 640 = 1360 and 1500 - 480 = 1020, where 'l' can go no further. A page is
    // nine tenths of the screen, 576 by 432, so '-' and Ctrl-U then lead back to 784 and 588.
    // Scaling keeps the middle in place: at scale 2, 320 columns show, from (640 - 320) / 2 = 160.
    const std::pair<keys, const char*> cases[] = {
        {{'l', 'p', 'j', 'h'}, "  10   10  640  480\n"},
        {{KEY_UP, KEY_LEFT, KEY_RIGHT, 'J', 'A', 'K'}, " 100  100  640  480\n"},
        {{'=', KEY_PAGE_DOWN}, " 576  432  640  480\n"},
        {{KEY_END, 'l', '-', ctrl('U')}, " 784  588  640  480\n"},
        {{KEY_END, KEY_HOME}, "   0    0  640  480\n"},
        {{'d'}, " 160  120  320  240\n"},
        {{'d', 'd', 's', 'D'}, " 213  160  213  160\n"},
        {{KEY_RIGHT, 'd', 'n'}, " 100    0  640  480\n"},
        {{KEY_END, 'z', 'L'}, "   0    0  640  480\n"},
        {{f_key(2), KEY_END}, "1200  900  800  600\n"},
        {{KEY_TAB, f_key(2)}, "   0    0 1152  864\n"},
        {{KEY_TAB, 'h', f_key(2), f_key(9)}, "   0    0  800  600\n"},
        {{'8', KEY_END}, "1280 1020  720  480\n"},
        {{']', ']', '['}, "   0    0  800  600\n"},
        {{'Z'}, "   0    0 1600 1200\n"},
    };
    load_noise({2000, 1500}, 1);
    for (const auto& [pressed, dimensions] : cases) {
        // Keys such as F2 leave another mode behind, and the expected numbers count from 640x480
        // without zoom.
        current_mode = MODE_640X480X8;
        zoom_on = false;
        EXPECT_EQ(dimensions_after(pressed), dimensions) << testing::PrintToString(pressed);
    }
}

TEST_F(viewer, the_highest_scale_reaches_the_end_of_a_very_tall_picture)
{
    // At scale 512 this height comes to 2,560,000,000 screen pixels, more than an int holds, so
    // positions must not be worked out in scaled pixels of that type.
    load_noise({1, 5'000'000}, 1);
    keys pressed(10, 'd');
    pressed.insert(pressed.end(), {'s', KEY_END});
    // One more step up from here would overflow, so '>' has to leave the value alone.
    brightness = INT_MAX;
    pressed.push_back('>');
    // The top is the last row, 5,000,000 - 1. The height is 0 because 480 / 512 rounds down, while
    // 640 / 512 gives a width of 1.
    EXPECT_EQ(dimensions_after(pressed), "   0 4999999    1    0\n");
    EXPECT_EQ(scale, 512);
    EXPECT_EQ(brightness, INT_MAX);
}

TEST_F(viewer, keys_that_leave)
{
    const struct {
        key_code key;
        bool dunt;
        int code, direction;
    } cases[] = {
        {'x', false, 1, 0},       {ctrl('N'), false, 1, 1},      {ctrl('P'), false, 1, -1},
        {KEY_ENTER, false, 2, 1}, {KEY_BACKSPACE, false, 2, -1}, {' ', false, 3, 1},
        {' ', true, 2, 1},        {KEY_CTRL_SPACE, true, 3, 1},  {'b', true, 2, -1},
        {ctrl('W'), true, 1, 0},
    };
    load_noise({8, 8}, 1);
    for (const auto& [key, dunt, code, direction] : cases) {
        cfg.dunt_keys = dunt;
        // Set anew for each key, because those with code 1 stop the slideshow. The other codes
        // must leave it running.
        slideshow_running = true;
        EXPECT_EQ(view_with({KEY_DELETE, key}), code) << key;
        EXPECT_EQ(viewer_direction, direction) << key;
        EXPECT_EQ(slideshow_running, code != 1) << key;
    }
}

TEST_F(viewer, scale_and_orientation_carry_over_only_when_asked_to)
{
    // The second load sets the width to 30 again, so a width of 20 afterwards means that the
    // second view turned the picture by itself.
    const auto next_picture_after = [](const keys& pressed) {
        load_noise({30, 20}, 1);
        view_with(pressed);
        load_noise({30, 20}, 1);
        view_with({KEY_ESC});
        return std::pair(picture_width, scale);
    };
    EXPECT_EQ(next_picture_after({'r', 'd', KEY_ENTER}), std::pair(30, 1));
    EXPECT_EQ(next_picture_after({'r', alt('s'), alt('n'), KEY_ENTER}), std::pair(20, 1));
    // The case before left a turned orientation remembered, which would otherwise count towards
    // the next result.
    orient_saved = cfg.revert_orient = cfg.revert_scale = false;
    orient_last = ORIENT_NORMAL;
    EXPECT_EQ(next_picture_after({'R', 'd', KEY_ENTER}), std::pair(20, 2));
}

TEST_F(viewer, leaving_the_16_colour_mode_by_any_key_drops_its_gamma)
{
    write_file("grey", pgm_file({9, 9}, 128));
    // '0' enters the 16-colour mode and ']' leaves it by stepping through the modes, not by naming
    // one. The colour is checked in a later step, once the new mode is showing.
    user_will({[] { type("0c]"); }, expect_centre_then(0x818181, pressing(KEY_ESC))});
    read_picture("grey", nullptr);
}

TEST_F(viewer, a_file_that_fails_still_moves_the_mode_to_its_depth)
{
    write_file("grey", pgm_file({9, 9}, 128));
    // Each call first shows a good picture and presses '0', so that the failing file starts from
    // 16 colours and any change of mode is its own doing.
    const auto mode_after_failing_in_16_colours = [](const std::string& contents) {
        user_will({pressing('0'), pressing(KEY_ESC)});
        read_picture("grey", nullptr);
        write_file("failing", contents);
        EXPECT_NE(read_picture("failing", nullptr), PICERR_OK);
        return current_mode;
    };
    // A GIF is read as indexed, and so is a JPEG when 8 bits are forced. No reader sees the last.
    cfg.jpeg24bit = false;
    EXPECT_EQ(mode_after_failing_in_16_colours("\xff\xd8 cut short"), MODE_640X480X4);
    cfg.jpeg24bit = true;
    EXPECT_EQ(mode_after_failing_in_16_colours("GIF89a"), MODE_640X480X4);
    EXPECT_EQ(mode_after_failing_in_16_colours("not a picture"), MODE_640X480X4);

    // The header alone marks the file as 24-bit colour, so the mode changes although a picture of
    // no size cannot be read.
    const int mode = mode_after_failing_in_16_colours("P6 0 0 255\n");
    EXPECT_EQ(vga_modes[mode].colours, 1 << 24);
    EXPECT_EQ(mode_width(mode), 640);
    // The mode is read during the view. The grey picture gets 8 bits, and not the 16 colours
    // chosen earlier.
    user_will({[] {
        EXPECT_EQ(vga_getmode(), MODE_640X480X8);
        press(KEY_ESC);
    }});
    read_picture("grey", nullptr);
}

TEST_F(viewer, the_timer_waits_for_a_pause_or_the_menu_to_end)
{
    load_noise({8, 8}, 1);
    slideshow_running = true;
    // The timer expires once, during the pause. The view still times out after Ctrl-Q, so the
    // expiry is kept and not lost.
    user_will({pressing(ctrl('S')), expire_timer, pressing('l'), pressing(ctrl('Q'))});
    EXPECT_EQ(view_picture("picture", true), VIEWER_TIMED_OUT);

    // Esc goes to the menu here. Had it reached the viewer, the result would not be a timeout.
    user_will({[] { click({9, 9}, SDL_BUTTON_RIGHT); }, expire_timer, pressing(KEY_ESC)});
    EXPECT_EQ(view_picture("picture", true), VIEWER_TIMED_OUT);
}

TEST_F(viewer, a_stray_timer_event_does_not_end_an_untimed_view)
{
    load_noise({8, 8}, 1);
    user_will({expire_timer, pressing(KEY_ENTER)});
    EXPECT_EQ(view_picture("picture", true), VIEWER_STEP);
}

TEST_F(viewer, a_reloaded_file_may_change_its_depth_and_size)
{
    const auto replace_with = [](const std::string& bytes) {
        // The step holds its own copy of the bytes, since it runs after the argument is gone. The
        // file is written before the timer expires, as the expiry sets off the reload.
        return [=] {
            write_file("changing", bytes);
            expire_timer();
        };
    };
    cfg.reload_delay = 1000;
    write_file("changing", pgm_file({2000, 2000}, 255));
    // End puts the view at the far corner of 2000x2000, a position that 700x500 does not have, so
    // the reload must bring it back into range. The last file cannot be read, which ends the view
    // without a key.
    user_will({pressing(KEY_END),
               expect_centre_then(WHITE, replace_with(ppm_file({700, 500}, RED))),
               expect_centre_then(RED, replace_with(pgm_file({9, 9}, 255))),
               expect_centre_then(WHITE, replace_with("not a picture"))});
    EXPECT_EQ(read_picture("changing", nullptr), PICERR_BADFORMAT);
    EXPECT_EQ(picture_data, nullptr);
}

TEST_F(viewer, the_menu_leaves_pixels_and_palette_as_they_were)
{
    const auto colours_shown = [] {
        std::vector<std::uint32_t> colours;
        for (int i = 0; i < 640 * 480; ++i)
            colours.push_back(rgb_at(i % 640, i / 640));
        return colours;
    };
    for (const int mode : {MODE_640X480X4, MODE_640X480X8}) {
        load_noise({640, 480}, 1);
        current_mode = mode;
        std::vector<std::uint32_t> before;
        user_will({[&] {
                       before = colours_shown();
                       click({9, 9}, SDL_BUTTON_RIGHT);
                   },
                   [] {
                       click({400, 8 + 6 * 27});
                   }, // "640x480x15", which this picture cannot use
                   [&] {
                       // Shows that the menu does change the pixels, without which the comparison
                       // after it closes would prove nothing.
                       EXPECT_NE(colours_shown(), before);
                       type("r");
                       click({9, 9});
                   },
                   [&] {
                       EXPECT_TRUE(colours_shown() == before);
                       press(KEY_ESC);
                   }});
        view_picture("picture", true);
    }
}

TEST_F(viewer, a_drag_follows_the_pointer_and_then_puts_it_back)
{
    load_noise({2000, 1500}, 1);
    cfg.show_dimensions = true;
    for (const int mode : {MODE_640X480X8, MODE_360X480X8}) {
        current_mode = mode;
        user_will({[] {
                       move_mouse({50, 60});
                   },
                   [] { press_button(SDL_BUTTON_LEFT); },
                   [] {
                       // Each move counts from the middle of the screen, (width / 2, 240), to
                       // which the pointer returns. The two moves add up to 30 + 5 = 35 across and
                       // 10 + 0 = 10 down in both modes.
                       move_mouse({vga_width() / 2 + 30, 250});
                   },
                   [] {
                       move_mouse({vga_width() / 2 + 5, 240});
                   },
                   [] { release_button(SDL_BUTTON_LEFT); },
                   [] {
                       EXPECT_EQ(mouse_position(), (point{50, 60}));
                       press(KEY_ESC);
                   }});
        testing::internal::CaptureStdout();
        view_picture("picture", true);
        // Only the position is compared, because the visible width differs between the modes.
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("  35   10 "));
    }
}

TEST_F(viewer, an_animation_plays_in_order_however_it_is_turned)
{
    write_animation("a.gif", {20, 10}, 30000, {"red", "lime", "blue"});
    // An expiry shows the next frame, except while 'p' holds the animation: green stays until 'n'
    // steps to blue. The second 'p' lets it run again, and the next expiry wraps round to red.
    user_will({[] { type("re"); }, expect_centre_then(RED, expire_timer),
               expect_centre_then(GREEN, pressing('p')), expire_timer,
               expect_centre_then(GREEN, pressing('n')), expect_centre_then(BLUE, pressing('p')),
               expire_timer, expect_centre_then(RED, pressing(KEY_ENTER)), pressing(KEY_ESC)});
    read_picture("a.gif", nullptr);
}

TEST_F(viewer, an_automatic_animation_ends_with_the_slideshows_delay)
{
    write_animation("a.gif", {20, 10}, 30000, {"red", "lime", "blue"});
    cfg.auto_animate = slideshow_running = true;
    // Two expiries and one 'n' take the three frames round to red again. The expiry after that
    // ends the view as a step forward, not as a timeout.
    user_will({expire_timer, pressing('n'), expire_timer, expect_centre_then(RED, expire_timer)});
    read_picture("a.gif", nullptr);
    EXPECT_EQ(viewer_result, VIEWER_STEP);
    EXPECT_EQ(viewer_direction, 1);
}

} // namespace
} // namespace tib
