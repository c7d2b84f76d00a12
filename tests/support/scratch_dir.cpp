// A directory for one test's files, and reading and writing them.
#include "support/scratch_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tib {

namespace fs = std::filesystem;

// Makes a directory with a unique name, moves into it and points HOME at it; the destructor moves
// back out before it deletes the tree, and ignores errors rather than throw. The old current
// directory is taken by the initialiser of previous_, which runs before this body changes it.
scratch_dir::scratch_dir(const fs::path& parent)
{
    std::string name = parent / "tib-test-XXXXXX";
    // mkdtemp fills in the six X's in place, so afterwards name is the directory's real name.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    path_ = fs::canonical(name);
    fs::current_path(path_);
    setenv("HOME", path_.c_str(), 1);
}

scratch_dir::~scratch_dir()
{
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void write_file(const fs::path& path, std::string_view bytes)
{
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // The flush comes before the test of the stream, so that an error such as a full disk is seen
    // here.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

std::string read_file(const fs::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace tib
