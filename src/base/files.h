// Owners for open files, and small questions to the file system.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

namespace tib {

// Owns a file descriptor; -1 stands for none.
class unique_fd {
public:
    explicit unique_fd(int fd) : fd_(fd) {}
    unique_fd(unique_fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~unique_fd() { close(); }

    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // False when the system reports an error, which may be that of an earlier write.
    bool close();

private:
    int fd_;
};

struct stream_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
    void operator()(DIR* directory) const { closedir(directory); }
};
using unique_file = std::unique_ptr<std::FILE, stream_closer>;
using unique_dir = std::unique_ptr<DIR, stream_closer>;

// Opens a regular file for reading and returns its descriptor, or -1. Anything else is refused
// without waiting: a FIFO would block for ever, and a device might never end.
int open_regular_file(const char* path);

// The same, as a stream.
unique_file open_regular_stream(const char* path);

// Writes all of the bytes, or returns false.
bool write_all(int fd, const void* bytes, std::size_t count);

// The status of what the path leads to, following links.
std::optional<struct stat> file_status(const std::string& path);

// The status of the name itself, which may be a link.
std::optional<struct stat> link_status(const std::string& path);

bool is_directory(const std::string& path);

// The whole path of the current directory; empty when the system cannot tell it.
std::string current_directory();

// The value of HOME; empty when it is not set.
std::string home_directory();

} // namespace tib
