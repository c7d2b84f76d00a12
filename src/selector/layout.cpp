// Where the list's cells lie.
#include "selector/layout.h"

#include "config/settings.h"

#include <algorithm>

namespace tib {
namespace {

constexpr int TITLE_HEIGHT = 40;
constexpr point DIRECTORY_NAME_CORNER = {100, 12};
constexpr int DIRECTORY_NAME_HEIGHT = 20;
constexpr int DIRECTORY_NAME_MARGIN = 10; // to its right

constexpr int fs_list_top = 50;
constexpr int TEXT_ROW_HEIGHT = 24;
constexpr int VISUAL_ROW_HEIGHT = 94;

constexpr int SIDE_MARGINS = 5;
constexpr int LEFT_INSET = 4;
constexpr int BOTTOM_MARGIN = 10;
constexpr int SCROLLBAR_LIFT = 9; // the list moves up this far to make room for it

} // namespace

int fs_width = 0;
int fs_height = 0;

box title_panel()
{
    return box_at({}, {fs_width, TITLE_HEIGHT});
}

box list_panel()
{
    return box_at({0, TITLE_HEIGHT}, {fs_width, fs_height - TITLE_HEIGHT});
}

box directory_name_box()
{
    const int width = fs_width - DIRECTORY_NAME_CORNER.x - DIRECTORY_NAME_MARGIN;
    return box_at(DIRECTORY_NAME_CORNER, {width, DIRECTORY_NAME_HEIGHT});
}

box cell_grid::cell_box(int cell) const
{
    return box_at({origin.x + cell / rows * CELL_WIDTH, origin.y + cell % rows * row_height},
                  {CELL_WIDTH, row_height});
}

std::optional<int> cell_grid::cell_at(point at) const
{
    if (!box_at(origin, {columns * CELL_WIDTH, rows * row_height}).contains(at))
        return std::nullopt;
    return (at.x - origin.x) / CELL_WIDTH * rows + (at.y - origin.y) / row_height;
}

cell_grid fs_grid()
{
    const int fs_row_height = cfg.visual ? VISUAL_ROW_HEIGHT : TEXT_ROW_HEIGHT;
    const int width = fs_width - SIDE_MARGINS;
    const int height = fs_height - fs_list_top - BOTTOM_MARGIN;
    const int top = fs_list_top - (cfg.scrollbar ? SCROLLBAR_LIFT : 0);
    return {.origin = {LEFT_INSET + width % CELL_WIDTH / 2, top + height % fs_row_height / 2},
            .columns = width / CELL_WIDTH,
            .rows = height / fs_row_height,
            .row_height = fs_row_height};
}

list_position fs_scroll_to_cursor(list_position position, int count)
{
    const cell_grid grid = fs_grid();
    const int cursor = std::max(std::min(position.cursor, count - 1), 0);
    int top = position.top;
    while (cursor < top)
        top -= grid.rows;
    while (cursor >= top + grid.cells())
        top += grid.rows;
    return {cursor, std::max(top, 0)};
}

} // namespace tib
