// The box of facts about a file.
#include "viewer/file_details.h"

#include "base/files.h"
#include "base/strings.h"
#include "base/thumbnail_paths.h"
#include "screen/console.h"
#include "ui/msgbox.h"

#include <algorithm>
#include <ctime>

#include <grp.h>
#include <pwd.h>

namespace tib {
namespace {

// Gathers the facts about one file into a text and shows them in a message box. They come from the
// file's status, the system's user and group names, and a picture size that the caller gives or
// the thumbnail notes. An empty text stands for failure, and then no box is opened.
constexpr mode_t PERMISSION_BITS = 07777;

extent size_noted_in_thumbnail(const std::string& name)
{
    const unique_file file = open_regular_stream(local_thumbnail_path(name).c_str());
    char line[2048];
    if (!file || !std::fgets(line, sizeof line, file.get()))
        return {};
    // The size is looked for only in the run of # lines after the first line. Any other line ends
    // the search.
    while (std::fgets(line, sizeof line, file.get()) && line[0] == '#') {
        extent size;
        if (std::sscanf(line, "#IMGINFO:%9dx%9d", &size.width, &size.height) == 2)
            return size;
    }
    return {};
}

// A newline in a name would push all the later rows down by one.
std::string on_one_line(std::string text)
{
    std::ranges::replace(text, '\n', '_');
    return text;
}

} // namespace

std::string mode_string(mode_t mode)
{
    std::string text = "rwxrwxrwx";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each shift moves one place to the right, from the owner's read bit at i = 0 to execute
        // for others at i = 8.
        if (!(mode & (S_IRUSR >> i)))
            text[i] = '-';
    }
    // A special bit shares its place with an execute letter, so the case tells whether execute is
    // set too: 04755 gives "rwsr-xr-x", 04644 gives "rwSr--r--".
    const auto overlay = [&](mode_t bit, char& place, char with_x, char without_x) {
        if (mode & bit)
            place = place == 'x' ? with_x : without_x;
    };
    overlay(S_ISUID, text[2], 's', 'S');
    overlay(S_ISGID, text[5], 's', 'S');
    overlay(S_ISVTX, text[8], 't', 'T');
    return text;
}

std::string file_details_text(const std::string& name, extent picture_size)
{
    const auto status = file_status(name);
    std::tm time{};
    if (!status || !localtime_r(&status->st_mtime, &time))
        return {};

    const bool from_picture = picture_size.width != 0 && picture_size.height != 0;
    const extent size = from_picture ? picture_size : size_noted_in_thumbnail(name);
    // Rounds up, so 1024 bytes give 1k, 1025 give 2k and an empty file 0k.
    const long long kilobytes = status->st_size / 1024 + (status->st_size % 1024 != 0);
    const passwd* owner = getpwuid(status->st_uid);
    const group* owning_group = getgrgid(status->st_gid);
    return string_printf(
        "%s\n%lldk\n%lld-%02d-%02d  %02d:%02d\n%s  (%o)\n%s\n%s\n%c%d x %d\n",
        on_one_line(name).c_str(), kilobytes, time.tm_year + 1900LL, time.tm_mon + 1, time.tm_mday,
        time.tm_hour, time.tm_min, mode_string(status->st_mode).c_str(),
        status->st_mode & PERMISSION_BITS, owner ? owner->pw_name : "unknown",
        owning_group ? owning_group->gr_name : "unknown",
        from_picture ? DETAILS_FROM_PICTURE : DETAILS_FROM_THUMBNAIL, size.width, size.height);
}

bool show_file_details(const std::string& name, extent picture_size)
{
    const std::string details_text = file_details_text(name, picture_size);
    if (details_text.empty())
        return false;
    msgbox(console_fd, details_text, MSGBOX_DETAILS);
    return !get_msgbox_screen_restored();
}

} // namespace tib
