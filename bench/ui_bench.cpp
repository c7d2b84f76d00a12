// Drawing the names of a full text list, against the time that a 60 Hz display gives one frame.
#include "harness.h"

#include "base/geometry.h"
#include "base/strings.h"
#include "config/settings.h"
#include "screen/display.h"
#include "screen/draw.h"
#include "ui/text.h"

#include <chrono>
#include <thread>
#include <vector>

namespace tib {
namespace {

// Lays out 400 labels in a grid of 10 columns by 40 rows, and times the drawing of them all
// against a sleep of one sixtieth of a second. At 126 by 24 pixels a cell, the grid takes up
// 1260x960 and fits the 1280x1024 mode.
constexpr int COLUMNS = 10;
constexpr int ROWS = 40;
constexpr extent CELL = {126, 24};

void wait_one_frame()
{
    std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / 60));
}

void draw_400_labels(benchmark::State& state, bool line_text)
{
    need_screen();
    vga_setmode(MODE_1280X1024X8);
    vga_setpen(15);
    std::vector<std::string> names;
    for (int i = 0; i < COLUMNS * ROWS; ++i)
        names.push_back(string_printf("photo_%04d.jpg", 37 * i % 10'000));

    const auto draw_labels = [&] {
        // The labels run down each column in turn: number 85 is in column 2, row 5, at (252, 120).
        for (int i = 0; i < COLUMNS * ROWS; ++i)
            draw_text(i / ROWS * CELL.width, i % ROWS * CELL.height, TEXT_NORMAL, names[i]);
    };
    cfg.line_text = line_text;
    compare(state, 0.25, draw_labels, wait_one_frame);
    cfg.line_text = false;
}
COMPARISON_OF(draw_400_labels, bitmap_font, false);
COMPARISON_OF(draw_400_labels, stroke_font, true);

} // namespace
} // namespace tib
