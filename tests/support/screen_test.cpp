// Testing on a real SDL surface and event queue, without a display.
#include "support/screen_test.h"

#include "screen/display.h"
#include "screen/events.h"

#include <cstdlib>
#include <cstring>
#include <map>

// The linker sends the program's calls of these to the __wrap_ functions at the end.
extern "C" int __real_SDL_WaitEvent(SDL_Event* event);
extern "C" int __real_SDL_ShowCursor(int toggle);
extern "C" void __real_SDL_UpdateRect(SDL_Surface*, Sint32 x, Sint32 y, Uint32 w, Uint32 h);

namespace tib {
namespace {

std::deque<user_step> steps_to_come;

void push(SDL_Event event)
{
    ASSERT_EQ(SDL_PushEvent(&event), 0) << "SDL's queue holds only 127 events";
}

void push_button(Uint8 type, int sdl_button)
{
    push({.button = {.type = type, .button = static_cast<Uint8>(sdl_button)}});
}

void take_next_step()
{
    if (steps_to_come.empty()) {
        ADD_FAILURE() << "the program is waiting for more input";
        close_window();
        return;
    }
    const user_step step = std::move(steps_to_come.front());
    steps_to_come.pop_front();
    step();
}

} // namespace

std::vector<box> window_updates;

void start_screen(bool on_x_server)
{
    setenv("SDL_VIDEODRIVER", on_x_server ? "x11" : "dummy", 1);
    vga_sdlstartup();
    for (vga_moderow& mode : vga_modes) {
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
    EXPECT_EQ(steps_to_come.size(), 0u) << "the program returned before the user was done";
    steps_to_come = std::move(steps);
}

void await_event()
{
    __real_SDL_WaitEvent(nullptr);
}

void press_key(SDLKey symbol, int modifiers, int character)
{
    const SDL_keysym key = {0, symbol, SDLMod(modifiers), static_cast<Uint16>(character)};
    push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = key}});
}

void press(key_code key)
{
    static const std::map<key_code, SDLKey> named = {
        {KEY_ENTER, SDLK_RETURN},  {KEY_LEFT, SDLK_LEFT},      {KEY_DOWN, SDLK_DOWN},
        {KEY_UP, SDLK_UP},         {KEY_RIGHT, SDLK_RIGHT},    {KEY_HOME, SDLK_HOME},
        {KEY_END, SDLK_END},       {KEY_PAGE_UP, SDLK_PAGEUP}, {KEY_PAGE_DOWN, SDLK_PAGEDOWN},
        {KEY_INSERT, SDLK_INSERT}, {KEY_DELETE, SDLK_DELETE},
    };
    if (named.contains(key))
        press_key(named.at(key), KMOD_NONE, 0);
    else if (key >= KEY_SHIFT_F1)
        press_key(SDLKey(SDLK_F1 + key - KEY_SHIFT_F1), KMOD_LSHIFT, 0);
    else if (key >= KEY_F1)
        press_key(SDLKey(SDLK_F1 + key - KEY_F1), KMOD_NONE, 0);
    else
        press_key(SDLK_UNKNOWN, key >= alt(0) ? KMOD_LALT : KMOD_NONE, key % alt(0));
}

void type(std::string_view text)
{
    for (const char character : text)
        press(character);
}

void press_button(int sdl_button)
{
    push_button(SDL_MOUSEBUTTONDOWN, sdl_button);
}

void release_button(int sdl_button)
{
    push_button(SDL_MOUSEBUTTONUP, sdl_button);
}

void move_mouse(point to)
{
    SDL_WarpMouse(static_cast<Uint16>(to.x), static_cast<Uint16>(to.y));
}

void click(point at, int sdl_button)
{
    move_mouse(at);
    press_button(sdl_button);
    release_button(sdl_button);
}

void expire_timer()
{
    push({.type = SDL_USEREVENT});
}

void close_window()
{
    push({.type = SDL_QUIT});
}

std::uint32_t pixel_at(int x, int y)
{
    const SDL_Surface& screen = *SDL_GetVideoSurface();
    const int size = screen.format->BytesPerPixel;
    std::uint32_t value = 0;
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
