// The texts of --help and --version.
#pragma once

namespace tib {

// Handlers for those two keys: each prints its text to standard output and ends the program.
[[noreturn]] void cfg_show_usage(const char* value, void* variable);
[[noreturn]] void cfg_show_version(const char* value, void* variable);

} // namespace tib
