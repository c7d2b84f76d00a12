// Building strings, and taking numbers out of them.
#pragma once

#include <optional>
#include <string>

namespace tib {

// What printf would print, however long.
[[gnu::format(printf, 1, 2)]] std::string string_printf(const char* format, ...);

// Takes white space and a signed decimal number off the front of `text`. One too large for an int
// becomes the nearest int.
std::optional<int> take_number(const char*& text);

} // namespace tib
