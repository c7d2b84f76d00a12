// A directory for one test's files, and reading and writing them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tib {

// A fresh directory that is the current one, and HOME, for as long as this lives.
class scratch_dir {
public:
    explicit scratch_dir(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    scratch_dir(const scratch_dir&) = delete;
    ~scratch_dir();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_ = std::filesystem::current_path();
};

// Makes any directories that the path needs.
void write_file(const std::filesystem::path& path, std::string_view bytes);

// Empty when the file cannot be read.
std::string read_file(const std::filesystem::path& path);

} // namespace tib
