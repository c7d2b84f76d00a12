// The modal box that asks for a line of text, on the selector's screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tib {

// The line typed, with the home directory in place of a leading '~'; nothing after Esc.
std::optional<std::string> input_box(int console, std::string_view prompt);

} // namespace tib
