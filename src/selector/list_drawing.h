// Drawing the list's cells, with their labels, thumbnails and icons, and the cursor.
#pragma once

#include "selector/layout.h"

namespace tib {

// Draws one of the two panels, empty.
void fs_draw_panel(box panel);

// Draws the page that begins with entry `top` over whatever page was there, and the scrollbar.
// Only the thumbnails of that page are read.
void fs_draw_entries(int top);

// Draws one entry's thumbnail or icon afresh. The cursor has to be drawn again afterwards.
void fs_draw_thumbnail(int index, int top);

// Clears the part of a cell that its thumbnail may cover.
void thumb_clear_cell(box cell);

// Draws the cursor on its entry, or takes it off again.
void fs_draw_cursor(list_position position, bool selected);

// Brings the screen from showing one position to showing another, redrawing as little as it can.
void fs_move_cursor(list_position from, list_position to);

} // namespace tib
