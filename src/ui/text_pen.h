// Where the next character of a string goes.
#pragma once

#include "base/geometry.h"

namespace tib {

struct text_pen {
    point start;     // the string's first column, and the top of its line
    bool half_width; // two columns of a font make one of the screen
    int travel = 0;  // font columns from the start to the pen

    // The pixel so many font columns right of the pen and rows below the top of the line.
    constexpr point pixel(int right, int down) const
    {
        const int columns = travel + right;
        return {start.x + (half_width ? columns / 2 : columns), start.y + down};
    }
};

} // namespace tib
