// Starting SDL, finding out which video modes there are, and setting them.
#include "screen/display.h"

#include "base/fatal.h"
#include "config/settings.h"
#include "screen/draw.h"
#include "screen/mouse.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <SDL.h>

namespace tib {
namespace {

// Without a display SDL settles for one of these, which draw in text or show nothing at all.
constexpr std::string_view blind_drivers[] = {"caca", "aalib", "dummy", "offscreen", "evdev"};

// SDL has no 4-bit surfaces, and the 16-colour mode keeps a byte for each pixel anyway.
int surface_depth(const vga_moderow& mode)
{
    return std::max(mode.bits_per_pixel, 8);
}

Uint32 surface_flags(const vga_moderow& mode, bool fullscreen)
{
    return (fullscreen ? SDL_FULLSCREEN : 0) | (has_palette(mode) ? SDL_HWPALETTE : 0);
}

// A window can be larger than the monitor, but SDL refuses a full screen that is.
bool fits_on_monitor(const vga_moderow& mode)
{
    const SDL_VideoInfo& monitor = *SDL_GetVideoInfo();
    const bool size_unknown = monitor.current_w == 0;
    return size_unknown || (mode.width <= monitor.current_w && mode.height <= monitor.current_h);
}

void probe_modes()
{
    for (int number = MODE_TEXT + 1; number < MODE_COUNT; ++number) {
        vga_moderow& mode = vga_modes[number];
        const int depth = SDL_VideoModeOK(mode.width, mode.height, surface_depth(mode),
                                          surface_flags(mode, false));
        // SDL shows a palette faithfully at any depth; a direct mode has to be the real thing.
        mode.usable = has_palette(mode) ? depth : depth == mode.bits_per_pixel;
        if (cfg.fullscreen && !fits_on_monitor(mode))
            mode.usable = 0;
    }
}

bool user_chose_driver()
{
    const char* name = std::getenv("SDL_VIDEODRIVER");
    return name && *name;
}

bool driver_is_blind()
{
    char driver[32] = "";
    SDL_VideoDriverName(driver, sizeof driver);
    return std::ranges::count(blind_drivers, std::string_view(driver)) > 0;
}

bool selector_can_use(int mode)
{
    return mode >= MODE_640X480X8 && mode <= MODE_1280X1024X8 && mode_available(mode);
}

} // namespace

void vga_sdlstartup()
{
    if (!user_chose_driver()) // or the text-art driver scribbles on the terminal as it starts
        setenv("CACA_DRIVER", "null", 1);
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0)
        fatal("SDL init failed - %s", SDL_GetError());
    std::atexit(vga_sdlshutdown);
    if (!user_chose_driver() && driver_is_blind())
        fatal("SDL init failed - %s", "no display to open a window on");

    SDL_WM_SetCaption("tib-sdl", "tib-sdl");
    probe_modes();
    vga_enablekeyrepeat();
    SDL_EnableUNICODE(1);
    SDL_ShowCursor(SDL_DISABLE);
}

void vga_sdlshutdown()
{
    SDL_ShowCursor(SDL_ENABLE);
    SDL_Quit();
}

int vga_setmode(int mode)
{
    if (mode == MODE_TEXT)
        return -1;
    if (!vga_modeusable(mode))
        fatal("error: bad vga_setmode(%d) call, this is probably a bug.", mode);

    mouse_save_position();
    const vga_moderow& row = vga_modes[mode];
    vga_screen = SDL_SetVideoMode(row.width, row.height, surface_depth(row),
                                  surface_flags(row, cfg.fullscreen));
    if (!vga_screen)
        fatal("cannot set a %dx%dx%d mode - %s", row.width, row.height, row.bits_per_pixel,
              SDL_GetError());
    vga_mode = mode;

    if (has_palette(row))
        vga_setpalentry(0, {});
    mouse_restore_position();
    vga_clearscreen();
    return 0;
}

int fs_choosemode(int preferred)
{
    if (selector_can_use(preferred))
        return preferred;
    for (int mode = 0; mode < MODE_COUNT; ++mode) {
        if (selector_can_use(mode))
            return mode;
    }
    fatal("a 640x480, 800x600, 1024x768, or 1280x1024 mode is required.");
}

} // namespace tib
