// SDL's events as the rest of the program sees them: key codes, mouse state and one timer.
#include "screen/events.h"

#include "base/geometry.h"
#include "config/settings.h"
#include "screen/surface.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <optional>
#include <utility>

#include <SDL.h>

namespace tib {
namespace {

constexpr int FIRST_COMPAT_PATCH = 50; // sdl12-compat calls itself 1.2.50 or later
constexpr int KEY_REPEAT_DELAY_MS = 250;
constexpr int KEY_REPEAT_INTERVAL_MS = 50;
constexpr SDLKey FIRST_MODIFIER_KEY = SDLK_NUMLOCK;

constexpr Uint32 TIMER_REPEAT_MS = 60'000;
constexpr std::int64_t MAX_TIMER_HUNDREDTHS = 200'000'000; // SDL counts milliseconds in an int

mouse_button_bits vga_mouse_buttons = 0;
int vga_mouse_x = 0;
int vga_mouse_y = 0;
bool vga_mouse_activity = false;
std::optional<point> unpolled_click; // where the last mouse event was, if it was a button's

std::atomic<bool> vga_timer_running = false; // read on SDL's timer thread
SDL_TimerID vga_timer_id = nullptr;
bool expiry_unannounced = false; // no wait has yet returned for the latest expiry

// Keys whose code owes nothing to the modifiers.
constexpr std::pair<SDLKey, key_code> fixed_keys[] = {
    {SDLK_RETURN, KEY_ENTER},
    {SDLK_DELETE, KEY_DELETE},
    {SDLK_INSERT, KEY_INSERT},
    {SDLK_UP, KEY_UP},
    {SDLK_DOWN, KEY_DOWN},
    {SDLK_LEFT, KEY_LEFT},
    {SDLK_RIGHT, KEY_RIGHT},
    {SDLK_HOME, KEY_HOME},
    {SDLK_END, KEY_END},
    {SDLK_PAGEUP, KEY_PAGE_UP},
    {SDLK_PAGEDOWN, KEY_PAGE_DOWN},
    {SDLK_F10, f_key(10)},
    {SDLK_F11, f_key(11)},
    {SDLK_F12, f_key(12)},
    // sdl12-compat reports these as already held in their own events; classic SDL does not.
    {SDLK_LALT, KEY_NONE},
    {SDLK_RALT, KEY_NONE},
    {SDLK_LMETA, KEY_NONE},
    {SDLK_RMETA, KEY_NONE},
};

// Classic SDL turns Ctrl and a character into a control character as X does; sdl12-compat leaves
// that to us.
key_code with_ctrl(key_code character)
{
    if (character >= '@' && character <= '~')
        return character & 0x1f;
    if (character >= '3' && character <= '7')
        return ctrl('[') + (character - '3');
    return character == '2'   ? KEY_NONE
           : character == '8' ? KEY_DEL
           : character == '/' ? ctrl('_')
                              : character;
}

key_code character_of(const SDL_keysym& key)
{
    // Cut to seven bits, a letter of another alphabet would pass for an unrelated command.
    if (key.unicode > 0x7f)
        return KEY_NONE;
    const key_code character = key.unicode;
    if (!(key.mod & KMOD_CTRL))
        return character;
    return with_ctrl(key.sym >= SDLK_a && key.sym <= SDLK_z ? key_code{key.sym} : character);
}

bool alt_is_held(const SDL_keysym& key)
{
    // sdl12-compat reports AltGr as the right Alt key, but AltGr changes the key's character.
    const int held = key.mod & (KMOD_ALT | KMOD_META | KMOD_SHIFT | KMOD_CTRL);
    const bool is_alt_gr =
        held == KMOD_RALT && key.unicode > ' ' && std::tolower(key.unicode & 0x7f) != key.sym;
    return (held & (KMOD_ALT | KMOD_META)) != 0 && !is_alt_gr;
}

key_code key_code_of(const SDL_keysym& key)
{
    for (const auto& [symbol, code] : fixed_keys) {
        if (key.sym == symbol)
            return code;
    }
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F9) {
        const int number = key.sym - SDLK_F1 + 1;
        return key.mod & KMOD_SHIFT ? shift_f_key(number) : f_key(number);
    }
    if (key.sym == SDLK_SPACE && (key.mod & KMOD_CTRL))
        return KEY_CTRL_SPACE;
    return alt_is_held(key) ? alt(character_of(key)) : character_of(key);
}

void note_button(const SDL_MouseButtonEvent& event)
{
    const mouse_button_bits bit = event.button == SDL_BUTTON_LEFT    ? MOUSE_LEFT
                                  : event.button == SDL_BUTTON_RIGHT ? MOUSE_RIGHT
                                                                     : 0;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        vga_mouse_buttons |= bit;
    else
        vga_mouse_buttons &= ~bit;
    unpolled_click = {event.x, event.y};
    vga_mouse_activity = mouse_enabled;
}

// When a key went down and up again between two polls, sdl12-compat may repeat it for ever.
// Enabling the repeat anew makes it forget the key.
void stop_stuck_repeat()
{
    const Uint8* held = SDL_GetKeyState(nullptr);
    if (std::count(held, held + FIRST_MODIFIER_KEY, SDL_PRESSED) == 0)
        vga_enablekeyrepeat();
}

Uint32 vga_timercallback(Uint32 /*interval*/, void* /*parameter*/)
{
    if (vga_timer_running) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    }
    return TIMER_REPEAT_MS;
}

} // namespace

bool mouse_enabled = false;
bool vga_timer_fired = false;

void vga_enablekeyrepeat()
{
    SDL_EnableKeyRepeat(KEY_REPEAT_DELAY_MS, KEY_REPEAT_INTERVAL_MS);
}

key_code vga_pollkey()
{
    if (vga_quit_requested)
        return KEY_ESC;
    vga_flush();

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        stop_stuck_repeat();
        switch (event.type) {
        case SDL_KEYDOWN:
            return key_code_of(event.key.keysym);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            note_button(event.button);
            return KEY_NONE;
        case SDL_MOUSEMOTION:
            unpolled_click.reset();
            vga_mouse_activity = mouse_enabled;
            break;
        case SDL_VIDEOEXPOSE: // classic SDL would repaint by itself, but sdl12-compat does not
            mark_rows_dirty(0, vga_height() - 1);
            vga_flush();
            break;
        case SDL_USEREVENT:
            vga_timer_fired = expiry_unannounced = true;
            break;
        case SDL_QUIT:
            vga_quit_requested = true;
            return KEY_ESC;
        }
    }
    return KEY_NONE;
}

bool vga_eventspending()
{
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
}

key_code vga_waitinput()
{
    vga_mouse_activity = false;
    for (;;) {
        const key_code key = vga_pollkey();
        const bool expired = std::exchange(expiry_unannounced, false) && vga_timer_fired;
        if (key != KEY_NONE || vga_mouse_activity || expired)
            return key;
        SDL_WaitEvent(nullptr);
    }
}

mouse_button_bits vga_mousebuttons()
{
    return vga_mouse_buttons;
}

int vga_mousepoll()
{
    const int buttons = SDL_GetMouseState(&vga_mouse_x, &vga_mouse_y);
    if (const std::optional<point> click = std::exchange(unpolled_click, std::nullopt)) {
        vga_mouse_x = click->x;
        vga_mouse_y = click->y;
    }
    return buttons;
}

int vga_mousex()
{
    return vga_mouse_x;
}

int vga_mousey()
{
    return vga_mouse_y;
}

bool vga_mousewarp(int x, int y)
{
    // sdl12-compat stretches a full screen, and then warps to the unstretched place.
    const bool lands_elsewhere =
        cfg.fullscreen && SDL_Linked_Version()->patch >= FIRST_COMPAT_PATCH;
    if (vga_mode == MODE_TEXT || lands_elsewhere)
        return false;
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
    return true;
}

bool vga_mouseconfigured()
{
    return cfg.mouse;
}

int vga_mouseopen(const char* /*device*/)
{
    if (!cfg.mouse)
        return -1;
    cfg.mouse_kludge = false;
    return 0;
}

void vga_starttimer(std::int64_t hundredths)
{
    vga_stoptimer();
    vga_timer_fired = false;
    vga_timer_running = true;
    const std::int64_t ms = 10 * std::clamp<std::int64_t>(hundredths, 1, MAX_TIMER_HUNDREDTHS);
    vga_timer_id = SDL_AddTimer(static_cast<Uint32>(ms), vga_timercallback, nullptr);
}

void vga_stoptimer()
{
    if (!vga_timer_running)
        return;
    if (vga_timer_id)
        SDL_RemoveTimer(std::exchange(vga_timer_id, nullptr));
    vga_timer_fired = false;
    vga_timer_running = false;
}

} // namespace tib
