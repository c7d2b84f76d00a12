// Reading the configuration file.
#pragma once

#include <cstdio>

namespace tib {

// Sets the defaults, then applies ~/.tibrc or, if that will not open, the system-wide file.
void load_config();

// Applies each "key value" line of the file. A bad line ends the program with a message.
void read_config_file(std::FILE* file);

} // namespace tib
