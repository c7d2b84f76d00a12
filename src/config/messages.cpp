// Complaints about a setting, which say where the setting came from.
#include "config/messages.h"

#include <cstdio>
#include <cstdlib>

namespace tib {

bool in_config_file = false;
const char* config_file_name = "";
int config_line_no = 0;

void config_warning(const char* message)
{
    if (in_config_file)
        std::fprintf(stderr, "tib:%s:%d: %s\n", config_file_name, config_line_no, message);
    else
        std::fprintf(stderr, "tib: %s\n", message);
}

void config_error(const char* message)
{
    config_warning(message);
    std::exit(EXIT_FAILURE);
}

} // namespace tib
