// Reading the options on the command line.
#pragma once

namespace tib {

// Applies the options in order and returns how many other arguments there are; those end up last
// in argv. A bad option ends the program with a message.
int parse_options(int argc, char** argv);

} // namespace tib
