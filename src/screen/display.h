// Starting SDL, finding out which video modes there are, and setting them.
#pragma once

#include "screen/surface.h"

namespace tib {

// Starts SDL and fills the `usable` column of vga_modes. It opens no window yet, but it is fatal
// if there is no display to open one on. Nothing else in this folder may be used before it.
void vga_sdlstartup();

// Registered by vga_sdlstartup to run at exit.
void vga_sdlshutdown();

// Opens or resizes the window, clears it and returns 0. A mode that is not usable is fatal.
// MODE_TEXT changes nothing and returns -1.
int vga_setmode(int mode);

// The file selector's mode: the preferred one if the selector can run in it, or else the smallest
// in which it can. It is fatal if there is none.
int fs_choosemode(int preferred);

} // namespace tib
