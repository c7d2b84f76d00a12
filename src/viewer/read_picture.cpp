// Loading a file and showing it, and giving a load up half-way.
#include "viewer/read_picture.h"

#include "config/settings.h"
#include "readers/load.h"
#include "viewer/mode_choice.h"
#include "viewer/viewer.h"

#include <utility>

namespace tib {
namespace {

// A file that fails to load still moves the mode, as if it were being shown in the depth that
// its reader was allowed, so that the next picture starts from there. A GIF reader is allowed no
// depth: the mode goes first to one for an indexed picture, then to one for the depth of the
// picture before. Nothing moves for a file of no known format.
void pick_mode_after_failed_load(int pixel_size)
{
    if (picture_type == PICTYPE_UNKNOWN)
        return;
    if (picture_type == PICTYPE_GIF) {
        const int depth_before = std::exchange(picture_pixel_size, PIXEL_INDEXED);
        pick_mode_like_current();
        picture_pixel_size = depth_before;
    } else {
        const bool kept_to_8_bits =
            (picture_type == PICTYPE_JPEG || picture_type == PICTYPE_PNG) && !cfg.jpeg24bit;
        picture_pixel_size = kept_to_8_bits ? PIXEL_INDEXED : pixel_size;
    }
    pick_mode_like_current();
}

} // namespace

std::jmp_buf load_abort_jmp;

load_result read_picture(const char* filename, progress_fn progress)
{
    const int pixel_size = have_high_colour_mode() ? PIXEL_BGR : PIXEL_INDEXED;
    for (bool first_load = true;; first_load = false) {
        if (const load_result error =
                load_picture({filename, first_load ? progress : nullptr, pixel_size})) {
            pick_mode_after_failed_load(pixel_size);
            return error;
        }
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
