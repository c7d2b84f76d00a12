// Putting a user's doings on SDL's event queue.
#include "support/sdl_events.h"

#include <map>
#include <stdexcept>

namespace tib {
namespace {

// Puts keys, buttons, timer ticks and the closing of the window on SDL's queue as if a user had
// caused them. The functions end in push(), which throws when the queue is full so that no event
// is lost silently; only move_mouse() leaves the work to SDL_WarpMouse. Nothing here waits for the
// program to react, so a long text has to fit the queue together with what is already there.
void push(SDL_Event event)
{
    if (SDL_PushEvent(&event) != 0)
        throw std::length_error("SDL's queue holds only 127 events");
}

void push_button(Uint8 type, int sdl_button)
{
    int x, y;
    SDL_GetMouseState(&x, &y);
    push({.button = {.type = type,
                     .button = static_cast<Uint8>(sdl_button),
                     .x = static_cast<Uint16>(x),
                     .y = static_cast<Uint16>(y)}});
}

} // namespace

void press_key(SDLKey symbol, int modifiers, int character)
{
    const SDL_keysym key = {0, symbol, SDLMod(modifiers), static_cast<Uint16>(character)};
    push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = key}});
}

void press(key_code key)
{
    static const std::map<key_code, SDLKey> named = {
        {KEY_ENTER, SDLK_RETURN},  {KEY_LEFT, SDLK_LEFT},      {KEY_DOWN, SDLK_DOWN},
        {KEY_UP, SDLK_UP},         {KEY_RIGHT, SDLK_RIGHT},    {KEY_HOME, SDLK_HOME},
        {KEY_END, SDLK_END},       {KEY_PAGE_UP, SDLK_PAGEUP}, {KEY_PAGE_DOWN, SDLK_PAGEDOWN},
        {KEY_INSERT, SDLK_INSERT}, {KEY_DELETE, SDLK_DELETE},
    };
    // The ranges are tried from the top down, so shifted function keys come before plain ones:
    // KEY_F1 + 2 becomes SDLK_F3. What remains is a character, and the remainder by alt(0) strips
    // the Alt part, so alt(0) + 97 is sent as character 97 with KMOD_LALT.
    if (named.contains(key))
        press_key(named.at(key), KMOD_NONE, 0);
    else if (key >= KEY_SHIFT_F1)
        press_key(SDLKey(SDLK_F1 + key - KEY_SHIFT_F1), KMOD_LSHIFT, 0);
    else if (key >= KEY_F1)
        press_key(SDLKey(SDLK_F1 + key - KEY_F1), KMOD_NONE, 0);
    else
        press_key(SDLK_UNKNOWN, key >= alt(0) ? KMOD_LALT : KMOD_NONE, key % alt(0));
}

void type(std::string_view text)
{
    for (const char character : text)
        press(character);
}

void press_button(int sdl_button)
{
    push_button(SDL_MOUSEBUTTONDOWN, sdl_button);
}

void release_button(int sdl_button)
{
    push_button(SDL_MOUSEBUTTONUP, sdl_button);
}

void move_mouse(point to)
{
    SDL_WarpMouse(static_cast<Uint16>(to.x), static_cast<Uint16>(to.y));
}

void click(point at, int sdl_button)
{
    // The button events carry the position SDL has at that moment, so the move has to come first.
    move_mouse(at);
    press_button(sdl_button);
    release_button(sdl_button);
}

void expire_timer()
{
    push({.type = SDL_USEREVENT});
}

void close_window()
{
    push({.type = SDL_QUIT});
}

} // namespace tib
