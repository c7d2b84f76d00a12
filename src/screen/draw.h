// The palette, the pen, and everything that puts pixels on the screen. All of it clips.
#pragma once

#include "base/colour.h"
#include "screen/surface.h"

namespace tib {

// Changes one palette entry. The window gets it with the next drawing call other than vga_plot.
void vga_setpalentry(int index, rgb6 colour);

// Changes entries start to start + count - 1 at once. The array is indexed by entry number.
void vga_loadpalette(int start, int count, const rgb6* colours);
void vga_readpalette(int start, int count, rgb6* colours);

// The colour of lines and pixels: an index in the palette modes, 0xRRGGBB in the others.
extern int vga_pen;
void vga_setpen(int colour);
void vga_setpenrgb(int red, int green, int blue);

void vga_plot(int x, int y);
void vga_line(int x1, int y1, int x2, int y2); // both ends included

// Unlike the pen, this colour is in the mode's own form: an index, 5:5:5, 5:6:5 or 0xRRGGBB.
void vga_fillrect(int x, int y, int w, int h, int colour);

// To index 0 in the palette modes, to black in the others.
void vga_clearscreen();

// Copies between the screen and a buffer of w by h packed pixels in the mode's own form.
void vga_readrect(int x, int y, int w, int h, void* pixels);
void vga_writerect(int x, int y, int w, int h, const void* pixels);

// The same for one row: the whole of it, or len pixels from column x.
void vga_writerow(int y, const void* pixels);
void vga_writerowpart(const void* pixels, int x, int y, int len);
void vga_readplanarrow(void* pixels, int x, int y, int len);

} // namespace tib
