// Full-screen pages of text.
#include "ui/pages.h"

#include "config/settings.h"
#include "screen/display.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "ui/dialog.h"
#include "ui/frames.h"
#include "ui/text.h"

#include <algorithm>
#include <array>

namespace tib {
namespace {

// Palette entries.
enum : int { PAGE_DARK = 1, PAGE_LIGHT = 2, PAGE_MEDIUM = 3, PAGE_TEXT = 15 };

// Columns are placed for a screen of this width, and the whole is centred on a wider one.
constexpr int PAGE_WIDTH = 640;
// Left edges in pixels, before centring. Neighbouring columns are 192 apart in both layouts.
constexpr struct {
    std::array<int, 2> of_two = {90, 282};
    std::array<int, 3> of_three = {40, 232, 424};
} help_column_x;

constexpr char COLUMN_BREAK = '\\';
constexpr std::size_t MAX_PAGE_LINE = 255;

// Pixels down from the top of the screen, except line_step, which is the distance from one line of
// the body to the next.
struct page_rows {
    int title;
    int hint;
    int first_line;
    int line_step;
};

constexpr page_rows rows_for_height(int height)
{
    // A height of 480 gives 40 for the title, 73 for the hint, 110 for the first line and steps of
    // 20. Multiplying before dividing keeps the rounding loss below one pixel.
    return {height / 12, 2 * height / 13, 11 * height / 48, height / 24};
}

// These do without commas, which the stroke font lacks.
constexpr std::string_view about_lines[] = {
    "This is tib - a picture viewer with a file selector.",
    " ",
    "It comes with no warranty of any kind. Press W in the",
    "file selector to read more about that.",
    " ",
    "Press ? for a list of the keys. That works both in the",
    "file selector and while you are looking at a picture.",
    " ",
    "You see this notice because gnulitically-correct is",
    "switched on. Switch it off to start without it.",
};

// There are no commas here either, for the same reason as in the notice above. Without a backslash
// a line is drawn whole from the first of the two columns.
constexpr std::string_view warranty_lines[] = {
    "tib is given to you as it is. Nobody promises that it",
    "works or that it is free of faults or that it suits",
    "the purpose you have in mind for it.",
    " ",
    "You use it at your own risk. The cost of putting things",
    "right is yours if it turns out to be faulty.",
    " ",
    "Those who wrote it or changed it or passed it on are",
    "not liable for any loss or damage that comes of using",
    "it or of being unable to use it. That includes lost or",
    "damaged files. It holds as far as the law allows and",
    "even if they were warned of what might happen.",
    " ",
    "tib can move and rename and delete your files. Keep",
    "copies of the pictures that you care about.",
    " ",
    "No wabbits were harmed in the making of this page.",
};

// Sets the mode first, because the size of the frame depends on it, then the palette entries that
// the page is drawn with, and last paints the empty page.
void help_screen_setup()
{
    if (vga_getmode() != fs_mode)
        vga_setmode(fs_mode);
    // The background moves to entry 0 in this one mode. The palette and the fill below both take
    // the number from here, so they agree.
    const int background = fs_mode == MODE_640X480X4 ? 0 : PAGE_MEDIUM;
    vga_setpalentry(background, cfg.col_medium);
    vga_setpalentry(PAGE_DARK, cfg.col_dark);
    vga_setpalentry(PAGE_LIGHT, cfg.col_light);
    vga_setpalentry(PAGE_TEXT, cfg.col_black);
    mouse_cursor_init();

    const box screen = box_at({}, {vga_width(), vga_height()});
    fill_box(screen, background);
    draw_3d_frame(screen, 1, relief::raised, PAGE_LIGHT, PAGE_DARK);
}

void draw_centred(int y, int size, std::string_view text)
{
    // A text 240 wide on a screen of 640 starts at 200.
    draw_text((vga_width() - text_width(size, text)) / 2, y, size, text);
}

// The last column takes all that is left of the line, with any further breaks in it.
void draw_in_columns(int y, std::string_view line, std::span<const int> columns)
{
    // On a screen 800 wide the margin is 80, so two columns start at 170 and 362.
    const int margin = (vga_width() - PAGE_WIDTH) / 2;
    for (const int x : columns) {
        // The last column is recognised by its x, so the positions in a list must differ. For it,
        // or when no break is left, substr takes the whole rest.
        const std::size_t end = x == columns.back() ? line.npos : line.find(COLUMN_BREAK);
        draw_text(margin + x, y, TEXT_NORMAL, line.substr(0, end));
        if (end == line.npos)
            return;
        line.remove_prefix(end + 1);
    }
}

void draw_line(int y, std::string_view line)
{
    // Three breaks still make three columns: "a\b\c\d" is drawn as "a", "b" and "c\d".
    if (std::ranges::count(line, COLUMN_BREAK) < 2)
        draw_in_columns(y, line, help_column_x.of_two);
    else
        draw_in_columns(y, line, help_column_x.of_three);
}

void draw_page(std::string_view title, std::span<const std::string_view> lines)
{
    const page_rows rows = rows_for_height(vga_height());
    ui_setpen(PAGE_TEXT);
    draw_centred(rows.title, TEXT_TITLE, title);
    draw_centred(rows.hint, TEXT_NORMAL,
                 mouse_enabled ? "- click button or press a key to return -"
                               : "- press a key to return -");
    int y = rows.first_line;
    for (const std::string_view line : lines) {
        // An empty line ends the page, even if more lines follow it.
        if (line.empty())
            break;
        // The cut comes before the split, so the limit counts the breaks too.
        draw_line(y, line.substr(0, MAX_PAGE_LINE));
        y += rows.line_step;
    }
}

bool ends_page(dialog_event event)
{
    // A wait that the timer ended has neither key nor release, and the page stays up.
    return event.key != KEY_NONE || event.left_released || event.right_released;
}

} // namespace

void show_help_page(int console, std::string_view title, std::span<const std::string_view> lines)
{
    // This has to precede draw_page, which places its rows by the height of the mode in force.
    help_screen_setup();
    mouse_restore_position();
    draw_page(title, lines);
    while (!ends_page(wait_in_dialog(console)))
        continue;
}

void show_about_notice(int console)
{
    show_help_page(console, "- AM I STUPID AND ANNOYING YET? -", about_lines);
}

void show_warranty(int console)
{
    show_help_page(console, "- NO WABBITS^H^H^H^H^HRRANTY -", warranty_lines);
}

} // namespace tib
