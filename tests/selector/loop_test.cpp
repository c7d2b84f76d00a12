// The selector's loop, driven through the event queue.
#include "selector/layout.h"
#include "selector_test.h"
#include "viewer/mode_choice.h"

#include <random>

namespace tib {
namespace {

// Runs the whole selector against scripted keys, clicks and timer events, then compares messages,
// pixels, tags and the files on disk. Most tests make small pictures in the scratch directory and
// hand run() a queue of steps, to which it adds a final Escape before starting the selector. A
// script must therefore end back in the list, with its message boxes answered. The cursor starts
// on "..", so the first j reaches the first entry after it.
struct selector : selector_test {
    static void make_pictures(const names& files)
    {
        for (const std::string& name : files)
            write_file(name, ppm_file({8, 8}, RED));
    }
};

// The check waits until the step is run, when the selector's own screen must have given way to the
// picture. The key is captured by value because the step outlives this call.
user_step seeing_picture(key_code then)
{
    return [=] {
        EXPECT_FALSE(fs_screen_up);
        press(then);
    };
}

TEST_F(selector, the_interface_colours_take_their_places_in_the_cube)
{
    // Components are held to the cube's range: 99 becomes 7 and -5 becomes 0, so the tagged colour
    // is 7 * 32 = 224.
    cfg.col_tagged = {99, -5, 0};
    run({});
    EXPECT_THAT((std::array{ui_col_medium, ui_col_dark, ui_col_light, ui_col_black, ui_col_tagged,
                            ui_col_darkest}),
                testing::ElementsAre(109, 73, 182, 0, 224, 36));
    EXPECT_EQ(rgb_at(320, 50), 0x797979u);
    cfg.perfect_cols = true;
    run({});
    // Entry 109 is red 3 of 7, green 3 of 7 and blue 1 of 3, which is exactly 6d 6d 55.
    EXPECT_EQ(rgb_at(320, 50), 0x6d6d55u);
}

// A help page makes the selector rebuild its screen from nothing, which must change nothing.
TEST_F(selector, moving_about_leaves_no_stray_pixel)
{
    // The default seed makes each run press the same keys, so a failure can be repeated.
    std::minstd_rand random;
    for (int i = 0; i < 450; ++i) {
        // Names vary in length and use wide, narrow, descending, non-ASCII and control characters,
        // since text that is badly clipped or erased is what would leave pixels behind.
        const std::string name =
            std::to_string(i) + std::string(random() % 16, "Wjm_M%\xe9\n\t"[i % 9]) + ".pgm";
        write_file(name, "");
        // Every third file has a thumbnail, of many shapes. The 4800 bytes are enough for the
        // largest, 80 by 60.
        if (i % 3 == 0)
            write_file(".xvpics/" + name,
                       string_printf("P7 332\n%d %d 255\n", 1 + i % 80, 60 - i % 60) +
                           std::string(4800, 'x'));
    }
    const key_code moves[] = {KEY_UP,    KEY_DOWN,  KEY_DOWN,      ' ',        KEY_LEFT,
                              KEY_RIGHT, KEY_RIGHT, KEY_PAGE_DOWN, KEY_PAGE_UP};
    // The five low bits of look switch five settings, so 32 rounds cover each combination.
    for (int look = 0; look < 32; ++look) {
        cfg.visual = look & 1;
        cfg.block_cursor = look & 2;
        cfg.line_text = look & 4;
        cfg.thick_text = look & 8;
        cfg.fs_small_text = look & 16;
        fs_mode = MODE_1280X1024X8 - look / 3 % 4;
        std::vector<std::uint32_t> after_moving;
        run({[&] {
                 // The first 20 keys may include page jumps; the other 40 are single steps and
                 // tags, which redraw less of the screen.
                 for (int i = 0; i < 60; ++i)
                     press(moves[random() % (i < 20 ? 9 : 7)]);
                 press(KEY_UP);
             },
             [&] {
                 after_moving = screen_pixels();
                 type("? ");
             },
             [&] {
                 // Comparing inside EXPECT_TRUE keeps a failure from printing every pixel.
                 EXPECT_TRUE(screen_pixels() == after_moving) << "look " << look;
                 press(KEY_INSERT);
             }});
    }
}

TEST_F(selector, a_cursor_move_sends_only_the_rows_near_it)
{
    make_pictures({"a.ppm", "b.ppm", "c.ppm"});
    run({[] {
             // Forgets the updates from the first drawing, so that what remains comes from the
             // key. Moving from row 0 to row 1 touches two rows of 94 pixels, y 63 to 250.
             window_updates.clear();
             press(KEY_DOWN);
         },
         [] {
             EXPECT_THAT(window_updates, testing::ElementsAre(box{0, 63, 639, 63 + 2 * 94 - 1}));
             press(KEY_INSERT);
         }});
}

TEST_F(selector, tags_are_for_files_only_and_can_be_counted)
{
    make_pictures({"a.ppm", "b.ppm", "c.ppm"});
    // Tagging keys also step down. T tags all three, t on ".." tags nothing, n clears a.ppm, and
    // the two spaces flip b.ppm and c.ppm off. After kk the cursor is on a.ppm, and the space and
    // t tag a.ppm and b.ppm.
    run({pressing(alt('f')), reading("3 files (none tagged)"), typing("Ttn  "), typing("kk t"),
         pressing(alt('f')), reading("3 files (2 tagged)")});
    EXPECT_EQ(listed(), (names{"..", "a.ppm*", "b.ppm*", "c.ppm"}));
}

TEST_F(selector, a_file_that_will_not_show_gets_its_message_and_the_tags_stay)
{
    make_pictures({"a.ppm", "gone.ppm"});
    write_file("b.ppm", "P6 0 0 255\n");
    mkfifo("c.ppm", 0666);
    // The t moves on to b.ppm, so Enter opens that one. Each failure leaves the cursor where it
    // was, and j goes to the next file.
    run({typing("jt\n"), reading("Error reading file - corrupt or short file"), typing("j\n"),
         reading("Error reading file - not a supported format or bad extension"),
         [] {
             fs::remove("gone.ppm");
             type("j\n");
         },
         reading("Permission denied or file not found")});
    EXPECT_EQ(listed(), (names{"..", "a.ppm*", "b.ppm", "c.ppm", "gone.ppm"}));
}

TEST_F(selector, stepping_stops_at_either_end_and_tags_only_what_was_shown)
{
    make_pictures({"a.ppm", "b.ppm"});
    write_file("c.ppm", "junk");
    // Backspace on the first picture returns to the list, so Enter has to open it again. Ctrl-N
    // steps on without tagging, while space tags b.ppm and steps on to c.ppm, which cannot be
    // shown and stays untagged.
    run({typing("j\n"), seeing_picture(KEY_BACKSPACE), typing("\n"), seeing_picture(ctrl('N')),
         seeing_picture(' '), pressing(KEY_ENTER)});
    EXPECT_EQ(listed(), (names{"..", "a.ppm", "b.ppm*", "c.ppm"}));
}

TEST_F(selector, esc_abandons_a_load_and_the_next_one_works)
{
    make_pictures({"a.ppm"});
    // The k and Escape are already waiting when the load begins. The k must be dropped: had it
    // moved the cursor to "..", the next Enter would not show a picture.
    run({typing("j\nk\033"), reading("File view aborted"), typing("\n"), seeing_picture(KEY_ESC)});
}

TEST_F(selector, a_looping_slideshow_goes_round_until_a_file_fails)
{
    make_pictures({"a.ppm", "b.ppm"});
    cfg.slideshow_delay = 1000;
    // The timer leads from a.ppm to b.ppm, and Enter goes round to a.ppm again. Only then is b.ppm
    // spoiled, so the next expiry meets the error.
    run({typing("\t"), reading("No files tagged"), typing("L"),
         reading("Loop in slideshow now enabled"), typing("T\t"), expire_timer,
         seeing_picture(KEY_ENTER),
         [] {
             write_file("b.ppm", "P6 0 0 255\n");
             expire_timer();
         },
         reading("Error reading file - corrupt or short file")});
}

TEST_F(selector, closing_the_window_unwinds_from_any_depth)
{
    make_pictures({"a.ppm", "b.ppm"});
    cfg.slideshow_loop = true;
    // The window closes at a prompt opened during a slideshow. run() is not used, as its extra
    // Escape is not what should end the selector here.
    user_will({typing("T\t"), typing(":"), close_window});
    fs_init_screen();
    file_selector();
}

TEST_F(selector, an_unreadable_directory_leads_home)
{
    make_pictures({"home.ppm", "locked/a.ppm"});
    // Mode 0111 lets a process enter the directory but not list it. Root would ignore this, hence
    // the ordinary user.
    chmod("locked", 0111);
    as_ordinary_user(scratch, [] {
        run({typing("Glocked\n"), reading("Directory unreadable - going to $HOME...")});
        EXPECT_EQ(listed(), (names{"..", "locked", "home.ppm"}));
    });
    chmod("locked", 0755);
}

TEST_F(selector, commands_on_an_empty_list_do_nothing)
{
    fs::create_directory("gone");
    fs::current_path("gone");
    // Removing the current directory leaves a list without even "..", so a cursor of 0 points at
    // no entry.
    fs::remove("../gone");
    run({[] {
        EXPECT_EQ(fs_count(), 0);
        type("\n tnTN:CMDRjlga");
        press(KEY_END);
        press(KEY_DELETE);
        // The first click lands on the scrollbar and the second where the first cell would be.
        click({300, 465});
        click({50, 100});
    }});
}

TEST_F(selector, a_run_stops_at_the_first_failure_and_keeps_the_rest_tagged)
{
    // The %s in the name shows up any message that uses a file name as its format.
    make_pictures({"a.ppm", "b%s.ppm", "c.ppm"});
    write_file("dest/b%s.ppm", "theirs");
    run({typing("TCdest\n"), reading("Error copying b%s.ppm"),
         [] {
             EXPECT_EQ(files_in("dest"), (names{"a.ppm", "b%s.ppm"}));
             // Copying left a.ppm tagged, so its copy must go before the move can get past it and
             // fail on b%s.ppm.
             fs::remove("dest/a.ppm");
             type("Mdest\n");
         },
         reading("Error moving b%s.ppm")});
    EXPECT_EQ(listed(), (names{"..", "dest", "b%s.ppm*", "c.ppm*"}));
    EXPECT_EQ(read_file("dest/b%s.ppm"), "theirs");
}

TEST_F(selector, esc_stops_a_run_before_the_next_file)
{
    make_pictures({"a.ppm", "b.ppm", "c.ppm"});
    cfg.reload_delay = 5;
    // Escape is queued behind the y, yet a.ppm is still deleted, because a run looks for it
    // between files.
    run({typing("TDy\033"), reading("File delete aborted")});
    EXPECT_EQ(listed(), (names{"..", "b.ppm*", "c.ppm*"}));
    EXPECT_EQ(files_in("."), (names{"b.ppm", "c.ppm"}));
}

TEST_F(selector, what_cannot_be_done_is_refused_with_the_reason)
{
    make_pictures({"a.ppm", "b.ppm"});
    run({typing("C"),           reading("No files tagged and cursor not on a file"),
         typing("D"),           reading("No files tagged and cursor not on a file"),
         typing("jCnowhere\n"), reading("Error - directory cannot be accessed"),
         typing("Mb.ppm\n"),    reading("Error - destination is not a directory"),
         typing("Rb.ppm\n"),    reading("File already exists"),
         typing("R../c.ppm\n"), reading("File must remain in current directory"),
         typing("Gnowhere\n"),  reading("Error changing directory"),
         pressing(KEY_DELETE),  reading("Really delete a.ppm?", 'n'),
         typing("D"),           reading("Really delete a.ppm?", 'n'),
         typing("tD"),          reading("Really delete ALL tagged files?", KEY_ESC),
         typing("C\nRx\033")});
    EXPECT_EQ(files_in("."), (names{"a.ppm", "b.ppm"}));
    EXPECT_EQ(listed(), (names{"..", "a.ppm*", "b.ppm"}));
}

TEST_F(selector, deleting_with_nothing_tagged_asks_about_the_file_that_goes)
{
    make_pictures({"a.ppm", "b.ppm", "c.ppm"});
    // Once b.ppm is gone the cursor rests on c.ppm, which the second D deletes without asking.
    run({typing("jjD"), reading("Really delete b.ppm?", 'y'), reading("File deleted OK"),
         [] {
             cfg.no_delete_single_prompt = true;
             type("D");
         },
         reading("File deleted OK")});
    EXPECT_EQ(files_in("."), (names{"a.ppm"}));
    EXPECT_EQ(listed(), (names{"..", "a.ppm"}));
}

TEST_F(selector, a_click_opens_the_cell_it_began_on_unless_a_key_intervenes)
{
    make_pictures({"a.ppm"});
    const user_step press_on_the_file = [] {
        move_mouse({50, 200});
        press_button(SDL_BUTTON_LEFT);
    };
    const user_step release_on_the_title = [] {
        move_mouse({200, 20});
        release_button(SDL_BUTTON_LEFT);
    };
    // The first release opens the file although the pointer has moved to the title. After the n,
    // the same release counts as a click on the title, which asks for a directory.
    run({press_on_the_file, release_on_the_title, seeing_picture(KEY_ESC), press_on_the_file,
         typing("n"), release_on_the_title, typing("nowhere\n"),
         reading("Error changing directory")});
}

} // namespace
} // namespace tib
