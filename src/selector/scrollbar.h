// The scrollbar along the bottom of the selector.
#pragma once

#include "base/geometry.h"

namespace tib {

// The whole bar, arrows included.
box fs_scrollbar_box();

// The thumb for a page of `visible` cells from entry `first`, in a list of `total`, at least 1.
box fs_scrollbar_thumb(int first, int total, int visible);

// Draws the bar over whatever was there, with that thumb. An empty list has none.
void fs_scrollbar_draw(int first, int total, int visible);

enum class scrollbar_part { none, left_arrow, before_thumb, thumb, after_thumb, right_arrow };

// What lies at that point of the bar as it was last drawn.
scrollbar_part fs_scrollbar_part_at(point at);

// The entry that a place along the bar stands for.
int fs_scrollbar_x_to_index(int x, int total);

} // namespace tib
