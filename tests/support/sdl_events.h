// Putting a user's doings on SDL's event queue.
#pragma once

#include "base/geometry.h"
#include "screen/keys.h"

#include <string_view>

#include <SDL.h>

namespace tib {

void press_key(SDLKey symbol, int modifiers, int character);
void press(key_code key);
void type(std::string_view text);
void press_button(int sdl_button);
void release_button(int sdl_button);
void move_mouse(point to);
void click(point at, int sdl_button = SDL_BUTTON_LEFT);
void expire_timer();
void close_window();

} // namespace tib
