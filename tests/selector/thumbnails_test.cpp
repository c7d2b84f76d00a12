// Making thumbnails, and where they go.
#include "base/thumbnail_paths.h"
#include "selector/thumb_files.h"
#include "selector/thumb_update.h"
#include "selector_test.h"

#include <csignal>

#include <sys/resource.h>

namespace tib {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

// Makes real thumbnails from small pictures and checks their bytes, their age rules and which of
// two places they go to: .xvpics beside the pictures, or a directory under ~/.xvpics named after
// the path. Most tests prepare files and times and then call update(), which reads the list and
// sets up the screen before thumb_update, with no selector loop. Tests that depend on permissions
// or limits do this in a child process.
struct thumbnails : selector_test {
    // HOME is the scratch directory, so the pictures go one level down.
    thumbnails()
    {
        fs::create_directory("pics");
        fs::current_path("pics");
    }

    static void update(thumb_subjects subjects = thumb_subjects::pictures)
    {
        fs_read_dir();
        fs_init_screen();
        thumb_update(subjects);
    }

    // The whole path becomes one name by turning slashes into underscores: for /tmp/x/pics it is
    // _tmp_x_pics, under .xvpics in the scratch directory.
    std::string home_place() const
    {
        std::string flattened = scratch.path() / "pics";
        std::ranges::replace(flattened, '/', '_');
        return scratch.path() / ".xvpics" / flattened;
    }
};

// Its size and the colours at these points, as Pillow reads them.
std::string as_pillow_sees(const std::string& path, const std::string& points)
{
    // The points are pasted into the script as Python tuples, such as "(0, 0), (79, 0)". The
    // answer is width, height and one hex colour for each point, without a newline.
    return output_of(
        {"/usr/bin/python3", "-c",
         "import sys; from PIL import Image; i = Image.open(sys.argv[1]).convert('RGB');"
         "print(*i.size, *('%02x%02x%02x' % i.getpixel(p) for p in [" +
             points + "]), end='')",
         path});
}

TEST_F(thumbnails, keep_the_pictures_shape_and_note_its_size)
{
    write_file("wide.ppm", ppm_file({100, 20}, [](int x, int) { return x < 50 ? RED : BLUE; }));
    write_animation("moving.gif", {30, 30}, 1, {"lime", "red", "red"});
    output_of({"convert", "-size", "1600x1200", "xc:white", "big.jpg"});
    update();

    // 100 by 20 shrinks by 0.8 to fit a width of 80, giving 80 by 16. The comment keeps the
    // original size.
    EXPECT_THAT(read_file(".xvpics/wide.ppm"),
                StartsWith("P7 332\n#IMGINFO:100x20 RGB\n#END_OF_COMMENTS\n80 16 255\n"));
    EXPECT_EQ(as_pillow_sees(".xvpics/wide.ppm", "(0, 0), (79, 0)"), "80 16 ff0000 0000ff");
    EXPECT_THAT(read_file(".xvpics/moving.gif"), StartsWith("P7 332\n#IMGINFO:30x30 RGB\n"));
    // The first frame is the one used, and a picture smaller than 80 by 60 is not enlarged.
    EXPECT_EQ(as_pillow_sees(".xvpics/moving.gif", "(29, 29)"), "30 30 00ff00");
    EXPECT_THAT(read_file(".xvpics/big.jpg"), StartsWith("P7 332\n#IMGINFO:1600x1200 RGB\n"));
    EXPECT_EQ(as_pillow_sees(".xvpics/big.jpg", "(0, 0)"), "80 60 ffffff");
}

TEST_F(thumbnails, a_montage_shows_the_first_four_pictures)
{
    write_file("full/e.ppm", ppm_file({40, 30}, WHITE));
    write_file("full/d.ppm", ppm_file({10, 10}, BLUE));
    write_file("full/c.ppm", "broken");
    write_file("full/b.ppm", ppm_file({80, 60}, GREEN));
    write_file("full/a.ppm", ppm_file({40, 30}, RED));
    // Neither the hidden file nor the directory named like a picture may take one of the four
    // places.
    write_file("full/.0.ppm", ppm_file({40, 30}, WHITE));
    write_file("full/0.ppm/inside", "");
    write_file("bad/a.ppm", "broken");
    write_file(".xvpics/bad", "P7 332\nout of date");
    fs::create_directory("none");
    update(thumb_subjects::directories);

    EXPECT_THAT(
        read_file(".xvpics/full"),
        StartsWith(
            "P7 332\n# dir thumbnail file produced by tib 5.9\n#END_OF_COMMENTS\n80 60 255\n"));
    // Each quarter is 40 by 30. The broken c.ppm still uses up the third, which stays black, and
    // d.ppm fills the fourth from its corner at (40, 30) to (49, 39) without being enlarged. The
    // white e.ppm comes fifth and is left out.
    EXPECT_EQ(as_pillow_sees(".xvpics/full", "(39, 29), (40, 0), (0, 30), (49, 39), (50, 40)"),
              "80 60 ff0000 00ff00 000000 0000ff 000000");
    // With no picture that can be read, the old montage of "bad" is removed, while a directory
    // without pictures gets an empty file.
    EXPECT_EQ(files_in(".xvpics"), (names{"full", "none"}));
    EXPECT_EQ(read_file(".xvpics/none"), "");
}

TEST_F(thumbnails, only_the_stale_are_made_and_failures_are_marked)
{
    const std::string old = "P7 332\nold";
    for (const std::string name : {"fresh.pgm", "stale.pgm", "stale_at_home.pgm"}) {
        write_file(name, pgm_file({4, 4}, 255));
        write_file(".xvpics/" + name, old);
        set_time(name, 1LL << 32);
        // The comparison counts as 1 for stale.pgm, making its thumbnail one second older than the
        // picture. Equal times count as fresh.
        set_time(".xvpics/" + name, (1LL << 32) - (name == "stale.pgm"));
    }
    // This copy is dated now, well before its picture, and that alone must cause a new thumbnail,
    // although the local one has a matching time.
    write_file(home_place() + "/stale_at_home.pgm", old);
    write_file("broken.pgm", "broken");
    mkfifo("pipe.pgm", 0666);
    update();

    EXPECT_EQ(read_file(".xvpics/fresh.pgm"), old);
    EXPECT_NE(read_file(".xvpics/stale.pgm"), old);
    EXPECT_NE(read_file(".xvpics/stale_at_home.pgm"), old);
    EXPECT_EQ(fs::file_size(".xvpics/broken.pgm"), 0u);
    // The pipe gets an entry as well, and opening it must not hang waiting for a writer.
    EXPECT_EQ(files_in(".xvpics").size(), 5u);
}

TEST_F(thumbnails, go_to_the_home_place_from_an_unwritable_directory)
{
    write_file("a.pgm", pgm_file({4, 4}, 255));
    write_file("broken.pgm", "broken");
    chmod(".", 0555);
    as_ordinary_user(scratch, [] { update(); });
    chmod(".", 0755);
    // The broken picture leaves no empty marker in the home place, unlike in a local .xvpics.
    EXPECT_EQ(files_in(home_place()), names{"a.pgm"});
    EXPECT_TRUE(find_thumbnail(find_thumbnail_places(), "a.pgm"));
}

TEST_F(thumbnails, the_user_is_told_when_there_is_no_place_at_all)
{
    write_file("a.pgm", pgm_file({4, 4}, 255));
    // A plain file with the directory's name blocks the local place, and the one a level up blocks
    // the home place.
    write_file(".xvpics", "a file");
    write_file("../.xvpics", "a file");
    user_will({reading("Unable to create ~/.xvpics/... directory")});
    update();
    setenv("HOME", "/no/such/home", 1);
    user_will({reading("Unable to create either .xvpics directory")});
    update();
}

TEST_F(thumbnails, never_replace_or_write_through_what_was_planted)
{
    for (const char* name : {"link.pgm", "dangling.pgm", "hard.pgm", "pipe.pgm"})
        write_file(name, pgm_file({4, 4}, 255));
    write_file("../letter", "precious");
    // An old time makes both links to the letter look stale, so the update does try to replace
    // them.
    set_time("../letter", 1000);
    fs::create_directory(".xvpics");
    fs::create_symlink("../../letter", ".xvpics/link.pgm");
    fs::create_symlink("../../new", ".xvpics/dangling.pgm");
    fs::create_hard_link("../letter", ".xvpics/hard.pgm");
    mkfifo(".xvpics/pipe.pgm", 0666);
    set_time(".xvpics/pipe.pgm", 1000);
    update();

    EXPECT_EQ(read_file("../letter"), "precious");
    EXPECT_EQ(read_file(".xvpics/hard.pgm"), "precious");
    EXPECT_FALSE(link_status("../new"));
    // All four thumbnails end up in the home place instead.
    EXPECT_EQ(files_in(home_place()).size(), 4u);
}

TEST_F(thumbnails, a_link_to_a_real_thumbnail_directory_keeps_working)
{
    write_file("a.pgm", pgm_file({4, 4}, 255));
    fs::create_directory("../store");
    // A linked directory is followed, whereas a link in place of a thumbnail is not.
    fs::create_symlink("../store", ".xvpics");
    update();
    EXPECT_THAT(read_file("../store/a.pgm"), StartsWith("P7 332\n"));
}

TEST_F(thumbnails, a_failed_write_leaves_nothing_that_could_pass_for_fresh)
{
    write_file("a.pgm", pgm_file({80, 60}, 255));
    chmod(".", 0777);
    as_ordinary_user(scratch, [] {
        // Without this the signal would kill the child; ignored, it lets the write fail with an
        // error. The thumbnail needs 80 * 60 = 4800 bytes after its header, so the limit of 4000
        // cuts it off partway.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {4000, 4000};
        setrlimit(RLIMIT_FSIZE, &limit);
        update();
    });
    EXPECT_THAT(files_in(".xvpics"), IsEmpty());
}

TEST_F(thumbnails, a_tree_with_a_loop_is_walked_once_and_the_selector_comes_back)
{
    for (const char* name : {"a.pgm", "one/b.pgm", "one/two/c.pgm", ".hidden/d.pgm"})
        write_file(name, pgm_file({4, 4}, 255));
    // With two ways round, a walk that did not notice would double at every turn and never end.
    fs::create_symlink("../..", "one/two/loop");
    fs::create_symlink("../..", "one/two/another");
    run({pressing(alt('u')),
         reading("Recursive updates can take quite some time; are you sure?", 'y')});

    for (const char* name : {"a.pgm", "one/b.pgm", "one/two/c.pgm"})
        EXPECT_TRUE(file_status(local_thumbnail_path(name))) << name;
    EXPECT_FALSE(file_status(".hidden/.xvpics"));
    // The list is that of the starting directory, so the walk has found its way back.
    EXPECT_EQ(listed(), (names{"..", "one", "a.pgm"}));
}

TEST_F(thumbnails, esc_stops_after_the_one_in_hand)
{
    for (const char* name : {"a.pgm", "b.pgm"})
        write_file(name, pgm_file({4, 4}, 255));
    fs_entries = {{"a.pgm"}, {"b.pgm"}};
    fs_init_screen();
    // The click and the k are queued ahead of the Escape and must not hide it.
    click({9, 9});
    type("k\033");
    thumb_update(thumb_subjects::pictures);
    EXPECT_EQ(files_in(".xvpics"), names{"a.pgm"});
}

TEST_F(thumbnails, a_directory_with_a_long_path_is_not_given_those_of_others)
{
    write_file("../.xvpics/a.pgm", "P7 332\n1 1 255\nx"); // where an empty path would lead
    // Each part fits in a file name, but flattened into one name the path is over 400 bytes,
    // beyond the usual limit of 255, so there can be no home place.
    const fs::path deep = fs::path(std::string(200, 'd')) / std::string(200, 'e');
    fs::create_directories(deep);
    fs::current_path(deep);
    EXPECT_FALSE(find_thumbnail(find_thumbnail_places(), "a.pgm"));
}

} // namespace
} // namespace tib
