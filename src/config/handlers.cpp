// Turning the text of a value into a setting, alike for the file and the command line.
#include "config/handlers.h"

#include "base/strings.h"
#include "config/messages.h"
#include "config/settings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace tib {
namespace {

// Each handler takes the value's text, or null when there is none, and a pointer to what it should
// set. The parse functions do the reading and report bad input through config_error, so a handler
// stores only a value that was accepted. The handlers that allow or forbid modes ignore the
// pointer and change cfg.mode_allowed directly.
bool parse_flag(const char* value)
{
    if (!value) {
        // On the command line a bare option means yes; in the file a value must be given.
        if (in_config_file)
            config_error("option-setting arg (on/off, yes/no, ...) missing.");
        return true;
    }
    const std::string_view word(value, std::strcspn(value, " \t"));
    // Only the first character counts for y and 1, but "on" must be whole, since "off" begins with
    // the same letter.
    if (word == "on" || word.starts_with('y') || word.starts_with('1'))
        return true;
    if (word == "off" || word.starts_with('n') || word.starts_with('0'))
        return false;
    config_error("bad option-setting arg\n\t(use on/off, y/n, yes/no, or 1/0).");
}

const char* required(const char* value)
{
    if (!value)
        config_error("missing arg.");
    return value;
}

int parse_int(const char* value)
{
    const char* text = required(value);
    // Text without a number at its front counts as 0, not as an error.
    return take_number(text).value_or(0);
}

std::array<int, 3> parse_three_ints(const char* value)
{
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        // take_number moves value along, so each round reads the next number: "63 0 12" gives 63,
        // 0 and 12.
        const std::optional<int> taken = value ? take_number(value) : std::nullopt;
        if (!taken)
            config_error("bad or missing arg.");
        number = *taken;
    }
    return numbers;
}

int parse_mode(const char* value, std::optional<int> forced_depth = std::nullopt)
{
    const auto [width, height, depth] = parse_three_ints(value);
    // A forced depth replaces the third number, which must still be there: "640 480 15" with a
    // forced 8 finds mode 6.
    const int mode = find_mode(width, height, forced_depth.value_or(depth));
    if (mode == MODE_NONE)
        config_error("bad or unsupported mode.");
    return mode;
}

} // namespace

void cfg_set_bool(const char* value, void* variable)
{
    *static_cast<bool*>(variable) = parse_flag(value);
}

void cfg_set_bool_inverted(const char* value, void* variable)
{
    *static_cast<bool*>(variable) = !parse_flag(value);
}

void cfg_set_int(const char* value, void* variable)
{
    *static_cast<int*>(variable) = parse_int(value);
}

void cfg_set_jpeg_index_style(const char* value, void* variable)
{
    *static_cast<int*>(variable) =
        std::clamp<int>(parse_int(value), JPEG_INDEX_QUICKEST, JPEG_INDEX_FULL_SIZE);
}

void cfg_set_double(const char* value, void* variable)
{
    *static_cast<double*>(variable) = std::strtod(required(value), nullptr);
}

void cfg_set_rgb(const char* value, void* variable)
{
    // The numbers are stored as written, even outside 0 to 63; in_range is what limits them.
    const auto [red, green, blue] = parse_three_ints(value);
    *static_cast<rgb6*>(variable) = {red, green, blue};
}

void cfg_set_start_mode(const char* value, void* variable)
{
    // The address of the setting tells the two uses apart: for fs_start_mode the depth is 8
    // whatever the user wrote.
    constexpr int SELECTOR_DEPTH = 8;
    *static_cast<int*>(variable) =
        variable == &cfg.fs_start_mode ? parse_mode(value, SELECTOR_DEPTH) : parse_mode(value);
}

void cfg_mode_all_bad(const char*, void*)
{
    cfg.mode_allowed.fill(false);
}

void cfg_mode_all_good(const char*, void*)
{
    cfg.mode_allowed = every_graphics_mode();
}

void cfg_mode_bad(const char* value, void*)
{
    // parse_mode yields only modes 1 to 43, so the text mode is never touched here.
    cfg.mode_allowed[parse_mode(value)] = false;
}

void cfg_mode_good(const char* value, void*)
{
    cfg.mode_allowed[parse_mode(value)] = true;
}

// Here the pointer leads to the option's name, for the message, and not to a setting.
void cfg_obsolete_option(const char*, void* variable)
{
    config_warning(
        string_printf("warning: the `%s' option is obsolete,\n\t\t\tand is being ignored.",
                      static_cast<const char*>(variable))
            .c_str());
}

} // namespace tib
