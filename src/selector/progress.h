// The progress box, and watching for Esc during long work.
#pragma once

#include <string_view>

namespace tib {

// Draws the box, with an empty bar, on the selector's screen. The message must outlive the box.
void progress_box_open(std::string_view message);

// The bar grows when `done` is a multiple of this, and at the end.
constexpr int PROGRESS_UNITS_PER_STEP = 10;

// Progress functions, with and without the bar. On Esc they call abandon_work and do not return;
// other keys are lost. With a reload delay, no keys are read while a picture loads.
void progress_box_update(int done, int total);
void progress_poll_abort(int done, int total);

// Takes the keys and clicks that have come in, up to the first Esc, and says if there was one.
bool esc_was_pressed();

// Updating the window costs more than decoding a row does, so long work asks here first. True at
// most once in a frame of the display.
bool progress_frame_due();

constexpr std::string_view READING_MESSAGE = "Reading - please wait";

} // namespace tib
