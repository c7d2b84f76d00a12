// Playing the frames of a multi-image picture.
#pragma once

#include "viewer/orientation.h"

namespace tib {

enum anim_result : int {
    ANIM_PREVIOUS = -1,
    ANIM_STOPPED = 0,
    ANIM_NEXT = 1,
    ANIM_TAG_AND_NEXT = 2,
};

bool picture_is_animated();

// Plays round and round until the user ends it or a slideshow's delay is used up, and says what is
// to come next. It takes over the timer, and leaves it stopped. A still picture is left alone.
anim_result play_animation(orientation state);

} // namespace tib
