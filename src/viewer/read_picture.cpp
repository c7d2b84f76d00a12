// Loading a file and showing it, and giving a load up half-way.
#include "viewer/read_picture.h"

#include "config/settings.h"
#include "readers/load.h"
#include "viewer/mode_choice.h"
#include "viewer/viewer.h"

namespace tib {

std::jmp_buf load_abort_jmp;

load_result read_picture(const char* filename, progress_fn progress)
{
    const int pixel_size = have_high_colour_mode() ? PIXEL_BGR : PIXEL_INDEXED;
    for (bool first_load = true;; first_load = false) {
        if (const load_result error =
                load_picture({filename, first_load ? progress : nullptr, pixel_size}))
            return error;
        viewer_result = view_picture(filename, first_load);
        free_picture();
        if (cfg.reload_delay == 0 || viewer_result != VIEWER_TIMED_OUT)
            return PICERR_OK;
    }
}

void abandon_work()
{
    abort_picture_load();
    std::longjmp(load_abort_jmp, 1);
}

} // namespace tib
