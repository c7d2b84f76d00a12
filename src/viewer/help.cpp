// The viewer's two help pages.
#include "viewer/help.h"

#include "screen/console.h"
#include "ui/pages.h"

namespace tib {
namespace {

// Holds the text of two help pages and hands each, with its title, to the page display on the
// console. Within a line, a backslash parts a key from its meaning, or one column of modes from
// the next.
constexpr std::string_view viewer_help_lines[] = {
    "? (question mark)\\this help page",
    "/\\show video mode selection help",
    " ",
    "v\\toggle smoothing in virtual/zoom modes",
    "comma/dot\\contrast down/up",
    "less-than/greater-than\\brightness down/up",
    "semicolon\\reset contrast and brightness",
    "z\\toggle zoomed mode",
    "r\\rotate clockwise 90 degrees",
    "m\\mirror",
    "f\\flip",
    "d\\double size of picture",
    "D\\halve size of picture",
    "Esc or x\\exit the viewer",
    " ",
    "hjkl or qaop keys scroll around the picture",
    "HJKL or QAOP (also the cursor keys) scroll in bigger steps",
};

// These keys are written out by hand, so a change to the viewer keys in the mode table has to be
// made here too. SF stands for a shifted function key, and Tab for a row with after_tab set. The
// closing backslash after the 320x240 entry gives that row the same two dividers as the row below
// it.
constexpr std::string_view mode_help_lines[] = {
    "Generic VGA modes:",
    "5 - 320x200x8\\6 - 320x240x8\\",
    "7 - 320x400x8\\8 - 360x480x8\\0 - 640x480x4",
    " ",
    "SVGA modes (try these first):",
    "F1 - 640x480x8\\F2 - 800x600x8\\F3 - 1024x768x8",
    "F4 - 1280x1024x8\\F5 - 320x200x15\\F6 - 320x200x16",
    "F7 - 320x200x24\\F8 - 640x480x15\\F9 - 640x480x16",
    "F10 - 640x480x24\\SF1 - 800x600x15\\SF2 - 800x600x16",
    "SF3 - 800x600x24\\SF4 - 1024x768x15\\SF5 - 1024x768x16",
    "SF6 - 1024x768x24\\SF7 - 1280x1024x15\\SF8 - 1280x1024x16",
    "Tab-F1 - 1280x1024x24\\Tab-F2 - 1152x864x8\\Tab-F3 - 1152x864x15",
    "Tab-F4 - 1152x864x16\\Tab-F5 - 1152x864x24\\Tab-F6 - 1600x1200x8",
    "Tab-F7 - 1600x1200x15\\Tab-F8 - 1600x1200x16\\Tab-F9 - 1600x1200x24",
    " ",
    "Or to browse modes:\\[ - lower-res mode\\] - higher-res mode",
};

} // namespace

void show_viewer_help()
{
    show_help_page(console_fd, "- KEYS FOR VIEWER -", viewer_help_lines);
}

void show_mode_help()
{
    show_help_page(console_fd, "- SELECTING VIDEO MODES -", mode_help_lines);
}

} // namespace tib
