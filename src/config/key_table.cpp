// The one table of keys, which serves both the configuration file and the command line.
#include "config/key_table.h"

#include "config/settings.h"
#include "config/usage.h"

namespace tib {
namespace {

// Each of these makes a row whose handler is right for the type of its variable.

constexpr cfg_key flag(const char* name, bool& variable, char letter = 0)
{
    // The value is optional because an option such as --zoom may stand alone; the handler then
    // gets null instead of text. Handlers take a void pointer, so pairing bool& with a bool
    // handler here is what keeps the stored type right.
    return {name, cfg_set_bool, &variable, option_form::optional_value, letter};
}

// For a key worded as the opposite of its variable: turning avoid-single-progress on stores false
// in cfg.onefile_progress. The older file key onefile_progress reaches the same variable through
// flag, so there "on" stores true.
constexpr cfg_key inverted_flag(const char* name, bool& variable, char letter = 0)
{
    return {name, cfg_set_bool_inverted, &variable, option_form::optional_value, letter};
}

// Overloaded on the variable's type, so the compiler picks the handler: cfg.brightness is an int
// and gets cfg_set_int, cfg.gamma is a double and gets cfg_set_double. A field whose type changes
// between the two takes its rows along.
constexpr cfg_key number(const char* name, int& variable, char letter = 0)
{
    return {name, cfg_set_int, &variable, option_form::required_value, letter};
}

constexpr cfg_key number(const char* name, double& variable, char letter = 0)
{
    return {name, cfg_set_double, &variable, option_form::required_value, letter};
}

// Kept apart from number because its handler brings the value into 1..3 while storing it.
// config_check_values does not do so for this setting, though it does clamp cfg.jpeg_speed, which
// goes through number.
constexpr cfg_key index_style(const char* name, int& variable)
{
    return {name, cfg_set_jpeg_index_style, &variable, option_form::required_value};
}

constexpr cfg_key colour(const char* name, rgb6& variable)
{
    return {name, cfg_set_rgb, &variable, option_form::required_value};
}

// The variable is an int, as for number, but it holds a mode's index while the text gives a width,
// height and depth, so the two makers must not be exchanged.
constexpr cfg_key mode(const char* name, int& variable, char letter = 0)
{
    return {name, cfg_set_start_mode, &variable, option_form::required_value, letter};
}

// These handlers edit cfg.mode_allowed themselves, so the variable is null and the handler has to
// be passed in.
constexpr cfg_key mode_list(const char* name, cfg_handler* handler)
{
    return {name, handler, nullptr, option_form::not_an_option};
}

constexpr cfg_key obsolete(const char* name)
{
    // The key's name travels in the variable's place. The cast only drops const to fit the void
    // pointer; the name is a string literal, so a handler must never write through it.
    return {name, cfg_obsolete_option, const_cast<char*>(name), option_form::not_an_option};
}

// Takes the row by value and returns the altered copy, so it can wrap the makers above: flag gives
// optional_value, and this puts not_an_option in its place. file_ok stays true.
constexpr cfg_key file_only(cfg_key key)
{
    key.form = option_form::not_an_option;
    return key;
}

// The counterpart of file_only. It leaves form and letter alone, so reload-delay still requires a
// value and keeps its -r. A row wrapped in both would be usable nowhere.
constexpr cfg_key option_only(cfg_key key)
{
    key.file_ok = false;
    return key;
}

// For keys that act instead of storing a value. They are kept out of the file because the handlers
// of help and version exit, so naming either there would end every run.
constexpr cfg_key action(const char* name, cfg_handler* handler, char letter = 0)
{
    return option_only({name, handler, nullptr, option_form::bare, letter});
}

// The rows can be constants because they hold addresses of fields in cfg, which are fixed even
// though the values change. Keys may share a variable, as center and centre do, and then the last
// one handled decides. Both spellings of slideshow-randomise carry R with the same handler and
// variable, so it does not matter which of them a search by letter finds.
constexpr cfg_key keys[] = {
    action("help", cfg_show_usage, 'h'),
    action("version", cfg_show_version),
    flag("auto-animate", cfg.auto_animate, 'A'),
    flag("auto-mode-fit", cfg.auto_mode_fit),
    inverted_flag("avoid-single-progress", cfg.onefile_progress, 'p'),
    flag("black-background", cfg.black_background),
    flag("block-cursor", cfg.block_cursor, 'b'),
    number("brightness", cfg.brightness),
    flag("center", cfg.centre),
    flag("centre", cfg.centre),
    flag("clear-screen-on-exit", cfg.clear_screen_on_exit),
    colour("col-black", cfg.col_black),
    colour("col-dark", cfg.col_dark),
    colour("col-light", cfg.col_light),
    colour("col-medium", cfg.col_medium),
    colour("col-tagged", cfg.col_tagged),
    number("contrast", cfg.contrast),
    inverted_flag("delete-single-prompt", cfg.no_delete_single_prompt),
    inverted_flag("delete-tagged-prompt", cfg.no_delete_tagged_prompt),
    number("auto-mode-fit-diff", cfg.auto_mode_fit_diff),
    flag("dither-16col-fast", cfg.dither_16col_fast),
    flag("dither-hicol", cfg.dither_hicol),
    flag("fake-cols", cfg.fake_cols),
    flag("force-fs-16col", cfg.force_fs_16col),
    inverted_flag("force-viewer-8bit", cfg.jpeg24bit, 'j'),
    flag("fs-16col-color-thumbnails", cfg.fs_16col_colour_thumbnails),
    flag("fs-16col-colour-thumbnails", cfg.fs_16col_colour_thumbnails),
    flag("fs-ignore-old-pos", cfg.fs_ignore_old_pos),
    flag("fs-magic", cfg.fs_magic),
    flag("fs-perfect-cols", cfg.perfect_cols),
    flag("fs-slow-thumbnail-update", cfg.fs_slow_thumbnail_update),
    flag("fs-small-text", cfg.fs_small_text),
    mode("fs-start-mode", cfg.fs_start_mode),
    flag("fs-thick-text", cfg.thick_text, 't'),
    flag("fullscreen", cfg.fullscreen),
    number("gamma", cfg.gamma, 'G'),
    flag("gnulitically-correct", cfg.gnulitically_correct),
    flag("ignore-errors", cfg.ignore_errors, 'i'),
    index_style("jpeg-index-style", cfg.jpeg_index_style),
    number("jpeg-speed", cfg.jpeg_speed, 'J'),
    flag("line-text", cfg.line_text),
    flag("mouse", cfg.mouse, 'M'),
    number("mouse-scale", cfg.mouse_scale),
    number("pcd-res", cfg.pcd_res),
    flag("pgm-truecol", cfg.pgm_truecol, 'g'),
    flag("reverse-bc-order", cfg.reverse_bc_order),
    flag("revert-orient", cfg.revert_orient),
    flag("revert-scale", cfg.revert_scale),
    flag("scrollbar", cfg.scrollbar),
    flag("show-xvpics-dir", cfg.show_xvpics_dir),
    number("slideshow-delay", cfg.slideshow_delay, 'S'),
    flag("slideshow-loop", cfg.slideshow_loop, 'l'),
    flag("slideshow-randomise", cfg.slideshow_randomise, 'R'),
    flag("slideshow-randomize", cfg.slideshow_randomise, 'R'),
    flag("viewer-16col-color", cfg.viewer_16col_colour),
    flag("viewer-16col-colour", cfg.viewer_16col_colour),
    mode("viewer-start-mode", cfg.viewer_start_mode, 'm'),
    flag("vkludge", cfg.vkludge, 'k'),
    flag("visual", cfg.visual),
    flag("dunt-keys", cfg.dunt_keys),
    flag("zoom", cfg.zoom, 'z'),
    flag("zoom-reduce-only", cfg.zoom_reduce_only),
    option_only(number("reload-delay", cfg.reload_delay, 'r')),
    option_only(flag("show-tagged", cfg.show_tagged, 'T')),
    option_only(flag("show-dimensions", cfg.show_dimensions, 's')),
    option_only(flag("write-ppm", cfg.write_ppm, 'w')),

    mode_list("mode-all-bad", cfg_mode_all_bad),
    mode_list("mode-all-good", cfg_mode_all_good),
    mode_list("mode-bad", cfg_mode_bad),
    mode_list("mode-good", cfg_mode_good),
    file_only(flag("mouse-kludge", cfg.mouse_kludge)),

    // Older spellings, which existing configuration files may still use.
    mode_list("allmodesbad", cfg_mode_all_bad),
    mode_list("allmodesgood", cfg_mode_all_good),
    file_only(flag("automodefit", cfg.auto_mode_fit)),
    mode_list("badmode", cfg_mode_bad),
    file_only(flag("bc_order_rev", cfg.reverse_bc_order)),
    file_only(flag("betterpgm", cfg.pgm_truecol)),
    file_only(colour("black", cfg.col_black)),
    file_only(flag("blockcursor", cfg.block_cursor)),
    file_only(flag("cleartext", cfg.clear_screen_on_exit)),
    file_only(colour("dark", cfg.col_dark)),
    file_only(flag("fakecols", cfg.fake_cols)),
    file_only(flag("fastdither16col", cfg.dither_16col_fast)),
    file_only(flag("force16fs", cfg.force_fs_16col)),
    file_only(flag("forgetoldpos", cfg.fs_ignore_old_pos)),
    file_only(flag("fs16col", cfg.fs_16col_colour_thumbnails)),
    file_only(mode("fs_startmode", cfg.fs_start_mode)),
    file_only(flag("fsmagic", cfg.fs_magic)),
    file_only(flag("gnulitically_correct", cfg.gnulitically_correct)),
    mode_list("goodmode", cfg_mode_good),
    file_only(flag("jpeg24bit", cfg.jpeg24bit)),
    file_only(index_style("jpegindexstyle", cfg.jpeg_index_style)),
    file_only(number("jpegspeed", cfg.jpeg_speed)),
    file_only(colour("light", cfg.col_light)),
    file_only(flag("linetext", cfg.line_text)),
    file_only(colour("medium", cfg.col_medium)),
    file_only(flag("mousekludge", cfg.mouse_kludge)),
    file_only(number("mousescale", cfg.mouse_scale)),
    file_only(flag("nodelprompt", cfg.no_delete_single_prompt)),
    file_only(flag("onefile_progress", cfg.onefile_progress)),
    file_only(number("pcdres", cfg.pcd_res)),
    file_only(flag("perfectindex", cfg.perfect_cols)),
    file_only(flag("revert", cfg.revert_scale)),
    file_only(flag("revert_orient", cfg.revert_orient)),
    file_only(flag("showxvpicdir", cfg.show_xvpics_dir)),
    file_only(flag("shuffleslideshow", cfg.slideshow_randomise)),
    file_only(flag("slowupdate", cfg.fs_slow_thumbnail_update)),
    file_only(flag("smallfstext", cfg.fs_small_text)),
    file_only(mode("startmode", cfg.viewer_start_mode)),
    file_only(colour("tagged", cfg.col_tagged)),
    file_only(number("tagtimeout", cfg.slideshow_delay)),
    file_only(flag("thicktext", cfg.thick_text)),
    file_only(flag("viewer16col", cfg.viewer_16col_colour)),
    file_only(flag("duntkeys", cfg.dunt_keys)),
    file_only(flag("zoom_reduce_only", cfg.zoom_reduce_only)),

    obsolete("fullsel"),
    obsolete("hicolmodes"),
    obsolete("hicontrol"),
};

} // namespace

// The array is local to this file, and this span, whose length follows the rows, is how other code
// reaches it. It is initialised at compile time, so it never depends on the order of start-up.
constinit const std::span<const cfg_key> cfglookup = keys;

} // namespace tib
