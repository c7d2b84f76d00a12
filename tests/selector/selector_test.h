// What the selector's tests share.
#pragma once

#include "base/strings.h"
#include "config/settings.h"
#include "screen/draw.h"
#include "selector/entries.h"
#include "selector/selector.h"
#include "selector/selector_screen.h"
#include "support/pictures.h"
#include "support/process.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "ui/colours.h"
#include "ui/text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tib {

namespace fs = std::filesystem;
using names = std::vector<std::string>;

inline names listed()
{
    names list;
    for (const dir_entry& entry : fs_entries)
        list.push_back(entry.name + (entry.tagged ? "*" : ""));
    return list;
}

inline names files_in(const fs::path& directory)
{
    names list;
    for (const auto& entry : fs::directory_iterator(directory))
        list.push_back(entry.path().filename());
    std::ranges::sort(list);
    return list;
}

inline void set_time(const std::string& path, std::time_t seconds)
{
    const timespec times[] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Runs the checks in a child process that has no special rights, and may use the scratch directory.
inline void as_ordinary_user(const scratch_dir& scratch, const std::function<void()>& checks)
{
    fs::permissions(scratch.path(), fs::perms::all);
    std::fflush(nullptr);
    if (fork() == 0) {
        become_unprivileged();
        checks();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure());
    }
    int status = -1;
    wait(&status);
    EXPECT_EQ(status, 0);
}

inline user_step typing(std::string_view text)
{
    return [=] { type(text); };
}

inline user_step pressing(key_code key)
{
    return [=] { press(key); };
}

// Checks that a message box says this, by seeing that writing it there again changes nothing.
inline user_step reading(const std::string& message, key_code answer = KEY_ENTER)
{
    return [=] {
        const auto before = screen_pixels();
        vga_setpen(ui_col_black);
        draw_text((vga_width() - text_width(TEXT_NORMAL, message)) / 2, vga_height() / 2 - 25,
                  TEXT_NORMAL, message);
        EXPECT_TRUE(screen_pixels() == before) << "expected: " << message;
        press(answer);
    };
}

struct selector_test : screen_test {
    scratch_dir scratch;

    selector_test() { fs_mode = MODE_640X480X8; }

    // Runs the selector through these steps, and then leaves it.
    static void run(std::deque<user_step> steps)
    {
        steps.push_back(pressing(KEY_ESC));
        user_will(std::move(steps));
        fs_init_screen();
        file_selector();
    }
};

} // namespace tib
