// The modal box that asks for a line of text, on the selector's screen.
#include "ui/input_box.h"

#include "base/files.h"
#include "ui/dialog.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/saved_area.h"
#include "ui/text.h"

namespace tib {
namespace {

// Runs a small modal editor: it saves the screen rows, draws the panel and prompt, feeds keys to
// the line until Enter or Esc, and puts the rows back. read_line owns the text while it is edited,
// and edit_line changes it. After each key the field is cleared and drawn afresh.
constexpr extent BOX_SPAN = {620, 90};

// From the top left corner of the box.
constexpr int TEXT_LEFT = 30;
constexpr int PROMPT_TOP = 15;
constexpr int FIELD_TOP = 44;
constexpr int LINE_TOP = 55;

constexpr int FIELD_MARGIN = 9;

box field_of(box edge)
{
    // The margin holds at the left, right and bottom; the top is then moved down to leave room for
    // the prompt.
    box field = edge.grown(-FIELD_MARGIN);
    field.y0 = edge.y0 + FIELD_TOP;
    return field;
}

void draw_box(box edge, std::string_view prompt)
{
    draw_panel(edge, selector_colours());
    draw_3d_frame(field_of(edge), 1, relief::sunken, ui_col_light, ui_col_dark);
    ui_setpen(ui_col_black);
    draw_text(edge.x0 + TEXT_LEFT, edge.y0 + PROMPT_TOP, TEXT_NORMAL, prompt);
}

void draw_line(box edge, const edited_line& line)
{
    const point start = {edge.x0 + TEXT_LEFT, edge.y0 + LINE_TOP};
    const std::string_view before_cursor = std::string_view(line.text).substr(0, line.cursor);
    // This wipes the old text and cursor. Shrinking by one spares the sunken frame on the field's
    // edge.
    fill_box(field_of(edge).grown(-1), ui_col_medium);
    ui_setpen(ui_col_black);
    draw_text(start.x, start.y, TEXT_NORMAL, line.text);
    // The underscore goes as far right as the text before the cursor is wide: with "abc" and
    // cursor 1, under the b.
    draw_text(start.x + text_width(TEXT_NORMAL, before_cursor), start.y, TEXT_NORMAL, "_");
}

std::optional<std::string> read_line(int console, box edge)
{
    edited_line line;
    draw_line(edge, line);
    for (;;) {
        const key_code key = wait_in_dialog(console).key;
        if (key == KEY_ENTER)
            return line.text;
        if (key == KEY_ESC)
            return std::nullopt;
        if (key != KEY_NONE) {
            edit_line(line, key);
            draw_line(edge, line);
        }
    }
}

} // namespace

std::optional<std::string> input_box(int console, std::string_view prompt)
{
    const box edge = centred_box(BOX_SPAN);
    saved_area covered = save_behind(edge);

    // The limit holds for the prompt too, which may quote a file name of any length.
    set_text_max_width(BOX_SPAN.width - 2 * TEXT_LEFT);
    draw_box(edge, prompt);
    std::optional<std::string> line = read_line(console, edge);
    // The limit outlives this call unless it is lifted here, and would then hold for other text.
    set_text_max_width(NO_WIDTH_LIMIT);
    restore_area(covered);

    // After Esc there is no line to look at. "~/a" becomes the home directory followed by "/a".
    if (line && line->starts_with('~'))
        line->replace(0, 1, home_directory());
    return line;
}

} // namespace tib
