// File operations on real directories, with real failures. Nothing may ever be lost.
#include "selector/file_ops.h"
#include "selector_test.h"

#include <csignal>

#include <sys/resource.h>

// Two things that no file system here can be made to do: fail or dawdle over a sync, and not know
// how to rename without replacing.
namespace {
// Empty means the real fsync. Otherwise the function runs in its place and returns an errno value,
// with 0 for success.
std::function<int()> instead_of_sync;
bool rename_takes_flags = true;
} // namespace

// These names belong to the linker's --wrap option: calls to fsync go to the __wrap_ function, and
// the __real_ name reaches the C library's own.
extern "C" int __real_fsync(int fd);
extern "C" int __real_renameat2(int, const char*, int, const char*, unsigned);

extern "C" int __wrap_fsync(int fd)
{
    if (!instead_of_sync)
        return __real_fsync(fd);
    // The replacement runs in the middle of a move, just when the copy is being synced, so it can
    // also change files at that moment.
    errno = instead_of_sync();
    return errno == 0 ? 0 : -1;
}

extern "C" int __wrap_renameat2(int from_dir, const char* from, int to_dir, const char* to,
                                unsigned flags)
{
    // EINVAL is what a file system reports when it does not know the flags. It is set before the
    // real call, which puts its own error there if it fails.
    errno = EINVAL;
    return rename_takes_flags ? __real_renameat2(from_dir, from, to_dir, to, flags) : -1;
}

namespace tib {
namespace {

using testing::IsEmpty;

// A complete thumbnail of a single pixel. The tests below tell real thumbnails from other files by
// content such as this.
const std::string THUMBNAIL = "P7 332\n1 1 255\nx";

// Relative names lie in near, while far is on another file system, so moving there takes a copy
// and a removal rather than a rename. The photo comes to at least 360,000 bytes, which matters to
// the test that limits the size of files.
struct file_ops : testing::Test {
    scratch_dir far{"/dev/shm"};
    scratch_dir near;
    std::string photo = ppm_file({400, 300}, [](int x, int y) { return x * y; });

    void SetUp() override
    {
        // On a single file system the moves would be plain renames, and the tests of copying would
        // prove nothing.
        ASSERT_NE(file_status(far.path())->st_dev, file_status(near.path())->st_dev)
            << "these tests need /dev/shm to be a file system of its own";
        write_file("a.ppm", photo);
        fs::create_directory("dest");
    }
};

TEST_F(file_ops, a_copy_is_whole_and_takes_nothing_of_the_originals_status)
{
    // With this mask a new file gets 0644, so the expected mode comes from the mask and not from
    // the original's 04700.
    umask(022);
    chmod("a.ppm", 04700);
    set_time("a.ppm", 1000);
    EXPECT_TRUE(copy_file_to_dir("a.ppm", "dest"));
    EXPECT_EQ(read_file("dest/a.ppm"), photo);
    EXPECT_EQ(read_file("a.ppm"), photo);
    EXPECT_EQ(file_status("dest/a.ppm")->st_mode, S_IFREG | 0644);
    // The original dates from 1970, so any time taken over from it would show.
    EXPECT_GT(file_status("dest/a.ppm")->st_mtime, 1000);
}

TEST_F(file_ops, a_move_across_file_systems_keeps_the_status)
{
    // Root can give the file to somebody else, which makes the check of the owner mean something.
    // Others can just keep it.
    const uid_t owner = geteuid() == 0 ? 1234 : geteuid();
    ASSERT_EQ(chown("a.ppm", owner, -1), 0);
    // Comes after chown, which may clear the set-id bits.
    chmod("a.ppm", 04750);
    set_time("a.ppm", 1000);
    EXPECT_TRUE(move_file_to_dir("a.ppm", far.path()));
    EXPECT_FALSE(link_status("a.ppm"));

    const struct stat moved = *file_status(far.path() / "a.ppm");
    EXPECT_EQ(moved.st_mode, S_IFREG | 04750);
    EXPECT_EQ(moved.st_uid, owner);
    EXPECT_EQ(moved.st_mtime, 1000);
    EXPECT_EQ(read_file(far.path() / "a.ppm"), photo);
}

TEST_F(file_ops, a_move_that_cannot_keep_the_owner_drops_the_set_id_bits)
{
    // Takes root, both to own the file and to become another user.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user's";
    chmod("a.ppm", 06755);
    fs::permissions(far.path(), fs::perms::all);
    // An ordinary user cannot give the copy to root. Keeping 06000 would then make it run with the
    // rights of the wrong user, so 06755 must become 0755.
    as_ordinary_user(near, [&] { EXPECT_TRUE(move_file_to_dir("a.ppm", far.path())); });
    EXPECT_EQ(file_status(far.path() / "a.ppm")->st_mode, S_IFREG | 0755);
}

TEST_F(file_ops, no_name_is_ever_overwritten)
{
    // The first target is reached by a rename and the second by a copy, and both have to refuse.
    for (const fs::path& dest : {near.path() / "dest", far.path()}) {
        write_file(dest / "a.ppm", "theirs");
        EXPECT_FALSE(copy_file_to_dir("a.ppm", dest));
        EXPECT_FALSE(move_file_to_dir("a.ppm", dest));
        EXPECT_EQ(read_file(dest / "a.ppm"), "theirs");

        fs::remove(dest / "a.ppm");
        // A dangling link is a name that exists though its target does not. Creating the file
        // through it would make "elsewhere", which is checked below.
        fs::create_symlink("elsewhere", dest / "a.ppm");
        EXPECT_FALSE(copy_file_to_dir("a.ppm", dest));
        EXPECT_FALSE(move_file_to_dir("a.ppm", dest));
        EXPECT_TRUE(fs::is_symlink(dest / "a.ppm"));
        EXPECT_FALSE(link_status(dest / "elsewhere"));
    }
    fs::create_symlink("nowhere", "b.ppm");
    // Looking through the link would find nothing and take the name for free.
    EXPECT_EQ(rename_file_and_thumb("a.ppm", "b.ppm"), rename_result::name_taken);
    // Here source and target are the same file, which must not be emptied or removed.
    EXPECT_FALSE(copy_file_to_dir("a.ppm", "."));
    EXPECT_FALSE(move_file_to_dir("a.ppm", "."));
    EXPECT_EQ(read_file("a.ppm"), photo);
}

TEST_F(file_ops, nor_is_one_where_the_file_system_cannot_refuse_by_itself)
{
    // From here on renameat2 fails with EINVAL, so the code has to find another way not to replace
    // anything.
    rename_takes_flags = false;
    fs::create_symlink("nowhere", "dest/a.ppm");
    EXPECT_FALSE(move_file_to_dir("a.ppm", "dest"));
    EXPECT_EQ(rename_file_and_thumb("a.ppm", "b.ppm"), rename_result::done);
    EXPECT_TRUE(move_file_to_dir("b.ppm", far.path()));
    EXPECT_EQ(read_file(far.path() / "b.ppm"), photo);
}

TEST_F(file_ops, an_original_stays_unless_all_of_it_is_on_the_other_disk)
{
    const std::function<int()> mishaps[] = {
        [] { return EIO; },
        [] {
            // The original grows by a byte after it was copied, so the copy is no longer whole.
            fs::resize_file("a.ppm", fs::file_size("a.ppm") + 1);
            return 0;
        },
        [] {
            write_file("saved", "a new version");
            // A different file takes over the name. A successful rename returns 0, so the sync
            // itself counts as having worked.
            return std::rename("saved", "a.ppm");
        },
    };
    for (const auto& mishap : mishaps) {
        instead_of_sync = mishap;
        EXPECT_FALSE(move_file_to_dir("a.ppm", far.path()));
        // Whatever bears the name now has to stay, even if it is the new version, and the
        // unfinished copy has to go.
        EXPECT_TRUE(file_status("a.ppm"));
        EXPECT_THAT(files_in(far.path()), IsEmpty());
    }
}

TEST_F(file_ops, a_copy_stays_if_the_original_vanishes_meanwhile)
{
    // By the time the original would be removed it is already gone, which leaves the copy as the
    // last one. Undoing the move would lose the picture.
    instead_of_sync = [] {
        unlink("a.ppm");
        return 0;
    };
    EXPECT_TRUE(move_file_to_dir("a.ppm", far.path()));
    EXPECT_EQ(read_file(far.path() / "a.ppm"), photo);
}

TEST_F(file_ops, a_target_that_cannot_be_read_still_counts_as_there)
{
    write_file("dest/a.ppm", "theirs");
    // The folder is open to all, so a refusal can be due to nothing but the file already there.
    chmod("dest", 0777);
    // The file may be written but not read. Opening it to write would succeed and wreck it, so a
    // failed attempt to read must not be taken for a free name.
    chmod("dest/a.ppm", 0222);
    as_ordinary_user(near, [] { EXPECT_FALSE(copy_file_to_dir("a.ppm", "dest")); });
    // Still the 6 bytes of "theirs".
    EXPECT_EQ(fs::file_size("dest/a.ppm"), 6u);
}

TEST_F(file_ops, a_source_that_cannot_be_read_to_its_end_stays_and_leaves_no_copy)
{
    fs::create_symlink("/proc/self/mem", "failing"); // a regular file, but reading it gives EIO
    fs::create_symlink("/dev/zero", "endless");
    // Opening a pipe for reading normally waits until somebody writes, so a careless open would
    // hang the test.
    mkfifo("blocking", 0666);
    for (const char* name : {"failing", "endless", "blocking"}) {
        EXPECT_FALSE(copy_file_to_dir(name, far.path())) << name;
        EXPECT_FALSE(move_file_to_dir(name, far.path())) << name;
        EXPECT_TRUE(link_status(name)) << name;
    }
    EXPECT_THAT(files_in(far.path()), IsEmpty());
}

TEST_F(file_ops, a_write_that_fails_half_way_leaves_no_copy)
{
    fs::permissions(far.path(), fs::perms::all);
    as_ordinary_user(near, [&] {
        // Passing the limit would otherwise kill the process by signal. Ignored, it makes the
        // write fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // Less than the size of the photo, so the write breaks off after a good part has been
        // written.
        const rlimit limit = {200'000, 200'000};
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(copy_file_to_dir("a.ppm", far.path()));
        EXPECT_FALSE(move_file_to_dir("a.ppm", far.path()));
    });
    EXPECT_THAT(files_in(far.path()), IsEmpty());
    EXPECT_EQ(read_file("a.ppm"), photo);
}

TEST_F(file_ops, a_move_whose_original_cannot_be_removed_is_undone)
{
    write_file("locked/a.ppm", photo);
    // Files in this folder can be read but not removed or renamed, so the copy succeeds and the
    // removal fails.
    chmod("locked", 0555);
    fs::permissions(far.path(), fs::perms::all);
    // Root would not be stopped by the folder's mode.
    as_ordinary_user(near, [&] {
        fs::current_path("locked");
        EXPECT_FALSE(move_file_to_dir("a.ppm", far.path()));
        EXPECT_FALSE(delete_file_and_thumb("a.ppm"));
        // The new name is free, so the answer has to be failed and not name_taken.
        EXPECT_EQ(rename_file_and_thumb("a.ppm", "b.ppm"), rename_result::failed);
    });
    chmod("locked", 0755);
    EXPECT_THAT(files_in(far.path()), IsEmpty());
    EXPECT_EQ(read_file("locked/a.ppm"), photo);
}

TEST_F(file_ops, a_thumbnail_goes_with_its_picture)
{
    write_file(".xvpics/a.ppm", THUMBNAIL);
    // An empty leftover under the new name must not keep the real thumbnail from moving there.
    write_file(".xvpics/b.ppm", "");
    EXPECT_EQ(rename_file_and_thumb("a.ppm", "b.ppm"), rename_result::done);
    EXPECT_EQ(read_file(".xvpics/b.ppm"), THUMBNAIL);
    EXPECT_TRUE(delete_file_and_thumb("b.ppm"));
    EXPECT_EQ(files_in("."), names{"dest"});
}

TEST_F(file_ops, a_renamed_picture_does_not_inherit_another_ones_thumbnail)
{
    write_file(".xvpics/b.ppm", THUMBNAIL);
    // The picture has no thumbnail of its own, and the one waiting under the new name shows
    // something else, so it has to go.
    rename_file_and_thumb("a.ppm", "b.ppm");
    EXPECT_THAT(files_in(".xvpics"), IsEmpty());
}

TEST_F(file_ops, pictures_that_a_planted_link_passes_off_as_thumbnails_are_left_alone)
{
    write_file("dest/a.ppm", "precious a");
    write_file("dest/c.ppm", "precious c");
    write_file("dest/b.ppm", THUMBNAIL);
    // From now on .xvpics/a.ppm is really dest/a.ppm, so work on thumbnails reaches into a folder
    // of pictures.
    fs::create_symlink("dest", ".xvpics");

    rename_file_and_thumb("a.ppm", "b.ppm");
    // The first rename could carry off "precious a" and this one could replace "precious c".
    // Neither is a thumbnail by content, so both must survive, as must c when its picture is
    // deleted.
    rename_file_and_thumb("b.ppm", "c.ppm");
    EXPECT_TRUE(delete_file_and_thumb("c.ppm"));
    EXPECT_EQ(read_file(".xvpics/a.ppm"), "precious a");
    EXPECT_EQ(read_file(".xvpics/c.ppm"), "precious c");
}

} // namespace
} // namespace tib
