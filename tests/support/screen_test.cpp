// Testing on a real SDL surface and event queue, without a display.
#include "support/screen_test.h"

#include "screen/display.h"
#include "screen/events.h"

#include <cstdlib>
#include <cstring>

// The linker sends the program's calls of these to the __wrap_ functions at the end.
extern "C" int __real_SDL_WaitEvent(SDL_Event* event);
extern "C" int __real_SDL_ShowCursor(int toggle);
extern "C" void __real_SDL_UpdateRect(SDL_Surface*, Sint32 x, Sint32 y, Uint32 w, Uint32 h);

namespace tib {
namespace {

std::deque<user_step> steps_to_come;

void take_next_step()
{
    // With no step left nothing would ever arrive, so the program is sent a quit event to get it
    // out of its waiting loop.
    if (steps_to_come.empty()) {
        ADD_FAILURE() << "the program is waiting for more input";
        close_window();
        return;
    }
    // The step is taken off the queue before it runs, and the local copy keeps it alive meanwhile.
    const user_step step = std::move(steps_to_come.front());
    steps_to_come.pop_front();
    step();
}

} // namespace

std::vector<box> window_updates;

void start_screen(bool on_x_server)
{
    // SDL reads this variable when its video starts, so it has to be set before the startup call.
    setenv("SDL_VIDEODRIVER", on_x_server ? "x11" : "dummy", 1);
    vga_sdlstartup();
    for (vga_moderow& mode : vga_modes) {
        // Entries with 0 bits per pixel keep the usable flag they have.
        if (mode.bits_per_pixel != 0)
            mode.usable = on_x_server || mode.bits_per_pixel != 15;
    }
    mouse_enabled = true;
}

void screen_test::TearDown()
{
    EXPECT_EQ(steps_to_come.size(), 0u) << "the program returned before the user was done";
}

void user_will(std::deque<user_step> steps)
{
    // Steps left from an earlier call would vanish unnoticed in the assignment below.
    EXPECT_EQ(steps_to_come.size(), 0u) << "the program returned before the user was done";
    steps_to_come = std::move(steps);
}

void await_event()
{
    // Given a null pointer, SDL waits but leaves the event on the queue, where the program can
    // still find it.
    __real_SDL_WaitEvent(nullptr);
}

std::uint32_t pixel_at(int x, int y)
{
    const SDL_Surface& screen = *SDL_GetVideoSurface();
    const int size = screen.format->BytesPerPixel;
    std::uint32_t value = 0;
    // A row takes pitch bytes, which can be more than its pixels need. Only the pixel's own bytes
    // are copied: at 24 bits three are filled and the fourth stays 0, which gives the right value
    // on a little-endian machine.
    std::memcpy(&value, static_cast<char*>(screen.pixels) + y * screen.pitch + x * size, size);
    return value;
}

std::uint32_t rgb_at(int x, int y)
{
    Uint8 red, green, blue;
    SDL_GetRGB(pixel_at(x, y), SDL_GetVideoSurface()->format, &red, &green, &blue);
    return red << 16 | green << 8 | blue;
}

std::vector<std::uint32_t> pixels_in(box area)
{
    std::vector<std::uint32_t> values;
    // Both corners belong to the box, so {0, 0, 2, 2} gives nine values.
    for (int y = area.y0; y <= area.y1; ++y) {
        for (int x = area.x0; x <= area.x1; ++x)
            values.push_back(pixel_at(x, y));
    }
    return values;
}

std::vector<std::uint32_t> screen_pixels()
{
    return pixels_in(box_at({}, {vga_width(), vga_height()}));
}

void PrintTo(point p, std::ostream* out)
{
    *out << '(' << p.x << ", " << p.y << ')';
}

void PrintTo(box b, std::ostream* out)
{
    *out << '(' << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ')';
}

} // namespace tib

extern "C" int __wrap_SDL_WaitEvent(SDL_Event*)
{
    // The caller's event is not filled in. A step runs only when nothing is pending, and what it
    // pushes stays on the queue for the program to fetch; if it pushes nothing, the program's next
    // wait brings the next step.
    if (!tib::vga_eventspending())
        tib::take_next_step();
    return 1;
}

extern "C" void __wrap_SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h)
{
    tib::window_updates.push_back(tib::box_at({x, y}, {static_cast<int>(w), static_cast<int>(h)}));
    __real_SDL_UpdateRect(screen, x, y, w, h);
}

// Having no pointer of its own, the dummy driver would paint one among the pixels under test.
extern "C" int __wrap_SDL_ShowCursor(int)
{
    return __real_SDL_ShowCursor(SDL_DISABLE);
}
