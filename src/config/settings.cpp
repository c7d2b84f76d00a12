// Every user setting, with its default.
#include "config/settings.h"

#include <algorithm>

namespace tib {

// Holds the one settings object and brings its few range-bound numbers into range.
constinit settings cfg;

void config_set_defaults()
{
    // Assigned in place, so the key table's pointers into cfg stay valid.
    cfg = settings{};
}

void config_check_values()
{
    cfg.slideshow_delay = std::max(cfg.slideshow_delay, 1);
    cfg.jpeg_speed = std::clamp<int>(cfg.jpeg_speed, JPEG_SPEED_FLOAT, JPEG_SPEED_FAST_INT);
    cfg.mouse_scale = std::max(cfg.mouse_scale, 1);
}

bool mode_available(int mode)
{
    return vga_modeusable(mode) && cfg.mode_allowed[mode];
}

} // namespace tib
