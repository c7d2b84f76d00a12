// The file helpers, on the cases that a plain open or getcwd gets wrong.
#include "base/files.h"
#include "base/pixel_memory.h"
#include "support/scratch_dir.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace tib {
namespace {

// Tries the helpers on special files, on a very long path and on a size that wraps round.
TEST(files, only_regular_files_are_opened)
{
    const scratch_dir scratch;
    write_file("plain", "x");
    ASSERT_EQ(mkfifo("fifo", 0666), 0);
    std::filesystem::create_symlink("plain", "link");

    for (const char* name : {"plain", "link"})
        EXPECT_TRUE(open_regular_stream(name)) << name;
    // A plain open of a fifo for reading would wait for a writer.
    for (const char* name : {"fifo", "/dev/zero", ".", "missing"})
        EXPECT_FALSE(open_regular_stream(name)) << name;
}

TEST(files, the_current_directory_comes_whole_however_long)
{
    const scratch_dir scratch;
    // Twenty levels of 251 characters make 5020, beyond the 4096 of PATH_MAX on Linux.
    const std::string name(250, 'd');
    std::string expected = scratch.path();
    for (int depth = 0; depth < 20; ++depth) {
        ASSERT_TRUE(mkdir(name.c_str(), 0777) == 0 && chdir(name.c_str()) == 0);
        expected += "/" + name;
    }
    EXPECT_EQ(current_directory(), expected);
    // Climbs back, removing each level, until rmdir finds nothing to remove above the scratch
    // directory.
    while (chdir("..") == 0 && rmdir(name.c_str()) == 0) {
    }
}

TEST(pixel_memory, a_size_that_overflows_is_refused)
{
    // Unchecked, this product would wrap round to 2.
    EXPECT_EQ(alloc_pixels(SIZE_MAX / 2 + 2, 2), nullptr);
}

} // namespace
} // namespace tib
