// Running other programs, and waiting for things to come true.
#include "support/process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <grp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tib {
namespace {

using namespace std::chrono_literals;

// Runs other programs with their output going into two temporary files instead of pipes, so a
// program can write any amount before anybody reads it. The child shares its file offset with the
// descriptors here, so reading is done with pread, which does not move the place the child writes
// at. Every look at the child goes through reap(), which stores its status once; run() and
// output_of() wrap a process that lives for one call.
std::string contents(const unique_file& file)
{
    struct stat status;
    fstat(fileno(file.get()), &status);
    std::string bytes(status.st_size, '\0');
    bytes.resize(pread(fileno(file.get()), bytes.data(), bytes.size(), 0));
    return bytes;
}

} // namespace

process::process(const command_line& command)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + command[0]);
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // a test that crashes leaves nothing running
        dup2(fileno(out_.get()), STDOUT_FILENO);
        dup2(fileno(err_.get()), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Standard error is redirected by now, so a program that cannot be started ends with
        // status 127 and the reason in err.
        std::perror(arguments[0]);
        _exit(127);
    }
}

process::~process()
{
    if (running())
        kill(pid_, SIGTERM);
    // SIGTERM gets up to 30 seconds to work. SIGKILL cannot be ignored, so the blocking reap()
    // after it returns.
    if (!eventually([this] { return !running(); })) {
        kill(pid_, SIGKILL);
        reap(0);
    }
}

// Once the status is stored waitpid is not asked again, as the pid may by then belong to another
// process. With WNOHANG a child that still runs leaves status_ empty. An exit with 3 is stored as
// 3, a death by SIGTERM as -15.
bool process::reap(int options)
{
    int status = 0;
    if (!status_ && waitpid(pid_, &status, options) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return status_.has_value();
}

bool process::running()
{
    return !reap(WNOHANG);
}

std::string process::output_so_far() const
{
    return contents(out_);
}

int process::exit_status()
{
    reap(0);
    return status_.value();
}

process_result process::wait()
{
    // A braced list is evaluated from left to right, so the program has ended before its files are
    // read.
    return {exit_status(), contents(out_), contents(err_)};
}

process_result run(const command_line& command)
{
    return process(command).wait();
}

std::string output_of(const command_line& command)
{
    const process_result result = run(command);
    if (result.status != 0)
        throw std::runtime_error(command[0] + " failed: " + result.err);
    return result.out;
}

bool eventually(const std::function<bool()>& condition)
{
    const auto give_up = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > give_up)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void become_unprivileged()
{
    constexpr uid_t NOBODY = 65534;
    // The groups have to go first, because after setuid the process may no longer change them.
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
        throw std::runtime_error("cannot give up root");
}

} // namespace tib
