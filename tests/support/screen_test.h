// Testing on a real SDL surface and event queue, without a display.
#pragma once

#include "base/geometry.h"
#include "support/sdl_events.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

namespace tib {

enum : int {
    MODE_640X480X15 = 14,
    MODE_640X480X16 = 22,
    MODE_640X480X32 = 30,
    MODE_640X480X24 = 38,
};

// Starts the screen layer with the mouse enabled and no mode set. The dummy driver cannot do 15
// bits, so those modes are not usable unless an x_server was started first.
void start_screen(bool on_x_server = false);

class screen_test : public testing::Test {
protected:
    void SetUp() override { start_screen(); }
    void TearDown() override;
};

// What the user does. Whenever the program has run out of events and would wait, the next step
// runs: it may look at the screen, and it queues more events. A wait with no step left fails the
// test and closes the window, and a step left over fails it too.
using user_step = std::function<void()>;
void user_will(std::deque<user_step> steps);

// As a step, or inside one: really wait for an event, which will be the timer's.
void await_event();

// The surface's own value for a pixel, and the colour it shows as 0xRRGGBB.
std::uint32_t pixel_at(int x, int y);
std::uint32_t rgb_at(int x, int y);

// The values of all pixels in the box, or on the screen, row by row.
std::vector<std::uint32_t> pixels_in(box area);
std::vector<std::uint32_t> screen_pixels();

// Every update sent to the window so far.
extern std::vector<box> window_updates;

void PrintTo(point p, std::ostream* out);
void PrintTo(box b, std::ostream* out);

} // namespace tib
