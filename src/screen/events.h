// SDL's events as the rest of the program sees them: key codes, mouse state and one timer.
#pragma once

#include "screen/keys.h"

#include <cstdint>

namespace tib {

void vga_enablekeyrepeat();

// Brings the window up to date, then takes events until a key press, a button event or the last
// one. Never waits. Once the window has been closed the answer is always KEY_ESC, so that every
// dialog and loop unwinds.
key_code vga_pollkey();

// Whether a poll has left events in the queue.
bool vga_eventspending();

// Waits for a key. Returns KEY_NONE instead when the mouse did something or the timer expired.
key_code vga_waitinput();

// Whether the mouse is in use. While it is not, mouse events do not end a wait.
extern bool mouse_enabled;

using mouse_button_bits = int;
enum : mouse_button_bits { MOUSE_LEFT = 1, MOUSE_RIGHT = 4 };

// The buttons held, as of the last event taken.
mouse_button_bits vga_mousebuttons();

// Fetches the pointer's position for the two calls below, and returns SDL's own button state.
// Straight after a click that is where the click was, however far the pointer has gone on since.
int vga_mousepoll();
int vga_mousex();
int vga_mousey();

// Moves the pointer. False where that cannot be done, as before there is a window.
bool vga_mousewarp(int x, int y);

bool vga_mouseconfigured();

// 0, or -1 when the settings have the mouse off. The device name is not used.
int vga_mouseopen(const char* device);

// Set by the poll that takes the timer's event, and left for whoever waits on it to clear. Each
// expiry ends one wait, however long the flag then stays set.
extern bool vga_timer_fired;

constexpr std::int64_t in_hundredths(int seconds)
{
    return std::int64_t{seconds} * 100;
}

// Starts the timer afresh. Once it has expired it does so again every minute until it is stopped.
void vga_starttimer(std::int64_t hundredths);

// An event that the timer has already queued will still set vga_timer_fired.
void vga_stoptimer();

} // namespace tib
