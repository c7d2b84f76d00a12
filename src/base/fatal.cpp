// Ending the program on an error that it cannot go on from.
#include "base/fatal.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tib {

void fatal(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("tib: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
    std::exit(EXIT_FAILURE);
}

void out_of_memory()
{
    fatal("out of memory");
}

void finish_standard_output()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fatal("cannot write to standard output - %s", std::strerror(errno));
}

} // namespace tib
