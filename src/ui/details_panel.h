// The inside of the message box that shows the details of a file.
#pragma once

#include "base/geometry.h"
#include "ui/colours.h"

#include <string_view>

namespace tib {

// The panel's text is seven lines, each ended by a newline: name, size, time, permissions, owner,
// group and dimensions. The last begins with one of these markers; a width of 0 means unknown.
constexpr char DETAILS_FROM_PICTURE = 'p';
constexpr char DETAILS_FROM_THUMBNAIL = 't';

// The room that the labels and the text's lines need side by side, under the width limit in force.
int details_width(std::string_view text);

// Draws the two groups of rows in the box.
void draw_details(box edge, std::string_view text, const ui_colours& colours);

} // namespace tib
