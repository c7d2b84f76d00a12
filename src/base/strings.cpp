// Building strings, and taking numbers out of them.
#include "base/strings.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tib {

// Text is formatted in two passes, one to measure and one to write, while numbers are parsed by
// moving the caller's pointer past what was read.
std::string string_printf(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    va_end(arguments);

    // The first pass used up the argument list, so it must be started afresh.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::optional<int> take_number(const char*& text)
{
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // Without digits strtoll sets end to the start, so the pointer stays put.
    if (std::exchange(text, end) == end)
        return std::nullopt;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace tib
