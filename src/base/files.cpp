// Owners for open files, and small questions to the file system.
#include "base/files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace tib {

// Small POSIX wrappers that report failure through their return value, as false, -1, null or an
// empty result, and leave the caller to decide. Opening a stream goes through the checked
// descriptor open, and the directory test through file_status. A unique_fd gives up its number
// before closing, so a second close, or the destructor after it, does nothing and succeeds.
bool unique_fd::close()
{
    return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0;
}

int open_regular_file(const char* path)
{
    // Merely opening a device can set it going, so look first. Then look again, in case the name
    // was given to something else in between.
    struct stat status;
    if (stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    // O_NONBLOCK keeps the open from waiting for a writer if the name has become a FIFO since the
    // first look.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)))
        return fd;
    close(fd);
    return -1;
}

unique_file open_regular_stream(const char* path)
{
    const int fd = open_regular_file(path);
    if (fd < 0)
        return nullptr;
    unique_file stream(fdopen(fd, "rb"));
    // fdopen takes over the descriptor only when it succeeds; after a failure it is still ours to
    // close.
    if (!stream)
        close(fd);
    return stream;
}

bool write_all(int fd, const void* bytes, std::size_t count)
{
    const char* next = static_cast<const char*>(bytes);
    while (count > 0) {
        const ssize_t written = write(fd, next, count);
        // A signal came before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        count -= written;
    }
    return true;
}

std::optional<struct stat> file_status(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

std::optional<struct stat> link_status(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool is_directory(const std::string& path)
{
    const auto status = file_status(path);
    return status && S_ISDIR(status->st_mode);
}

std::string current_directory()
{
    std::string buffer(PATH_MAX, '\0');
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    // Going through c_str() cuts the string at the terminator and drops the unused rest of the
    // buffer.
    return buffer.c_str();
}

std::string home_directory()
{
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

} // namespace tib
