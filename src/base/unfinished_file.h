// A new file that is removed again unless it gets finished, even if the user interrupts tib.
#pragma once

#include "base/files.h"

#include <string>

namespace tib {

// There can be only one at a time, and the current directory must not change while it lasts.
class unfinished_file {
public:
    // Creates the file. That fails if the name is taken, even by a broken link.
    unfinished_file(std::string path, mode_t permissions);
    ~unfinished_file();

    explicit operator bool() const { return static_cast<bool>(fd_); }
    int fd() const { return fd_.get(); }

    // These close the file and keep it, under its own name or in place of another. After a
    // failure it is not kept.
    bool finish();
    bool finish_as(const std::string& path);

private:
    bool withdraw();

    std::string path_;
    unique_fd fd_;
};

// For the interrupt handler, in which it is safe.
void remove_unfinished_file();

} // namespace tib
