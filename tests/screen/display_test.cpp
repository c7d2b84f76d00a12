// Probing, setting and choosing video modes.
#include "config/settings.h"
#include "screen/display.h"
#include "support/screen_test.h"
#include "support/x_server.h"

namespace tib {
namespace {

using testing::ExitedWithCode;
using modes = screen_test;

TEST(probe, offers_every_palette_mode_and_the_displays_own_depth)
{
    // Declared first, so that the server is still running when SDL shuts down.
    const x_server server(16);
    vga_sdlstartup();
    for (const vga_moderow& mode : vga_modes) {
        const int bits = mode.bits_per_pixel;
        EXPECT_EQ(mode.usable != 0, bits == 4 || bits == 8 || bits == 16) << bits << " bits";
    }
    vga_sdlshutdown();
}

TEST(probe, offers_no_full_screen_that_the_monitor_cannot_hold)
{
    const x_server server(24, "1920x1080");
    // Has to be set before the start-up, which does the probing.
    cfg.fullscreen = true;
    vga_sdlstartup();
    // 1200 rows do not fit on 1080, while the 1024 rows of the next mode do.
    EXPECT_FALSE(vga_modeusable(find_mode(1600, 1200, 8)));
    EXPECT_EQ(vga_setmode(MODE_1280X1024X8), 0);
    vga_sdlshutdown();
}

TEST_F(modes, text_mode_changes_nothing_and_a_bad_mode_is_fatal)
{
    // Makes the child start the test program afresh instead of merely forking, which is unreliable
    // once other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    vga_setmode(MODE_800X600X8);
    EXPECT_EQ(vga_setmode(MODE_TEXT), -1);
    EXPECT_EQ(vga_width(), 800);

    // The braces turn the enumerator into an int, since a list in a for loop needs a single type.
    for (const int mode : {-1, 44, int{MODE_640X480X15}})
        EXPECT_EXIT(vga_setmode(mode), ExitedWithCode(1),
                    "^tib: error: bad vga_setmode\\(-?[0-9]+");
}

TEST_F(modes, the_selector_keeps_its_start_mode_or_takes_the_smallest)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EQ(fs_choosemode(MODE_1024X768X8), MODE_1024X768X8);
    // 320x200 is not a size the selector can use, so it falls back to 640x480.
    EXPECT_EQ(fs_choosemode(MODE_320X200X8), MODE_640X480X8);

    // One mode is ruled out by the settings and another by the display, which leaves 800x600 as
    // the smallest that passes both.
    cfg.mode_allowed[MODE_1024X768X8] = false;
    vga_modes[MODE_640X480X8].usable = 0;
    EXPECT_EQ(fs_choosemode(MODE_1024X768X8), MODE_800X600X8);

    cfg.mode_allowed.fill(false);
    EXPECT_EXIT(fs_choosemode(MODE_640X480X8), ExitedWithCode(1),
                "^tib: a 640x480, 800x600, 1024x768, or 1280x1024 mode is required.\n");
}

} // namespace
} // namespace tib
