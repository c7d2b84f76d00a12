// Handing a file of the list to the viewer, and saying why if it will not load.
#include "selector/viewing.h"

#include "screen/console.h"
#include "selector/progress.h"
#include "selector/selector_screen.h"
#include "viewer/read_picture.h"

#include <utility>

namespace tib {
namespace {

// Runs the reader on an entry of the list and turns the outcome into a yes or no, telling the user
// in the selector where a message is due. The load runs under a progress callback and can be
// abandoned, and messages wait until the console is active again. A failed load's code is looked
// up in this table, and load_error_message gives other callers the same wording.
constexpr std::pair<load_result, const char*> load_error_messages[] = {
    {PICERR_NOFILE, "file not found"},
    {PICERR_NOMEM, "out of memory"},
    {PICERR_BADFORMAT, "not a supported format or bad extension"},
    {PICERR_NOCOLMAP, "no global colour map"},
    {PICERR_NOIMAGE, "no image block found"},
    {PICERR_SUBTYPE, "unsupported image sub-type"},
    {PICERR_CORRUPT, "corrupt or short file"},
    {PICERR_LIBMSG, load_error_text},
    {PICERR_BMPRLE, "can't handle RLE BMP files"},
    {PICERR_TOOMANYCOLS, "too many colours"},
    {PICERR_BADCOLNAME, "bad X colour name"},
};

const char* reason_for(load_result error)
{
    // The PICERR_LIBMSG entry points at load_error_text, so its wording is whatever that buffer
    // holds at the time of the call.
    for (const auto& [result, reason] : load_error_messages) {
        if (result == error)
            return reason;
    }
    return "unknown error (ulp!)";
}

void show_load_error(load_result error)
{
    fs_tell(load_error_message(error));
}

} // namespace

bool confirm_readable(const dir_entry& entry)
{
    const bool readable = fs_check_readable(entry);
    if (!readable)
        fs_tell("Permission denied or file not found");
    return readable;
}

bool fs_view_file(const dir_entry& entry, bool show_progress)
{
    if (show_progress)
        progress_box_open(READING_MESSAGE);
    const progress_fn progress = show_progress ? progress_box_update : progress_poll_abort;

    // Stays PICERR_OK if the load is abandoned before it returns, so no load error is shown for
    // it.
    load_result result = PICERR_OK;
    vga_allowbackground(true);
    const bool finished =
        run_abandonable([&] { result = read_picture(entry.name.c_str(), progress); });
    wait_console_active();

    // An abandoned load passes silently only in a slideshow without the progress box.
    if (!finished && (show_progress || !slideshow_running))
        fs_tell("File view aborted");
    if (result != PICERR_OK) {
        if (slideshow_running)
            fs_init_screen();
        show_load_error(result);
    }
    return finished && result == PICERR_OK;
}

std::string load_error_message(load_result error)
{
    return std::string("Error reading file - ") + reason_for(error);
}

} // namespace tib
