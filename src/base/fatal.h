// Ending the program on an error that it cannot go on from.
#pragma once

namespace tib {

// Prints "tib: ", the message and a newline to standard error, and exits with status 1.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char* format, ...);

// The program's new-handler: a container that cannot grow ends up here.
[[noreturn]] void out_of_memory();

// Flushes standard output. It is fatal if anything written there has failed to arrive.
void finish_standard_output();

} // namespace tib
