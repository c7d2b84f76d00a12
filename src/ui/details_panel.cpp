// The inside of the message box that shows the details of a file.
#include "ui/details_panel.h"

#include "ui/frames.h"
#include "ui/text.h"

#include <algorithm>
#include <array>

namespace tib {
namespace {

// Measures and draws a file's details as labelled rows in two grooved, titled groups. The text is
// cut at its newlines into seven values: six go into the upper group, and the seventh, the
// dimensions, into the lower one. That last value begins with a mark that chooses the title of its
// group and is not drawn. Measuring and drawing split the text in the same way, so both should be
// given the same text.
enum { DIMENSIONS_ROW = 6, ROW_COUNT };
using details_rows = std::array<std::string_view, ROW_COUNT>;

constexpr details_rows details_labels = {
    "Filename:", "Size:", "Last modified:", "Permissions:", "Owner:", "Group:", "Dimensions:"};

constexpr struct {
    std::string_view os = "Details from OS";
    std::string_view thumbnail = "Details from thumbnail";
    std::string_view picture = "Details from picture";
} details_group_titles;

constexpr std::string_view UNKNOWN = "unknown";

// From the left edge of the box.
constexpr int LABELS_END = 130;
constexpr int VALUES_START = 140;
constexpr int GROUPS_LEFT = 10;
constexpr int GROUPS_RIGHT = 11; // from the right edge

// From the top of the box.
struct group_rows {
    int top;
    int first_row;
    int bottom;
};
constexpr group_rows OS_GROUP = {15, 30, 178};
constexpr group_rows DIMENSIONS_GROUP = {193, 208, 235};
// The six upper rows start at 30, 54 and so on to 150, above the groove's bottom at 178. Another
// row would need both groups' figures changed.
constexpr int ROW_PITCH = 24;

// From the top left corner of a group's groove, which is left open for a margin around its title.
constexpr point TITLE_OFFSET = {10, -4};
constexpr int TITLE_MARGIN = 5;

// Only a line that has its newline counts.
details_rows split_rows(std::string_view text)
{
    // Rows without a line stay empty and lines past the seventh are ignored. The views point into
    // the caller's text, which must outlive them.
    details_rows rows;
    for (std::string_view& row : rows) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            break;
        row = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    return rows;
}

void draw_group(box edge, group_rows rows, std::string_view title, const ui_colours& colours)
{
    const box groove = {edge.x0 + GROUPS_LEFT, edge.y0 + rows.top, edge.x1 - GROUPS_RIGHT,
                        edge.y0 + rows.bottom};
    // A sunken frame with a raised one just inside it looks like a groove cut into the box.
    draw_3d_frame(groove, 1, relief::sunken, colours.light, colours.dark);
    draw_3d_frame(groove.grown(-1), 1, relief::raised, colours.light, colours.dark);

    const int title_start = groove.x0 + TITLE_OFFSET.x;
    const int title_end = title_start + text_width(TEXT_SMALL, title);
    // Clears both lines of the groove's top edge behind the title, so it has to come after the
    // frames and before the text.
    fill_box({title_start - TITLE_MARGIN, groove.y0, title_end + TITLE_MARGIN, groove.y0 + 1},
             colours.medium);
    ui_setpen(colours.black);
    draw_text(title_start, groove.y0 + TITLE_OFFSET.y, TEXT_SMALL, title);
}

void draw_row(box edge, int top, std::string_view label, std::string_view value, int colour)
{
    // Labels are aligned on the right: one 60 wide starts at 70 and ends at 130.
    const int label_start = LABELS_END - text_width(TEXT_NORMAL, label);
    ui_setpen(colour);
    draw_text(edge.x0 + label_start, edge.y0 + top, TEXT_NORMAL, label);
    draw_text(edge.x0 + VALUES_START, edge.y0 + top, TEXT_NORMAL, value);
}

void draw_dimensions(box edge, std::string_view marked_value, ui_colours colours)
{
    // Any other mark, and an empty value too, gives the thumbnail title.
    const std::string_view title = marked_value.starts_with(DETAILS_FROM_PICTURE)
                                       ? details_group_titles.picture
                                       : details_group_titles.thumbnail;
    // The empty case is kept apart because substr(1) throws on an empty view.
    std::string_view value = marked_value.empty() ? marked_value : marked_value.substr(1);
    // A size starting with 0 stands for one not known, so a mark followed by "0x0" is shown as
    // "unknown". Changing black in this function's own copy of the colours dims the group's title
    // as well as the row.
    if (value.starts_with('0')) {
        value = UNKNOWN;
        colours.black = colours.dark;
    }
    draw_group(edge, DIMENSIONS_GROUP, title, colours);
    draw_row(edge, DIMENSIONS_GROUP.first_row, details_labels[DIMENSIONS_ROW], value,
             colours.black);
}

} // namespace

int details_width(std::string_view text)
{
    // Starts from the width of UNKNOWN, since draw_dimensions may put that word in place of a
    // shorter value.
    int widest = text_width(TEXT_NORMAL, UNKNOWN);
    for (const std::string_view value : split_rows(text))
        widest = std::max(widest, text_width(TEXT_NORMAL, value));
    return LABELS_END + widest;
}

void draw_details(box edge, std::string_view text, const ui_colours& colours)
{
    const details_rows values = split_rows(text);
    draw_group(edge, OS_GROUP, details_group_titles.os, colours);
    for (int row = 0; row < DIMENSIONS_ROW; ++row) {
        draw_row(edge, OS_GROUP.first_row + row * ROW_PITCH, details_labels[row], values[row],
                 colours.black);
    }
    draw_dimensions(edge, values[DIMENSIONS_ROW], colours);
}

} // namespace tib
