// The progress box, and watching for Esc during long work.
#include "selector/progress.h"

#include "config/settings.h"
#include "readers/load.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "selector/layout.h"
#include "ui/frames.h"
#include "ui/text.h"
#include "viewer/read_picture.h"

#include <algorithm>
#include <chrono>

namespace tib {
namespace {

using clock = std::chrono::steady_clock;
// Limits progress_frame_due to 50 true answers a second.
constexpr std::chrono::milliseconds FRAME_TIME(20);

constexpr int BOX_MARGIN = 104; // from each side of the screen
constexpr int BOX_HALF_HEIGHT = 16;
constexpr int BAR_INSET = 6;
constexpr int MESSAGE_INSET = 11;

std::string_view progress_msg;
int progress_len = 0; // columns of the bar drawn so far
clock::time_point next_frame;

// On a 640x480 screen this gives columns 104 to 536 and rows 224 to 256.
box progress_box()
{
    const int progress_y = fs_height / 2;
    return {BOX_MARGIN, progress_y - BOX_HALF_HEIGHT, fs_width - BOX_MARGIN,
            progress_y + BOX_HALF_HEIGHT};
}

// Paints only the columns gained since the last call. On a 640-wide screen the bar spans 420, so
// 10 of 40 units reach column 105. The total divides, so it must not be 0.
void extend_bar(std::int64_t done, int total)
{
    const box bar = progress_box().grown(-BAR_INSET);
    const int progress_max = bar.x1 - bar.x0;
    const int length = static_cast<int>(progress_max * done / total);
    if (length <= progress_len)
        return;
    fill_box({bar.x0 + progress_len, bar.y0, bar.x0 + length, bar.y1}, ui_col_light);
    // The box just filled includes its last column, so the next piece starts one further on.
    progress_len = length + 1;
}

} // namespace

void progress_box_open(std::string_view message)
{
    progress_msg = message;
    progress_len = 0;
    const box edge = progress_box();
    fill_box(edge, ui_col_medium);
    draw_button(edge, selector_colours());
    ui_setpen(ui_col_black);
    draw_text((fs_width - text_width(TEXT_SMALL, message)) / 2, edge.y0 + MESSAGE_INSET, TEXT_SMALL,
              message);
}

void progress_box_update(int done, int total)
{
    // Tested before the clamp below, as this marker is no amount of work; the box is redrawn with
    // its old message and an empty bar.
    if (done == PROGRESS_RESTART) {
        progress_box_open(progress_msg);
        return;
    }
    done = std::min(done, total);
    // Polled ahead of the step test, so Esc is noticed even on calls that leave the bar alone.
    progress_poll_abort(done, total);
    if (done % PROGRESS_UNITS_PER_STEP != 0 && done != total)
        return;
    // The console is held so that it stays as tested while drawing. If it is hidden, progress_len
    // is unchanged and a later call paints the missed columns too.
    vga_consolehold();
    if (vga_consolevisible())
        extend_bar(done, total);
    vga_consolerelease();
}

void progress_poll_abort(int done, int /*total*/)
{
    // A file operation looks after every file, so that Esc spares the very next one.
    if (done == PROGRESS_RESTART || (picture_load_running() && !progress_frame_due()))
        return;
    if (cfg.reload_delay != 0 && picture_load_running())
        vga_flush();
    else if (esc_was_pressed())
        abandon_work();
}

bool esc_was_pressed()
{
    key_code key = poll_key(console_fd);
    while (key != KEY_ESC && vga_eventspending())
        key = poll_key(console_fd);
    if (mouse_enabled)
        mouse_update_buttons();
    return key == KEY_ESC;
}

bool progress_frame_due()
{
    const clock::time_point now = clock::now();
    if (now < next_frame)
        return false;
    // Counted from now and not from the last due time, so a long pause brings no burst of updates.
    // A true answer uses up the frame.
    next_frame = now + FRAME_TIME;
    return true;
}

} // namespace tib
