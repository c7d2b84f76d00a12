// The state of one showing of one picture, and how it ended.
#include "viewer/view.h"

namespace tib {

viewer_exit_code viewer_result = VIEWER_TIMED_OUT;
int viewer_direction = 0;
bool slideshow_running = false;

} // namespace tib
