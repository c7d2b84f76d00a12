// The viewer, in its window.
#include "desktop.h"

#include <csignal>

namespace tib {
namespace {

using testing::FieldsAre;

// Red, green, blue and white, in reading order.
std::string quarters(extent size)
{
    return ppm_file(size, [=](int x, int y) {
        const std::uint32_t colours[] = {RED, GREEN, BLUE, WHITE};
        // The index counts one for the right half and two for the lower one: in 200x100, (100, 0)
        // gives 1, GREEN, and (0, 50) gives 2, BLUE.
        return colours[(x >= size.width / 2) + 2 * (y >= size.height / 2)];
    });
}

struct viewer : desktop {
    void SetUp() override
    {
        // The colours meet at (800, 600), outside a 640x480 view of the top left corner, so the
        // first view is all red and a seam shows only after scrolling.
        write_file("big.ppm", quarters({1600, 1200}));
        write_file("small.ppm", quarters({200, 100}));
        write_file("grey.pgm", pgm_file({100, 100}, 128));
    }
};

TEST_F(viewer, scrolls_zooms_and_scales)
{
    start({"-s", "big.ppm"});
    ASSERT_TRUE(sees({639, 479}, RED));
    keys("Right Right");
    // The seam at column 800 now shows at 600: two presses have moved the view by 200.
    ASSERT_TRUE(sees({600, 0}, GREEN) && sees({599, 0}, RED));
    keys("End");
    ASSERT_TRUE(sees({0, 0}, WHITE));
    keys("z");
    ASSERT_TRUE(sees({319, 239}, RED) && sees({320, 240}, WHITE) && sees({0, 479}, BLUE));
    keys("n d ctrl+v l Escape");
    EXPECT_THAT(result(), FieldsAre(0, " 165  336  320  240\n", ""));
}

TEST_F(viewer, turns_the_picture)
{
    start({"small.ppm"});
    // Centred in 640x480, the picture starts at (640 - 200) / 2 = 220 and (480 - 100) / 2 = 190;
    // turned on its side, at (270, 140).
    ASSERT_TRUE(sees({220, 190}, RED) && sees({219, 190}, BLACK));
    keys("r");
    // A clockwise turn brings the bottom left corner to the top left.
    ASSERT_TRUE(sees({270, 140}, BLUE) && sees({220, 190}, BLACK));
    keys("m");
    ASSERT_TRUE(sees({270, 140}, RED));
    keys("f R");
    ASSERT_TRUE(sees({220, 190}, WHITE));
    keys("alt+n");
    ASSERT_TRUE(sees({220, 190}, RED));
}

TEST_F(viewer, adjusts_the_colours)
{
    write_file("dull.ppm", ppm_file({100, 100}, 0x408080));
    start({"dull.ppm"});
    ASSERT_TRUE(sees_picture(0x408080));
    type(">>");
    // Each > adds 10 to a channel: 0x40 + 20 = 0x54.
    ASSERT_TRUE(sees_picture(0x549494));
    type(";.....");
    // The added 20 is gone, and distances from 128 have grown by a quarter: 128 - 64 * 1.25 = 48 =
    // 0x30, while 0x80 stays.
    ASSERT_TRUE(sees_picture(0x308080));
    type("*2");
    // This starts from the file's 0x40, not from 0x30: 255 * (64 / 255) ^ (1 / 2.2) is about 136 =
    // 0x88.
    ASSERT_TRUE(sees_picture(0x88baba));
}

TEST_F(viewer, changes_mode_and_comes_back_from_help)
{
    start({"grey.pgm"});
    ASSERT_TRUE(sees_picture(0x818181));
    keys("F2");
    ASSERT_TRUE(has_size({800, 600}) && sees({449, 349}, 0x818181));
    keys("question");
    ASSERT_TRUE(has_size({640, 480}) && sees({5, 5}, MEDIUM));
    keys("space");
    ASSERT_TRUE(has_size({800, 600}) && sees({449, 349}, 0x818181));
    keys("0");
    ASSERT_TRUE(has_size({640, 480}) && sees_picture(0x858585));
    keys("8");
    // A left edge at 155 means a picture drawn 50 wide, half its real width: (360 - 50) / 2 = 155.
    ASSERT_TRUE(has_size({360, 480}) && sees({155, 240}, 0x818181) && sees({154, 240}, BLACK));
}

TEST_F(viewer, follows_a_drag_and_the_menu)
{
    start({"-s", "big.ppm"});
    ASSERT_TRUE(sees({639, 479}, RED));
    move_mouse({320, 240}); // where a drag keeps the pointer, so that no warp can race our move
    button(LEFT_BUTTON, true);
    // Column 0 turns green only when the view has moved 800 columns or more, so the move is
    // repeated until it has.
    ASSERT_TRUE(eventually([this] {
        move_mouse({620, 240});
        return colour_at({0, 0}) == GREEN;
    }));
    button(LEFT_BUTTON, false);

    click({100, 100}, RIGHT_BUTTON);
    ASSERT_TRUE(sees({345, 5}, 0x787878));
    click({550, 8 + 27 + 10}); // "Zoom on/off"
    // The second point lay in the menu, so its colour also shows that the picture was painted
    // again there.
    ASSERT_TRUE(sees({0, 479}, BLUE) && sees({345, 5}, GREEN));
}

TEST_F(viewer, repaints_a_window_that_was_covered)
{
    start({"small.ppm"});
    ASSERT_TRUE(sees({220, 190}, RED));
    expose_window();
    ASSERT_TRUE(sees({220, 190}, RED));
}

TEST_F(viewer, plays_an_animation)
{
    write_animation("a.gif", {50, 50}, 20, {"red", "blue"});
    start({"-A", "--fake-cols=off", "a.gif"});
    // Blue is the last frame, so red after it shows that the animation starts over.
    ASSERT_TRUE(sees_picture(BLUE) && sees_picture(RED) && sees_picture(BLUE));
    keys("x");
    EXPECT_THAT(result(), FieldsAre(0, "", "Loading...\r          \r"));
}

TEST_F(viewer, reloads_a_file_that_changes)
{
    start({"-r", "1", "grey.pgm"});
    ASSERT_TRUE(sees_picture(0x818181));
    std::filesystem::rename("small.ppm", "grey.pgm");
    ASSERT_TRUE(sees({220, 190}, RED));
}

TEST_F(viewer, a_key_tapped_while_it_is_busy_does_not_stick)
{
    start({"-s", "-r", "1", "big.ppm"});
    ASSERT_TRUE(sees({639, 479}, RED));
    // While the process is stopped, the press and the release both pile up, and it meets them
    // together when it goes on.
    kill(pid(), SIGSTOP);
    keys("Right");
    kill(pid(), SIGCONT);
    for (const std::uint32_t colour : {GREEN, BLUE}) { // two reloads outlast the repeat delay
        write_file("next.ppm", ppm_file({1600, 480}, colour));
        std::filesystem::rename("next.ppm", "big.ppm");
        ASSERT_TRUE(sees_picture(colour));
    }
    keys("x");
    // One tap is one step of 100. A key taken as still held would have scrolled on, as 1600
    // columns leave room up to 960.
    EXPECT_THAT(result().out, testing::EndsWith(" 100    0  640  480\n"));
}

TEST_F(viewer, esc_gives_up_a_load)
{
    write_slow_picture("slow.pgm");
    start({"-s", "slow.pgm"});
    ASSERT_TRUE(sees({104, 224}, LIGHT));
    keys("Escape");
    EXPECT_THAT(result(), FieldsAre(0, "", ""));
}

TEST_F(viewer, a_bad_file_or_an_interrupt_ends_it_with_status_1)
{
    write_file("bad.gif", "GIF89a");
    start({"bad.gif"});
    EXPECT_THAT(result(), FieldsAre(1, "", "\rtib: error loading file.\n"));

    start({"grey.pgm"});
    ASSERT_TRUE(sees_picture(0x818181));
    kill(pid(), SIGINT);
    EXPECT_THAT(result(), FieldsAre(1, "", ""));
}

TEST_F(viewer, shows_the_files_named_as_a_slideshow_in_that_order)
{
    const std::string deep = std::string(200, 'd') + "/" + std::string(200, 'e') + ".ppm";
    write_file(deep, ppm_file({50, 50}, GREEN));
    write_file("a.ppm", ppm_file({50, 50}, BLUE));
    start({"-S", "1000", deep, "missing.ppm", ".", "a.ppm"});
    // The names are not sorted, or a.ppm would come first. The long delay leaves the next step to
    // the key, which passes over the missing file and the directory.
    ASSERT_TRUE(sees_picture(GREEN));
    keys("Return");
    ASSERT_TRUE(sees_picture(BLUE));
    keys("space");
    EXPECT_THAT(result(), FieldsAre(0, "", ""));

    start({"-S", "1", "-l", deep, "a.ppm"});
    ASSERT_TRUE(sees_picture(BLUE) && sees_picture(GREEN) && sees_picture(BLUE));
}

struct viewer_on_16_bits : desktop {
    viewer_on_16_bits() : desktop(16) {}
};

TEST_F(viewer_on_16_bits, shows_direct_colour)
{
    // This fixture does not derive from viewer, so it has to write its own picture.
    write_file("small.ppm", quarters({200, 100}));
    start({"small.ppm"});
    ASSERT_TRUE(sees({220, 190}, RED) && sees({419, 190}, GREEN) && sees({220, 289}, BLUE));
}

} // namespace
} // namespace tib
