// Building strings.
#include "base/strings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace tib {

std::string string_printf(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    va_end(arguments);

    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

} // namespace tib
