// Where the list's cells lie. Drawing, scrolling and hit-testing all ask here.
#pragma once

#include "base/geometry.h"

#include <optional>

namespace tib {

constexpr int CELL_WIDTH = 126;

// The size of the selector's screen, as its last set-up found it.
extern int fs_width;
extern int fs_height;

// The two raised panels that make up that screen.
box title_panel();
box list_panel();

// Where the directory's name is written in the title; a click there asks for another directory.
box directory_name_box();

// Entries are numbered from 0. In an empty list both numbers are 0.
struct list_position {
    int cursor = 0;
    int top = 0; // the entry in the first cell

    friend bool operator==(list_position, list_position) = default;
};

// Cells are numbered from 0, running down each column in turn.
struct cell_grid {
    point origin;
    int columns;
    int rows;
    int row_height;

    int cells() const { return columns * rows; }
    bool shows(int cell) const { return cell >= 0 && cell < cells(); }
    box cell_box(int cell) const;
    std::optional<int> cell_at(point at) const;
};

// The grid for the screen's size, and for whether thumbnails and the scrollbar are on.
cell_grid fs_grid();

// Keeps the cursor within a list of `count` entries, and moves the page by as few whole columns
// as will show it.
list_position fs_scroll_to_cursor(list_position position, int count);

} // namespace tib
