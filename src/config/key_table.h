// The one table of keys, which serves both the configuration file and the command line.
#pragma once

#include "config/handlers.h"

#include <span>

namespace tib {

// What a key takes on the command line.
enum class option_form { not_an_option, bare, optional_value, required_value };

struct cfg_key {
    const char* name;
    cfg_handler* handler;
    void* variable;
    option_form form;
    char letter = 0;     // the short option, if there is one
    bool file_ok = true; // whether the configuration file may use the key
};

extern const std::span<const cfg_key> cfglookup;

} // namespace tib
