// The pointer, clicks, and the waits that the dialogs, the viewer and the selector use.
#pragma once

#include "base/geometry.h"
#include "screen/console.h"
#include "screen/events.h"

namespace tib {

// Readies the pointer shapes for the current mode. If SDL cannot make them, the mouse goes off.
void mouse_cursor_init();
void mouse_pointer_show();
void mouse_pointer_hide();

// vga_pollkey, for callers that hold a console descriptor.
key_code poll_key(int console);

// Waits for a key. KEY_NONE means that the mouse or the timer ended the wait; only then are the
// position and the click tests below brought up to date.
key_code wait_key_or_mouse(int console);

// The same, with the pointer shown for as long as the wait lasts.
key_code wait_key_or_mouse_with_pointer(int console);

// Brings the position and the click tests up to date, for loops that poll instead of waiting.
void mouse_update_buttons();

// Where the pointer was when it was last polled.
point mouse_position();

// What the buttons did at the last update. A press is reported until the next update, but a
// release only once.
bool mouse_left_pressed();
bool mouse_right_pressed();
bool mouse_left_released();
bool mouse_right_released();

// Keep the pointer at the same relative place across a change of screen size.
void mouse_save_position();
void mouse_restore_position();
void mouse_restore_position_for_size(int width, int height);

} // namespace tib
