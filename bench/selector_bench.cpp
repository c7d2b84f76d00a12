// Listing, thumbnails and copying, against the system calls and decoding that they cannot avoid.
#include "harness.h"

#include "bare_jpeg.h"
#include "base/strings.h"
#include "screen/surface.h"
#include "selector/entries.h"
#include "selector/file_ops.h"
#include "selector/selector_screen.h"
#include "selector/slideshow.h"
#include "selector/thumb_update.h"
#include "support/pictures.h"
#include "support/process.h"
#include "support/scratch_dir.h"
#include "ui/colours.h"

#include <unistd.h>

// The pause at the end of an update is for the user's eyes, and is not work.
extern "C" int __wrap_usleep(useconds_t)
{
    return 0;
}

namespace tib {
namespace {

namespace fs = std::filesystem;

// Works on the current directory, so a caller has to change to the one it means first.
void list_and_show()
{
    need_screen();
    fs_mode = MODE_640X480X8;
    fs_read_dir();
    fs_redraw_all({});
    vga_flush();
}

// Looks up each name relative to the current directory and keeps nothing, which leaves the system
// calls without any sorting or drawing.
void stat_every_name()
{
    const unique_dir directory(opendir("."));
    struct stat status;
    while (const dirent* found = readdir(directory.get()))
        stat(found->d_name, &status);
}

void listing_100000_against_readdir_and_stat(benchmark::State& state)
{
    const scratch_dir way_back;
    fs::current_path(crowded_directory());
    compare(state, 2, list_and_show, stat_every_name);
}
COMPARISON(listing_100000_against_readdir_and_stat);

void page_of_100000_against_page_of_20(benchmark::State& state)
{
    const scratch_dir way_back;
    fs::current_path(crowded_directory());
    list_and_show();
    std::vector<dir_entry> other_list(fs_entries.begin(), fs_entries.begin() + 20);
    fs_entries.swap(other_list);
    const work draw_page = [] { fs_redraw_all({}); };
    // Both jobs are the same function, and tidy_up is what tells them apart. The list starts with
    // 20 entries for the yardstick, which compare runs first; the swap after it brings back the
    // 100,000 for tib, and the next swap restores the 20.
    compare(state, 1.2, draw_page, draw_page, [&] { fs_entries.swap(other_list); });
}
COMPARISON(page_of_100000_against_page_of_20);

void shuffling_100000_against_listing_them(benchmark::State& state)
{
    const scratch_dir way_back;
    fs::current_path(crowded_directory());
    std::vector<int> rows(100'000);
    compare(
        state, 0.1, [&] { ss_shuffle(rows); }, stat_every_name);
}
COMPARISON(shuffling_100000_against_listing_them);

void thumbnails_against_libjpeg(benchmark::State& state)
{
    constexpr int COUNT = 16;
    const std::string photograph = sample_photograph("jpg");
    const scratch_dir album;
    for (int i = 0; i < COUNT; ++i)
        fs::create_symlink(photograph, string_printf("%02d.jpg", i));
    list_and_show();
    const work decode_all = [&] {
        // Decodes the one photograph as many times as the album has links to it.
        for (int i = 0; i < COUNT; ++i)
            bare_jpeg(photograph, jpeg_job::eighth_size_in_256_colours);
    };
    // With .xvpics left in place, a later round could find its thumbnails already made.
    compare(
        state, 1.1, [] { thumb_update(thumb_subjects::pictures); }, decode_all,
        [] { fs::remove_all(".xvpics"); });
}
COMPARISON(thumbnails_against_libjpeg);

void memory_after_4000_thumbnails_against_before(benchmark::State& state)
{
    const scratch_dir tree;
    write_file("a.pgm", pgm_file({400, 300}, 99));
    for (int i = 0; i < 4000; ++i) {
        // This spreads the links over 40 directories of 100 each: number 1234 becomes 12/1234.pgm.
        // Creating a directory that exists is not an error, so it can be asked for with every
        // link.
        fs::create_directory(std::to_string(i / 100));
        fs::create_hard_link("a.pgm", string_printf("%d/%d.pgm", i / 100, i));
    }
    list_and_show();
    // A first update, before the tree is walked, puts the memory that any update needs into the
    // figure taken before.
    thumb_update(thumb_subjects::pictures);
    write_file("/proc/self/clear_refs", "5"); // starts the peak afresh
    const double before = peak_megabytes(getpid());
    thumb_update_recursive();
    report(state, peak_megabytes(getpid()) / before, 1.1);
}
MEASUREMENT(memory_after_4000_thumbnails_against_before);

void copying_against_cp(benchmark::State& state)
{
    const scratch_dir scratch;
    write_file("large", std::string(256 << 20, 'x'));
    fs::create_directory("to");
    // --reflink=never makes cp copy the bytes even where the file system could share them.
    // Removing the copy after each run means that the next one has to create the file again.
    compare(
        state, 1.2, [] { copy_file_to_dir("large", "to"); },
        [] {
            output_of({"cp", "--reflink=never", "large", "to"});
        },
        [] { fs::remove("to/large"); });
}
COMPARISON(copying_against_cp);

} // namespace
} // namespace tib
