// Every user setting, with its default.
#pragma once

#include "base/colour.h"
#include "base/video_modes.h"

#include <array>

namespace tib {

enum : int { JPEG_SPEED_FLOAT = 1, JPEG_SPEED_SLOW_INT = 2, JPEG_SPEED_FAST_INT = 3 };

// How far a JPEG may be reduced while it is decoded for a thumbnail.
enum : int { JPEG_INDEX_QUICKEST = 1, JPEG_INDEX_CAUTIOUS = 2, JPEG_INDEX_FULL_SIZE = 3 };

using mode_flags = std::array<bool, MODE_COUNT>;

constexpr mode_flags every_graphics_mode()
{
    mode_flags modes{};
    modes.fill(true);
    modes[MODE_TEXT] = false;
    return modes;
}

// The fields are named after their keys; the manual page says what each one does.
struct settings {
    // The window and the mouse
    bool fullscreen = false;
    mode_flags mode_allowed = every_graphics_mode(); // a mode must also pass the probe
    bool mouse = true;
    int mouse_scale = 16;
    bool dunt_keys = false;
    bool clear_screen_on_exit = false;
    bool gnulitically_correct = false;

    // Text and interface colours
    bool line_text = false;
    bool thick_text = false;
    rgb6 col_black = {0, 0, 0};
    rgb6 col_dark = {20, 20, 20};
    rgb6 col_medium = {30, 30, 30};
    rgb6 col_light = {40, 40, 40};
    rgb6 col_tagged = {30, 0, 0};

    // Reading pictures
    bool jpeg24bit = true; // off: every format is read as 8-bit
    int jpeg_speed = JPEG_SPEED_SLOW_INT;
    int jpeg_index_style = JPEG_INDEX_CAUTIOUS;
    bool pgm_truecol = false;
    bool ignore_errors = false;
    bool onefile_progress = true;
    bool write_ppm = false;

    // The viewer
    int viewer_start_mode = MODE_640X480X8;
    bool auto_mode_fit = false;
    int auto_mode_fit_diff = 0;
    bool zoom = false;
    bool zoom_reduce_only = false;
    bool vkludge = false;
    bool centre = true;
    bool revert_scale = true;
    bool revert_orient = true;
    int brightness = 0;
    double contrast = 1.0;
    double gamma = 1.0;
    bool reverse_bc_order = false;
    bool fake_cols = true;
    bool black_background = false;
    bool dither_hicol = false;
    bool viewer_16col_colour = false;
    bool dither_16col_fast = true;
    bool auto_animate = false;
    int reload_delay = 0; // seconds; 0 for never
    bool show_dimensions = false;

    // Slideshows
    int slideshow_delay = 4; // seconds
    bool slideshow_loop = false;
    bool slideshow_randomise = false;

    // The file selector
    int fs_start_mode = MODE_640X480X8;
    bool visual = true;
    bool scrollbar = true;
    bool block_cursor = false;
    bool fs_small_text = false;
    bool perfect_cols = false;
    bool fs_magic = false;
    bool show_xvpics_dir = false;
    bool fs_ignore_old_pos = false;
    bool fs_slow_thumbnail_update = false;
    bool no_delete_single_prompt = false;
    bool no_delete_tagged_prompt = false;
    bool show_tagged = false;

    // Accepted so that configuration files which name them keep working; nothing reads them.
    bool mouse_kludge = true;
    bool force_fs_16col = false;
    bool fs_16col_colour_thumbnails = false;
    int pcd_res = 3;
};

// Filled at start-up. A few keys of the viewer and the selector toggle its flags afterwards.
extern settings cfg;

void config_set_defaults();

// Brings into range the few numbers that must be, once every source of settings has been read.
void config_check_values();

// Whether the window system offers the mode and the settings allow it.
bool mode_available(int mode);

} // namespace tib
