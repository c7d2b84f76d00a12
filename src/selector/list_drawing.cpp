// Drawing the list's cells, with their labels, thumbnails and icons, and the cursor.
#include "selector/list_drawing.h"

#include "config/settings.h"
#include "readers/xvpic.h"
#include "screen/draw.h"
#include "selector/entries.h"
#include "selector/scrollbar.h"
#include "selector/thumb_files.h"
#include "ui/frames.h"
#include "ui/text.h"

#include <algorithm>
#include <span>

namespace tib {
namespace {

constexpr int LABEL_MAX_WIDTH = 122;
constexpr int LABEL_INSET = 3;
constexpr int THUMBNAIL_MIDDLE = 57; // below the top of the cell
constexpr int BLOCK_CURSOR_THICKNESS = 4;

// Relative to the top left of a cell.
constexpr box THUMBNAIL_AREA = box_at({20, 24}, {96, 66});
constexpr point page_icon[] = {{73, 37}, {43, 37}, {43, 77}, {83, 77},
                               {83, 47}, {73, 37}, {73, 47}, {83, 47}};
constexpr point folder_icon[] = {{38, 42}, {33, 47}, {33, 77}, {93, 77}, {93, 47},
                                 {88, 42}, {38, 42}, {43, 37}, {58, 37}, {63, 42}};

struct label {
    std::string text;
    int size;
    point at;
    int colour;
};

int fs_centre_text_x(int x, int size, std::string_view text)
{
    return x + (CELL_WIDTH - text_width(size, text)) / 2;
}

// Calls draw(label) for the entry's label, with the width limit of labels in force.
template <typename Draw>
void with_label(const dir_entry& entry, box cell, Draw draw)
{
    set_text_max_width(LABEL_MAX_WIDTH);
    const int fs_text_size = cfg.fs_small_text ? TEXT_SMALL : TEXT_NORMAL;
    const int fs_text_yoffset = cfg.fs_small_text ? 4 : 0;
    std::string text = fs_entry_label(entry);
    std::ranges::replace(text, '\t', '_'); // a tab stop could lie well inside the next cell
    const int x =
        cfg.visual ? fs_centre_text_x(cell.x0, fs_text_size, text) : cell.x0 + LABEL_INSET;
    draw(label{text,
               fs_text_size,
               {x, cell.y0 + LABEL_INSET + fs_text_yoffset},
               entry.tagged ? ui_col_tagged : ui_col_black});
    set_text_max_width(NO_WIDTH_LIMIT);
}

void draw_plain(const label& name)
{
    ui_setpen(name.colour);
    draw_text(name.at.x, name.at.y, name.size, name.text);
    if (cfg.line_text && cfg.thick_text && cfg.block_cursor) // the stroke font has no bold cut
        draw_text(name.at.x + 1, name.at.y, name.size, name.text);
}

void draw_raised(const label& name)
{
    ui_colours colours = selector_colours();
    colours.black = name.colour;
    draw_text_3d(name.at.x, name.at.y, name.size, name.text, relief::raised, colours);
}

void draw_flattened(const label& name)
{
    erase_text_3d(name.at.x, name.at.y, name.size, name.text);
    draw_plain(name);
}

box thumbnail_box(const dir_entry& entry, box cell)
{
    const extent size = {entry.thumb_width, entry.thumb_height};
    return box_at(
        {cell.x0 + (CELL_WIDTH - size.width) / 2, cell.y0 + THUMBNAIL_MIDDLE - size.height / 2},
        size);
}

void draw_icon(std::span<const point> outline, box cell)
{
    ui_setpen(ui_col_black);
    for (std::size_t i = 1; i < outline.size(); ++i) {
        vga_line(cell.x0 + outline[i - 1].x, cell.y0 + outline[i - 1].y, cell.x0 + outline[i].x,
                 cell.y0 + outline[i].y);
    }
}

void draw_sunken_frame(box edge)
{
    draw_3d_frame(edge, 1, relief::sunken, ui_col_light, ui_col_dark);
}

void draw_thumbnail(dir_entry& entry, box cell, const thumbnail_places& places)
{
    const std::optional<small_picture> thumbnail = find_thumbnail(places, entry.name);
    const extent size = thumbnail ? thumbnail->size : MAX_THUMBNAIL;
    entry.thumb_width = size.width;
    entry.thumb_height = size.height;

    const box place = thumbnail_box(entry, cell);
    if (thumbnail)
        vga_writerect(place.x0, place.y0, size.width, size.height, thumbnail->pixels.data());
    else if (entry.is_dir)
        draw_icon(folder_icon, cell);
    else
        draw_icon(page_icon, cell);
    draw_sunken_frame(place.grown(1));
}

void draw_scrollbar(int top)
{
    if (cfg.scrollbar)
        fs_scrollbar_draw(top, fs_count(), fs_grid().cells());
}

void draw_frame_cursor(const dir_entry& entry, box cell, bool selected)
{
    const box outer_thumbnail_frame = thumbnail_box(entry, cell).grown(2);
    if (selected) {
        draw_3d_frame(cell, 1, relief::raised, ui_col_light, ui_col_dark);
        with_label(entry, cell, draw_raised);
        if (cfg.visual)
            draw_sunken_frame(outer_thumbnail_frame);
    } else {
        erase_frame(cell, 1);
        with_label(entry, cell, draw_flattened);
        if (cfg.visual)
            erase_frame(outer_thumbnail_frame, 1);
    }
}

void draw_block_cursor(const dir_entry& entry, box cell, bool selected)
{
    const int colour = selected ? ui_col_dark : ui_col_medium;
    draw_3d_frame(cell.grown(BLOCK_CURSOR_THICKNESS / 2), BLOCK_CURSOR_THICKNESS, relief::raised,
                  colour, colour);
    with_label(entry, cell, draw_plain);
}

// A cursor can overlap the ends of long labels beside it, and at 1280x1024 it touches the
// scrollbar. Taking it off would leave those nicked.
void mend_surroundings(list_position position, const cell_grid& grid)
{
    const int cell = position.cursor - position.top;
    for (const int beside : {cell - grid.rows, cell + grid.rows}) {
        if (grid.shows(beside) && position.top + beside < fs_count())
            with_label(fs_entries[position.top + beside], grid.cell_box(beside), draw_plain);
    }
    if (grid.cell_box(cell).grown(BLOCK_CURSOR_THICKNESS / 2).y1 >= fs_scrollbar_box().y0)
        draw_scrollbar(position.top);
}

} // namespace

void fs_draw_panel(box panel)
{
    fill_box(panel, ui_col_medium);
    draw_3d_frame(panel, 1, relief::raised, ui_col_light, ui_col_dark);
}

void fs_draw_entries(int top)
{
    fs_draw_panel(list_panel());
    draw_scrollbar(top);

    const cell_grid grid = fs_grid();
    const thumbnail_places places = cfg.visual ? find_thumbnail_places() : thumbnail_places{};
    for (int index = top; index < std::min(top + grid.cells(), fs_count()); ++index) {
        const box cell = grid.cell_box(index - top);
        with_label(fs_entries[index], cell, draw_plain);
        if (cfg.visual)
            draw_thumbnail(fs_entries[index], cell, places);
    }
}

void fs_draw_thumbnail(int index, int top)
{
    const box cell = fs_grid().cell_box(index - top);
    thumb_clear_cell(cell);
    draw_thumbnail(fs_entries[index], cell, find_thumbnail_places());
}

void thumb_clear_cell(box cell)
{
    vga_fillrect(cell.x0 + THUMBNAIL_AREA.x0, cell.y0 + THUMBNAIL_AREA.y0, THUMBNAIL_AREA.width(),
                 THUMBNAIL_AREA.height(), ui_col_medium);
}

void fs_draw_cursor(list_position position, bool selected)
{
    const cell_grid grid = fs_grid();
    const int cell = position.cursor - position.top;
    if (!grid.shows(cell) || position.cursor >= fs_count())
        return;
    const auto draw = cfg.block_cursor ? draw_block_cursor : draw_frame_cursor;
    draw(fs_entries[position.cursor], grid.cell_box(cell), selected);
    if (!selected)
        mend_surroundings(position, grid);
}

void fs_move_cursor(list_position from, list_position to)
{
    if (from.top == to.top)
        fs_draw_cursor(from, false);
    else
        fs_draw_entries(to.top);
    fs_draw_cursor(to, true);
}

} // namespace tib
