// Keys, the mouse and the timer, through SDL's own event queue.
#include "screen/display.h"
#include "screen/mouse.h"
#include "support/screen_test.h"

namespace tib {
namespace {

struct input : screen_test {
    void SetUp() override
    {
        // The override replaces the base version, so that has to be called explicitly, and before
        // a mode is set.
        screen_test::SetUp();
        vga_setmode(MODE_640X480X8);
        vga_pollkey();
    }
};

TEST_F(input, key_presses_become_codes)
{
    // Alt adds 128, so a (97) gives 225. A character outside ASCII counts as 0, which leaves 128
    // with Alt and no key at all without it. Shift adds 10 to F1 and F9, so Shift+F1 and F11 share
    // 267, but F10 stays 266. Ctrl must give the same code whether SDL reports the control
    // character or the plain one. AltGr that makes an ASCII character does not count as Alt.
    const struct {
        SDLKey symbol;
        int modifiers, character, code;
    } cases[] = {
        {SDLK_a, KMOD_LSHIFT, 'A', 65},
        {SDLK_a, KMOD_RALT, 'a', 225},
        {SDLK_a, KMOD_RMETA, 'a', 225},
        // Characters outside ASCII: é, ø with Alt, ñ with Ctrl, and an AltGr-made €.
        {SDLK_WORLD_73, KMOD_NONE, 0xe9, 0},
        {SDLK_WORLD_88, KMOD_LALT, 0xf8, 128},
        {SDLK_WORLD_81, KMOD_LCTRL, 0xf1, 0},
        {SDLK_e, KMOD_RALT, 0x20ac, 0},
        {SDLK_RETURN, KMOD_LCTRL, 13, 10},
        {SDLK_KP_ENTER, KMOD_NONE, 13, 13},
        {SDLK_SPACE, KMOD_RCTRL, 0, 128},
        {SDLK_SPACE, KMOD_LALT, ' ', 160},
        {SDLK_LEFT, KMOD_LCTRL, 0, 512},
        {SDLK_PAGEDOWN, KMOD_NONE, 0, 519},
        {SDLK_DELETE, KMOD_NONE, 127, 521},
        {SDLK_F1, KMOD_LALT, 0, 257},
        {SDLK_F1, KMOD_RSHIFT, 0, 267},
        {SDLK_F9, KMOD_LSHIFT, 0, 275},
        {SDLK_F10, KMOD_LSHIFT, 0, 266},
        {SDLK_F11, KMOD_NONE, 0, 267},
        {SDLK_LSHIFT, KMOD_NONE, 0, 0},
        {SDLK_LSHIFT, KMOD_LALT, 0, 128},
        // The same presses, as classic SDL and as sdl12-compat report them.
        {SDLK_s, KMOD_LCTRL, 19, 19},
        {SDLK_s, KMOD_LCTRL, 's', 19},
        {SDLK_LEFTBRACKET, KMOD_LCTRL, 27, 27},
        {SDLK_LEFTBRACKET, KMOD_LCTRL, '[', 27},
        {SDLK_5, KMOD_LCTRL, 29, 29},
        {SDLK_5, KMOD_LCTRL, '5', 29},
        {SDLK_8, KMOD_MODE, '[', 91}, // AltGr, on a German keyboard
        {SDLK_8, KMOD_RALT, '[', 91},
        {SDLK_LALT, KMOD_NONE, 0, 0},
        {SDLK_LALT, KMOD_LALT, 0, 0},
    };
    for (const auto& [symbol, modifiers, character, code] : cases) {
        press_key(symbol, modifiers, character);
        // Each code is taken before the next press, so a press that left something behind would
        // upset the following case.
        EXPECT_EQ(vga_pollkey(), code) << SDL_GetKeyName(symbol) << " with " << modifiers;
    }
}

TEST_F(input, a_closed_window_answers_esc_for_ever)
{
    close_window();
    press('a');
    // Repeated, because the answer must not be used up, and the key pressed after closing must not
    // come through.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(vga_waitinput(), KEY_ESC);
}

TEST_F(input, a_press_is_reported_until_the_next_update_and_a_release_once)
{
    click({30, 40});
    move_mouse({99, 99}); // before the program has got round to the click
    EXPECT_EQ(wait_key_or_mouse(console_fd), KEY_NONE);
    // The place is that of the click, although a later move is already queued.
    EXPECT_EQ(mouse_position(), (point{30, 40}));
    EXPECT_TRUE(mouse_left_pressed());
    // Asked twice, since asking about a press must not use it up.
    EXPECT_TRUE(mouse_left_pressed());
    EXPECT_FALSE(mouse_right_pressed());

    // This wait takes in the release. Unlike a press, asking about a release uses it up.
    wait_key_or_mouse(console_fd);
    EXPECT_FALSE(mouse_left_pressed());
    EXPECT_TRUE(mouse_left_released());
    EXPECT_FALSE(mouse_left_released());

    press_button(SDL_BUTTON_MIDDLE);
    EXPECT_EQ(wait_key_or_mouse(console_fd), KEY_NONE);
    // The middle button ends the wait but shows up in no button state.
    EXPECT_EQ(vga_mousebuttons(), 0);
}

TEST_F(input, a_disabled_mouse_ends_no_wait)
{
    mouse_enabled = false;
    move_mouse({5, 5});
    press_button(SDL_BUTTON_RIGHT);
    press('k');
    EXPECT_EQ(wait_key_or_mouse(console_fd), 'k');
    // The button is still tracked underneath, while the query for a press denies it.
    EXPECT_EQ(vga_mousebuttons(), MOUSE_RIGHT);
    EXPECT_FALSE(mouse_right_pressed());
}

TEST_F(input, the_pointer_keeps_its_relative_place_across_modes)
{
    move_mouse({639, 0});
    // Takes in the move before the mode changes, so that there is a position to carry over.
    vga_mousepoll();
    vga_setmode(MODE_800X600X8);
    vga_mousepoll();
    // The last column maps to the last column. Scaling by 800 / 640 would give 798.
    EXPECT_EQ(mouse_position(), (point{799, 0}));
}

TEST_F(input, the_pointer_is_narrow_where_pixels_are_wide)
{
    mouse_cursor_init();
    mouse_pointer_show();
    EXPECT_EQ(SDL_GetCursor()->area.w, 16);
    // A row 16 pixels wide takes two bytes, so byte 6 is the left half of the fourth row and byte
    // 7 its right half.
    EXPECT_EQ(SDL_GetCursor()->data[6], 0x3e);
    EXPECT_EQ(SDL_GetCursor()->mask[7], 0x80);

    vga_setmode(MODE_360X480X8);
    // The shape depends on the mode, so the pointer is made again after the change.
    mouse_cursor_init();
    mouse_pointer_show();
    EXPECT_EQ(SDL_GetCursor()->area.w, 8);
}

TEST_F(input, an_expiry_ends_one_wait_however_long_the_flag_stays_set)
{
    vga_starttimer(1);
    // Waits for the expiry to be pending without taking it, so that the next call finds it there.
    while (!vga_eventspending())
        await_event();
    EXPECT_EQ(vga_waitinput(), KEY_NONE);
    EXPECT_TRUE(vga_timer_fired);

    user_will({[] { press('q'); }});
    // The flag is still set from the first expiry. A wait that went by the flag would return
    // KEY_NONE at once instead of q.
    EXPECT_EQ(vga_waitinput(), 'q');
    EXPECT_TRUE(vga_timer_fired);

    vga_stoptimer();
    EXPECT_FALSE(vga_timer_fired);
}

TEST_F(input, a_huge_delay_does_not_wrap_round_to_a_short_one)
{
    // Cut to 32 bits, this delay would be 1 tick and would run out well before the key arrives.
    vga_starttimer((std::int64_t{1} << 32) + 1);
    const auto press_after_ten_ticks = [](Uint32, void*) -> Uint32 {
        press('q');
        // Zero tells SDL not to run the timer again.
        return 0;
    };
    SDL_AddTimer(100, press_after_ten_ticks, nullptr);
    await_event();
    EXPECT_EQ(vga_waitinput(), 'q');
    EXPECT_FALSE(vga_timer_fired);
}

} // namespace
} // namespace tib
