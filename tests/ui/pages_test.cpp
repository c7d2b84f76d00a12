// Full-screen pages.
#include "config/settings.h"
#include "screen/mouse.h"
#include "ui/colours.h"
#include "ui/pages.h"
#include "ui/text.h"
#include "ui_test.h"

namespace tib {
namespace {

using testing::Each;
using pages = ui_test;

// Raw pixel values that a page leaves on screen in a 256-colour mode. They are the page's own and
// not the fixture's, although 3 is also DARK's number.
constexpr int BACKGROUND = 3;
constexpr int TEXT = 15;

// One backslash parts a line at columns 90 and 282, two part it at 40 and 424, and a later one
// stays in the text, as in d\e. The empty string ends the page.
constexpr std::string_view lines[] = {"one", "a\\b", " ", "c\\\\d\\e", "", "never shown"};

bool shows_centred(int y, int size, std::string_view text)
{
    return shows_text({(vga_width() - text_width(size, text)) / 2, y}, size, text, TEXT);
}

TEST_F(pages, lines_stand_in_columns_in_the_selectors_mode)
{
    // The backdrop is in another mode than fs_mode, so the page has to switch modes itself for the
    // texts to be centred on 1024 columns.
    show_backdrop(MODE_640X480X32);
    fs_mode = MODE_1024X768X8;
    user_will({[] {
        EXPECT_TRUE(shows_centred(64, TEXT_TITLE, "Title"));
        EXPECT_TRUE(shows_centred(118, TEXT_NORMAL, "- click button or press a key to return -"));
        EXPECT_TRUE(shows_text({192 + 90, 176}, TEXT_NORMAL, "one", TEXT));
        EXPECT_TRUE(shows_text({192 + 90, 208}, TEXT_NORMAL, "a", TEXT));
        EXPECT_TRUE(shows_text({192 + 282, 208}, TEXT_NORMAL, "b", TEXT));
        EXPECT_TRUE(shows_text({192 + 40, 272}, TEXT_NORMAL, "c", TEXT));
        EXPECT_TRUE(shows_text({192 + 424, 272}, TEXT_NORMAL, "d\\e", TEXT));
        EXPECT_THAT(pixels_in({192 + 52, 240, 192 + 423, 303}), Each(BACKGROUND));
        // Lines are 32 rows apart from row 176 on, so the empty one would start at 304 and the
        // last at 336. From there down the page must be bare.
        EXPECT_THAT(pixels_in({1, 304, 1022, 766}), Each(BACKGROUND));
        press('q');
    }});
    show_help_page(console_fd, "Title", lines);
    EXPECT_EQ(rgb_at(0, 0), 0xa1a1a1u);
    EXPECT_EQ(rgb_at(1, 1), 0x797979u);
    EXPECT_EQ(rgb_at(1023, 767), 0x505050u);
    EXPECT_EQ(current_palette()[TEXT], cfg.col_black);
}

TEST_F(pages, in_16_colours_the_background_is_entry_0)
{
    show_backdrop(fs_mode = MODE_640X480X4);
    user_will({[] { press(' '); }});
    show_help_page(console_fd, "Title", {});
    // In this size the prompt stands at row 73, so a page without lines is bare from row 100 down.
    EXPECT_THAT(pixels_in({1, 100, 638, 478}), Each(0));
    EXPECT_EQ(rgb_at(1, 1), 0x797979u);
}

TEST_F(pages, a_release_ends_a_page_unless_the_mouse_is_off)
{
    for (const int button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
        // The release is a step of its own, because the page has to go on waiting after the press.
        user_will({[] {
                       move_mouse({9, 9});
                   },
                   [=] { press_button(button); }, [=] { release_button(button); }});
        show_help_page(console_fd, "Title", lines);
    }

    mouse_enabled = false;
    // The click has to be passed over here, so a second step is needed to end the page: closing
    // the window.
    user_will({[] { click({9, 9}); }, close_window});
    show_help_page(console_fd, "Title", lines);
    EXPECT_TRUE(shows_centred(73, TEXT_NORMAL, "- press a key to return -"));
}

TEST_F(pages, the_notice_and_the_warranty_fit_the_smallest_screen_in_every_font)
{
    for (const bool line_text : {false, true}) {
        cfg.line_text = line_text;
        for (const auto show : {show_about_notice, show_warranty}) {
            user_will({[] { press(' '); }});
            show(console_fd);
            // Ink in the right or bottom margin would mean that a line, or the text as a whole,
            // has outgrown the page.
            EXPECT_THAT(pixels_in({620, 1, 638, 478}), Each(BACKGROUND));
            EXPECT_THAT(pixels_in({1, 460, 638, 478}), Each(BACKGROUND));
        }
    }
}

} // namespace
} // namespace tib
