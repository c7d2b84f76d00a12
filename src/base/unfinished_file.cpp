// A new file that is removed again unless it gets finished, even if the user interrupts tib.
#include "base/unfinished_file.h"

#include <atomic>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace tib {
namespace {

// Whoever takes the path out of here, the owner or the handler, decides what becomes of the file.
std::atomic<const char*> doomed_path = nullptr;

} // namespace

unfinished_file::unfinished_file(std::string path, mode_t permissions)
    : path_(std::move(path)),
      fd_(open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions))
{
    if (fd_)
        doomed_path = path_.c_str();
}

unfinished_file::~unfinished_file()
{
    if (withdraw())
        unlink(path_.c_str());
}

bool unfinished_file::withdraw()
{
    const char* ours = path_.c_str();
    return doomed_path.compare_exchange_strong(ours, nullptr);
}

bool unfinished_file::finish()
{
    return fd_.close() && withdraw();
}

bool unfinished_file::finish_as(const std::string& path)
{
    return fd_.close() && std::rename(path_.c_str(), path.c_str()) == 0 && withdraw();
}

void remove_unfinished_file()
{
    if (const char* path = doomed_path.exchange(nullptr))
        unlink(path);
}

} // namespace tib
