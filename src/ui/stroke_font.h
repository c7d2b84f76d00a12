// The scalable font of lines and arcs. Its characters stand on a grid of `unit` pixels.
#pragma once

#include "ui/text_pen.h"

namespace tib {

// Draws the character in the colour of vga_pen. One that the font lacks is a line on the baseline.
void draw_stroke_glyph(int unit, char character, text_pen pen);

// The room that the character is measured at, with the gap of one unit that follows it.
int stroke_advance(int unit, char character);

// How much less than that it takes when drawn: a few characters are set closer.
int stroke_tightening(int unit, char character);

} // namespace tib
