// Turning the text of a value into a setting, alike for the file and the command line.
#pragma once

namespace tib {

// The value is null when the key came without one. A bad value ends the program with a message.
using cfg_handler = void(const char* value, void* variable);

cfg_handler cfg_set_bool;             // bool: on/off, y/n, yes/no or 1/0
cfg_handler cfg_set_bool_inverted;    // bool: the opposite of that
cfg_handler cfg_set_int;              // int
cfg_handler cfg_set_jpeg_index_style; // int, brought into 1..3
cfg_handler cfg_set_double;           // double
cfg_handler cfg_set_rgb;              // rgb6: three numbers
cfg_handler cfg_set_start_mode;       // int: the mode of a width, height and depth

// These edit cfg.mode_allowed and take no variable.
cfg_handler cfg_mode_all_bad;
cfg_handler cfg_mode_all_good;
cfg_handler cfg_mode_bad;
cfg_handler cfg_mode_good;

// Only warns. Its variable is the key's own name.
cfg_handler cfg_obsolete_option;

} // namespace tib
