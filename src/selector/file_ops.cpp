// Copying, moving, renaming and deleting files of the current directory.
#include "selector/file_ops.h"

#include "base/files.h"
#include "base/unfinished_file.h"
#include "selector/thumb_files.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace tib {
namespace {

constexpr mode_t SET_ID_BITS = S_ISUID | S_ISGID;

char copy_buffer[128 * 1024];

// Returns 0, or the reason for failing as an errno value.
int rename_without_replacing(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // This file system cannot test and rename in one step.
    if (link_status(to))
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool copy_bytes(int from, int to)
{
    for (;;) {
        const ssize_t count = read(from, copy_buffer, sizeof copy_buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count == 0;
        if (!write_all(to, copy_buffer, count))
            return false;
    }
}

// Not every file system keeps these, and a move is not refused for that.
void copy_status(const struct stat& original, int to)
{
    const timespec times[] = {original.st_atim, original.st_mtim};
    futimens(to, times);
    // On a file of ours, another user's set-id bits would hand out our own rights.
    const bool owner_kept = fchown(to, original.st_uid, original.st_gid) == 0;
    fchmod(to, original.st_mode & ALLPERMS & ~(owner_kept ? 0 : SET_ID_BITS));
}

// A file system that has no way to sync has done all that it can.
bool sync_to_disk(int fd)
{
    return fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// Makes sure that the name is on the disk as well as the file. A directory that we may write to
// but not read cannot be opened to ask that, so its whole file system is synced.
bool sync_name_to_disk(const std::string& directory, int file)
{
    const unique_fd fd(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd ? sync_to_disk(fd.get()) : syncfs(file) == 0;
}

bool is_unchanged(const struct stat& now, const struct stat& before)
{
    return now.st_dev == before.st_dev && now.st_ino == before.st_ino &&
           now.st_size == before.st_size && now.st_mtim.tv_sec == before.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == before.st_mtim.tv_nsec;
}

enum class copy_kind { plain, for_move };

// Returns the status that the original had when the copying began; nothing if the copy failed.
std::optional<struct stat> copy_file(const std::string& name, const std::string& destdir,
                                     copy_kind kind)
{
    const unique_fd source(open_regular_file(name.c_str()));
    struct stat original;
    if (!source || fstat(source.get(), &original) != 0)
        return std::nullopt;

    // A file being moved stays private until it has its own permissions back.
    const mode_t permissions = kind == copy_kind::for_move ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    unfinished_file target(destdir + "/" + name, permissions);
    if (!target || !copy_bytes(source.get(), target.fd()))
        return std::nullopt;
    if (kind == copy_kind::for_move) {
        copy_status(original, target.fd());
        if (!sync_to_disk(target.fd()) || !sync_name_to_disk(destdir, target.fd()))
            return std::nullopt;
    }
    return target.finish() ? std::optional(original) : std::nullopt;
}

} // namespace

bool copy_file_to_dir(const std::string& name, const std::string& destdir)
{
    return copy_file(name, destdir, copy_kind::plain).has_value();
}

bool move_file_to_dir(const std::string& name, const std::string& destdir)
{
    const std::string target = destdir + "/" + name;
    if (const int error = rename_without_replacing(name, target); error != EXDEV)
        return error == 0;
    const auto copied = copy_file(name, destdir, copy_kind::for_move);
    if (!copied)
        return false;

    // A long copy gives other programs time to add to the file, or to save a new one over it.
    const auto now = file_status(name);
    if (now && is_unchanged(*now, *copied) && unlink(name.c_str()) == 0)
        return true;
    // The copy goes only if the original is certainly still there: it may be all that is left.
    if (!file_status(name))
        return errno == ENOENT;
    unlink(target.c_str());
    return false;
}

rename_result rename_file_and_thumb(const std::string& name, const std::string& new_name)
{
    if (const int error = rename_without_replacing(name, new_name))
        return error == EEXIST ? rename_result::name_taken : rename_result::failed;
    rename_local_thumbnail(name, new_name);
    return rename_result::done;
}

bool delete_file_and_thumb(const std::string& name)
{
    if (unlink(name.c_str()) != 0)
        return false;
    remove_local_thumbnail(name);
    return true;
}

} // namespace tib
