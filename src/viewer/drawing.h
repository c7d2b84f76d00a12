// Putting the picture on the screen: as it is, enlarged, or zoomed to fit.
#pragma once

#include "viewer/resample.h"
#include "viewer/scrolling.h"

namespace tib {

constexpr int MAX_SCALE = 512;

// How pictures are drawn. These carry over from one picture to the next.
extern int scale;
extern bool smooth_scaled; // interpolate when a 24-bit picture is enlarged
extern int interp_step;    // how far that interpolation reaches: 1, or 2 for a softer look
extern bool zoom_on;
extern bool smooth_virtual_zoom; // average when zoom or a virtual mode leaves pixels out

// Set while frames follow one another, when clearing round each of them would be wasted.
extern bool anim_playing;

// The picture as it stands behind the viewer's screen.
viewport viewport_of(const picture_view& picture = whole_picture());

// Whether the picture is being fitted to the screen, whatever the scale.
bool zoom_in_effect(const picture_view& picture = whole_picture());

// The position has to be within its limits. A caller that has made the picture smaller on the
// screen clears what was round it; only a zoom that reduces does that for itself.
void redraw_picture(view_position position, const picture_view& picture = whole_picture());

} // namespace tib
