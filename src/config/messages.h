// Complaints about a setting, which say where the setting came from.
#pragma once

namespace tib {

// Where the configuration file's reader stands. They matter only while in_config_file is set.
extern bool in_config_file;
extern const char* config_file_name;
extern int config_line_no;

// Prints a line to standard error, after the file name and line number if there are any.
void config_warning(const char* message);

// The same, and then exits with status 1.
[[noreturn]] void config_error(const char* message);

} // namespace tib
