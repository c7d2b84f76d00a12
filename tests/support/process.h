// Running other programs, and waiting for things to come true.
#pragma once

#include "base/files.h"

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tib {

using command_line = std::vector<std::string>;

struct process_result {
    int status; // the exit status, or minus the signal that ended the program
    std::string out;
    std::string err;
};

// A running program whose output is being kept. It is ended, if need be, when this goes.
class process {
public:
    explicit process(const command_line& command);
    process(const process&) = delete;
    ~process();

    pid_t pid() const { return pid_; }
    bool running();
    std::string output_so_far() const;
    int exit_status(); // waits, without fetching the output
    process_result wait();

private:
    bool reap(int options);

    unique_file out_{std::tmpfile()};
    unique_file err_{std::tmpfile()};
    pid_t pid_ = 0;
    std::optional<int> status_;
};

process_result run(const command_line& command);

// The standard output of a program that has to succeed; throws if it does not.
std::string output_of(const command_line& command);

// Asks again and again until the condition holds. False once it plainly never will.
bool eventually(const std::function<bool()>& condition);

// Gives up root's right to ignore permissions, for good. Call it in a child process.
void become_unprivileged();

} // namespace tib
