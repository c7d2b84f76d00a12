// Turning the loaded picture round, by rewriting its pixels.
#pragma once

#include "viewer/resample.h"

namespace tib {

// How the picture lies, compared with its file. The last four have width and height exchanged.
enum orientation : int {
    ORIENT_NORMAL,
    ORIENT_HALF_TURN,
    ORIENT_FLIPPED,
    ORIENT_MIRRORED,
    ORIENT_CLOCKWISE,
    ORIENT_ANTICLOCKWISE,
    ORIENT_MIRRORED_CLOCKWISE,
    ORIENT_FLIPPED_CLOCKWISE,
    ORIENT_COUNT,
};

enum class turn { clockwise, anticlockwise, mirror, flip };

orientation after_turn(orientation before, turn how);

// The orientation that the user asked to keep from picture to picture, if orient_saved is set.
extern bool orient_saved;
extern orientation orient_saved_state;

// The orientation in which the previous picture was left.
extern orientation orient_last;

void mirror_picture();

// Needs a second buffer for a moment. False, with nothing changed, when there is no room for it.
bool rotate_picture_cw();

// Turns the picture from one orientation to another, and returns the one that it is then in: still
// `from`, if it could not be rotated. With `clear`, a rotation clears the screen.
orientation orient_change_state(orientation from, orientation to, bool clear);

// A frame of the loaded picture, by its number in the file, wherever the turns have put it.
picture_view picture_frame(int number, orientation state);

} // namespace tib
