// Full-screen pages of text.
#pragma once

#include <span>
#include <string_view>

namespace tib {

// Shows a page in fs_mode until a key is pressed or a button released, and leaves it on the
// screen. Backslashes split a line into two or three columns; a blank line is a single space.
void show_help_page(int console, std::string_view title, std::span<const std::string_view> lines);

// The two pages that the gnulitically-correct setting brings in.
void show_about_notice(int console);
void show_warranty(int console);

} // namespace tib
