// Building strings.
#pragma once

#include <string>

namespace tib {

// What printf would print, however long.
[[gnu::format(printf, 1, 2)]] std::string string_printf(const char* format, ...);

} // namespace tib
