// Loading a file and showing it, and giving a load up half-way.
#pragma once

#include "readers/picture.h"
#include "viewer/view.h"

#include <csetjmp>

namespace tib {

// Loads the file, shows it, and frees it again; viewer_result then says how the viewer was left.
// With a reload delay it does so over and over, until a key leaves the viewer or a load fails.
load_result read_picture(const char* filename, progress_fn progress);

// Where a progress function jumps to when the user gives up the work that it is reporting.
//
// A jump runs no destructors, and jumping over one is undefined. The picture libraries report
// their errors by jumping too. So every function between a setjmp and a call that may jump holds
// only trivially destructible locals, and a reader keeps whatever it has to release in its
// reader_abort_state.
extern std::jmp_buf load_abort_jmp;

// Does the work, which is bound by the rule above. False if it was abandoned.
template <typename Work>
bool run_abandonable(const Work& work)
{
    if (setjmp(load_abort_jmp) != 0)
        return false;
    work();
    return true;
}

// Releases the picture being loaded, if there is one, and makes run_abandonable return false.
[[noreturn]] void abandon_work();

} // namespace tib
