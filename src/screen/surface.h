// The window's surface: which mode it is in, and which of its rows the window has yet to show.
#pragma once

#include "base/video_modes.h"

struct SDL_Surface;

namespace tib {

// The current mode, and its size and colours. All are 0 until a mode has been set.
int vga_getmode();
int vga_width();
int vga_height();
int vga_colourcount();
const vga_moderow& vga_moderow_now();

// Sends the rows drawn since the last time to the window, in one update. Drawing alone shows
// nothing, but every key poll does this too.
void vga_flush();

// The rest is for the other files of this folder.

extern int vga_mode;
extern SDL_Surface* vga_screen;

// Set for good once the window system has asked the program to close.
extern bool vga_quit_requested;

// Adds rows top to bottom to those that the next flush sends.
void mark_rows_dirty(int top, int bottom);

} // namespace tib
