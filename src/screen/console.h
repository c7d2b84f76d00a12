// The calls that a bare console would need around drawing and mouse use. A window needs none of
// them, but callers still mark those places, so that only this layer knows what it runs on.
#pragma once

namespace tib {

// The descriptor that key waits and dialogs are handed. No console is ever opened.
constexpr int console_fd = -1;

inline void vga_preinit() {}

// A bracket around drawing done during long work, and whether the screen can be drawn on in it.
inline void vga_consolehold() {}
inline void vga_consolerelease() {}
inline bool vga_consolevisible()
{
    return true;
}

// Whether work may go on while the user has switched away from the console.
inline void vga_allowbackground(bool) {}

// Hands the console back after such work.
inline void wait_console_active()
{
    vga_allowbackground(false);
}

// Called before a rectangle of the screen is saved or put back.
inline int vga_boxcontext(int /*mode*/)
{
    return 0;
}

inline void vga_mouseclose() {}
inline void vga_mousesetscale(int) {}

} // namespace tib
