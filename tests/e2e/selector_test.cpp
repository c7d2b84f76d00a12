// The file selector, in its window.
#include "base/strings.h"
#include "desktop.h"

#include <csignal>

namespace tib {
namespace {

namespace fs = std::filesystem;
using testing::FieldsAre;
using testing::StartsWith;

// Works the file selector by keys, clicks and menu over a small directory of known pictures. A
// test opens the program, waits for the cursor or a picture after each group of keys, and finally
// leaves and compares the tagged names that -T prints, which tell where the cursor really was and
// what the list held. The pictures are plain squares of different colours, so one pixel shows
// which of them is on the screen.
struct selector : desktop {
    // The list is "..", "sub", a.ppm, b.tga, c.pgm; each order sorts the three differently.
    void SetUp() override
    {
        // Name, side, colour and age in hours. By extension the order is c, a, b, by size c, b, a,
        // and by date, oldest first, b, a, c.
        const std::tuple<const char*, int, std::uint32_t, int> files[] = {
            {"a.ppm", 70, RED, 2}, {"b.tga", 60, GREEN, 3}, {"c.pgm", 50, BLUE, 1}};
        for (const auto& [name, side, colour, age] : files) {
            write_file(name, ppm_file({side, side}, colour));
            fs::last_write_time(name, fs::last_write_time(name) - std::chrono::hours(age));
        }
        // With ".." in front, the number in a name is also its place in the list, and the list has
        // 100 entries.
        for (int i = 1; i < 100; ++i)
            write_file(string_printf("sub/%02d.gif", i), "");
    }

    void open(const command_line& arguments = {"-T"})
    {
        start(arguments);
        ASSERT_TRUE(sees_cursor(0));
    }

    std::string tagged_on_leaving()
    {
        keys("x");
        // This also lets go of the program, so a test can open it again in a loop.
        const process_result ending = result();
        EXPECT_EQ(ending.status, 0) << ending.err;
        return ending.out;
    }
};

TEST_F(selector, moves_pages_and_tags)
{
    open({"-T", "sub"});
    // Tagging moves the cursor on one. Down and t tag 01 and lead to 2, Right goes a column of
    // four to 6, space tags that, and Next goes four columns from 7 to 23. The list has scrolled
    // by one column, so 23 sits in cell 19.
    keys("Down t Right space Next");
    ASSERT_TRUE(sees_cursor(19));
    // End is 99. From there ctrl+u goes back 16 to 83, Left to 79 and Up to 78. "g 5" goes to five
    // tenths of the list, which is 50.
    keys("t End t ctrl+u Left Up t g 5 t Home");
    ASSERT_TRUE(sees_cursor(0));
    EXPECT_EQ(tagged_on_leaving(), "01.gif\n06.gif\n23.gif\n50.gif\n78.gif\n99.gif\n");
}

TEST_F(selector, sorts_four_ways)
{
    // The first case sorts by size before it sorts by name, so that alt+n has something to change.
    const std::pair<const char*, const char*> cases[] = {{"alt+s alt+n", "a.ppm\nb.tga\nc.pgm\n"},
                                                         {"alt+e", "c.pgm\na.ppm\nb.tga\n"},
                                                         {"alt+s", "c.pgm\nb.tga\na.ppm\n"},
                                                         {"alt+d", "b.tga\na.ppm\nc.pgm\n"}};
    for (const auto& [sort_keys, order] : cases) {
        open();
        keys(std::string("T ") + sort_keys);
        EXPECT_EQ(tagged_on_leaving(), order);
    }
}

TEST_F(selector, enters_a_directory_and_finds_its_place_on_coming_back)
{
    open();
    keys("Down Return Right Right");
    ASSERT_TRUE(sees_cursor(8));
    // Home is "..", and coming out by it must put the cursor on "sub", not at the top.
    keys("Home Return");
    ASSERT_TRUE(sees_cursor(1));
    keys("Down t");
    EXPECT_EQ(tagged_on_leaving(), "a.ppm\n");
}

TEST_F(selector, steps_through_pictures_from_the_viewer)
{
    open();
    keys("j j Return");
    ASSERT_TRUE(sees_picture(RED));
    keys("Return");
    ASSERT_TRUE(sees_picture(GREEN));
    // In the viewer space tags the picture and goes on, while Return only goes on, so b.tga alone
    // is printed at the end.
    keys("space");
    ASSERT_TRUE(sees_picture(BLUE));
    keys("BackSpace");
    ASSERT_TRUE(sees_picture(GREEN));
    keys("Escape");
    ASSERT_TRUE(sees_cursor(3));
    EXPECT_EQ(tagged_on_leaving(), "b.tga\n");
}

TEST_F(selector, leaves_the_16_colour_mode_for_a_file_that_fails)
{
    write_file("d.pgm", pgm_file({100, 100}, 128));
    write_file("e.ppm", "P6 0 0 255\n");
    open();
    keys("End Up Return");
    // A grey of 128 is 32 in six bits, which the screen shows as 32 * 255 / 63 = 129, or 0x81.
    ASSERT_TRUE(sees_picture(0x818181));
    keys("0");
    // The same grey comes out differently in the 16-colour mode, so this pixel tells which mode is
    // in use.
    ASSERT_TRUE(sees_picture(0x858585));
    keys("Escape");
    ASSERT_TRUE(sees_cursor(5));
    // The file has no width or height, so loading it fails, and the next picture must appear in
    // the mode used before.
    keys("Down Return");
    answer();
    keys("Up Return");
    EXPECT_TRUE(sees_picture(0x818181));
}

TEST_F(selector, shows_the_tagged_files_as_a_slideshow)
{
    open({"-S", "1"});
    // The steps of t and j land on a.ppm and c.pgm, and b.tga between them stays untagged.
    keys("j j t j t Tab");
    ASSERT_TRUE(sees_picture(RED) && sees_picture(BLUE) && sees_cursor(4));
}

TEST_F(selector, answers_clicks_and_the_menu)
{
    open();
    click({60, 300});
    ASSERT_TRUE(sees_picture(RED));
    keys("x");
    ASSERT_TRUE(sees_cursor(2));

    click({200, 400}, RIGHT_BUTTON);
    ASSERT_TRUE(sees({340, 200}, LIGHT));
    // The entry is number 10 counting from 0, with 27 pixels to each.
    click({400, 8 + 10 * 27 + 10}); // "Tag"
    // Tagging has moved the cursor on from cell 2, and the background is back where the menu was.
    ASSERT_TRUE(sees_cursor(3) && sees({340, 200}, MEDIUM));
    EXPECT_EQ(tagged_on_leaving(), "a.ppm\n");
}

TEST_F(selector, scrolls_by_the_scrollbar)
{
    const auto thumb_starts_at = [this](int top) {
        // The bar starts at 21 and spreads 598 pixels over 100 entries, so a list scrolled to 80
        // has its thumb at 499.
        return sees({21 + top * 598 / 100, 466}, LIGHT);
    };
    open({"-T", "sub"});
    // The arrow at the end scrolls one column and takes the cursor to the last cell, which is
    // entry 4 + 19 = 23.
    click({625, 466});
    ASSERT_TRUE(thumb_starts_at(4) && sees_cursor(19));
    keys("t");
    ASSERT_TRUE(thumb_starts_at(8));
    // A click beyond the thumb scrolls a whole page of 20, from 8 to 28.
    click({500, 466});
    ASSERT_TRUE(thumb_starts_at(28));
    click({12, 466});
    ASSERT_TRUE(thumb_starts_at(24) && sees_cursor(0));

    // With 24 at the top the thumb runs from 164 to about 283, so the drag takes hold of it. It
    // stops at 80, where the last 20 entries fill the page.
    move_mouse({200, 466});
    button(LEFT_BUTTON, true);
    move_mouse({630, 466});
    button(LEFT_BUTTON, false);
    ASSERT_TRUE(thumb_starts_at(80));
    keys("t");
    EXPECT_EQ(tagged_on_leaving(), "23.gif\n99.gif\n");
}

TEST_F(selector, has_an_alternative_key_layout)
{
    open({"-T", "--dunt-keys"});
    // In this layout alt+equal tags all the files, minus untags a.ppm and moves on to b.tga, and
    // space opens the file under the cursor where it would otherwise tag it.
    keys("alt+equal j j minus space");
    ASSERT_TRUE(sees_picture(GREEN));
    keys("b");
    ASSERT_TRUE(sees_picture(RED));
    keys("ctrl+w");
    ASSERT_TRUE(sees_cursor(2));
    keys("q");
    EXPECT_THAT(result(), FieldsAre(0, "b.tga\nc.pgm\n", ""));
}

TEST_F(selector, copies_moves_renames_and_deletes)
{
    const std::string a = read_file("a.ppm"), b = read_file("b.tga"), c = read_file("c.pgm");
    open();
    type("jjC~/sub\n");
    answer();
    // One step down from a.ppm is b.tga. Once it has moved away, c.pgm takes its place under the
    // cursor and is the file that R renames.
    type("jM~/sub\n");
    answer();
    type("Rd.pgm\nk");
    ASSERT_TRUE(sees_cursor(2));
    keys("Delete");
    answer("y");
    keys("T");
    EXPECT_EQ(tagged_on_leaving(), "d.pgm\n");

    EXPECT_EQ(read_file("sub/a.ppm"), a);
    EXPECT_EQ(read_file("sub/b.tga"), b);
    EXPECT_EQ(read_file("d.pgm"), c);
    EXPECT_FALSE(fs::exists("a.ppm") || fs::exists("b.tga") || fs::exists("c.pgm"));
}

TEST_F(selector, takes_letters_of_other_alphabets_for_no_command)
{
    open();
    // The letter is 0xf8, which is x with the top bit set, and x would leave the program. It is
    // pressed twice because the first press may pass for a change of keyboard. The third goes into
    // the new name's field and must not end up in the name.
    keys("oslash oslash j j R oslash");
    type("z.ppm\n");
    keys("T");
    EXPECT_EQ(tagged_on_leaving(), "b.tga\nc.pgm\nz.ppm\n");
}

TEST_F(selector, asks_about_the_file_that_d_deletes_when_nothing_is_tagged)
{
    // Boxes differ in width with their texts. The top edge of one runs through the centre.
    const auto left_edge_of_message = [this] {
        // Walks left from the centre along the top edge until the colour changes. A wider text
        // gives a smaller x, so equal results are taken for the same message.
        int x = 320;
        while (x > 0 && colour_at({x - 1, 205}) == LIGHT)
            --x;
        return x;
    };
    open();
    keys("D");
    ASSERT_TRUE(sees_message());
    const int on_a_directory = left_edge_of_message();
    answer();
    // On ".." with nothing tagged, copying must give the same answer as deleting.
    keys("C");
    ASSERT_TRUE(sees_message());
    EXPECT_EQ(left_edge_of_message(), on_a_directory);
    answer();

    keys("j j Delete");
    ASSERT_TRUE(sees_message());
    const int about_one_file = left_edge_of_message();
    answer("n");
    keys("D");
    ASSERT_TRUE(sees_message());
    EXPECT_EQ(left_edge_of_message(), about_one_file);
    keys("y");
    // Another box follows the question here, so the test waits for the edge to move; answer()
    // would wait for the light pixel to go.
    ASSERT_TRUE(eventually([&] { return left_edge_of_message() != about_one_file; }));
    answer();
    keys("T");
    EXPECT_EQ(tagged_on_leaving(), "b.tga\nc.pgm\n");
}

TEST_F(selector, makes_and_shows_thumbnails)
{
    open();
    keys("u");
    // The points lie inside cells 2 and 4, where a.ppm and c.pgm are.
    ASSERT_TRUE(sees({69, 63 + 2 * 94 + 57}, RED) && sees({69 + 126, 63 + 57}, BLUE));
    ASSERT_TRUE(sees_cursor(0));
    // The thumbnail file records the size of the picture itself, 60 by 60.
    EXPECT_THAT(read_file(".xvpics/b.tga"), StartsWith("P7 332\n#IMGINFO:60x60 RGB\n"));
}

TEST_F(selector, closing_the_window_in_a_question_deletes_nothing)
{
    open();
    keys("T D");
    ASSERT_TRUE(sees_message());
    close_window();
    // Closing counts as a no but still ends the program in the usual way, with status 0 and the
    // three tagged names printed.
    EXPECT_THAT(result(), FieldsAre(0, "a.ppm\nb.tga\nc.pgm\n", ""));
}

TEST_F(selector, tagged_names_that_cannot_be_written_are_an_error)
{
    // One output accepts nothing and the other is closed from the start. The window must work as
    // usual, and the failure shows only on leaving.
    for (const std::string redirection : {">/dev/full", ">&-"}) {
        launch({"sh", "-c", "exec \"$0\" -T " + redirection, TIB_PROGRAM});
        ASSERT_TRUE(sees_cursor(0));
        keys("T x");
        EXPECT_THAT(result(), FieldsAre(1, "", StartsWith("tib: ")));
    }
}

TEST_F(selector, an_interrupt_leaves_no_half_made_file)
{
    write_slow_picture("a.ppm");
    open();
    keys("u");
    ASSERT_TRUE(sees({6 + 43, 63 + 2 * 94 + 37}, MEDIUM)); // its icon has given way to "Reading"
    // The signal has to come while the thumbnail is being made, and this shows that something has
    // already been put there for it.
    EXPECT_FALSE(fs::is_empty(".xvpics"));
    kill(pid(), SIGINT);
    EXPECT_EQ(result().status, 1);
    // The unfinished thumbnail must be removed on the way out, or it could later be taken for a
    // whole one.
    EXPECT_TRUE(fs::is_empty(".xvpics"));
}

} // namespace
} // namespace tib
