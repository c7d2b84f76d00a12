// The viewer's two help pages. Each takes over the whole screen.
#pragma once

namespace tib {

void show_viewer_help();
void show_mode_help();

} // namespace tib
