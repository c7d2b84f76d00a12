// The message box, on the selector's screen and away from it.
#include "config/settings.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "ui/msgbox.h"
#include "ui/text.h"
#include "ui_test.h"

#include <string>

namespace tib {
namespace {

using testing::Each;
using testing::ElementsAre;
using message_box = ui_test;

// Tests msgbox() by what it draws, what it answers and what it leaves behind. The box can be seen
// only while msgbox() is waiting, so look_at() queues a step that makes the checks and then
// presses Esc; after the return the screen is compared with a copy taken before. The tests that
// clear fs_screen_up put the box over a picture in another mode, where it has to find colours of
// its own or give the picture up.
constexpr std::string_view TEXT_200_WIDE = "12345678901234567890.....";

// Opens a box, has a look at it and closes it.
void look_at(std::string_view text, msgbox_type type, const user_step& look)
{
    // Capturing by reference is enough, since the step runs inside the msgbox() call below.
    user_will({[&] {
        look();
        press(KEY_ESC);
    }});
    msgbox(console_fd, text, type);
}

TEST_F(message_box, a_message_is_centred_and_leaves_no_trace)
{
    const auto before = screen_pixels();
    look_at(TEXT_200_WIDE, MSGBOX_OK, [&] {
        // The text starts at 220 and is 200 wide, which leaves 20 pixels on either side of it in
        // the box. The box's middle is (320, 240), that of a 640 by 480 screen.
        EXPECT_EQ(changed_since(before), (box{200, 205, 440, 275}));
        EXPECT_THAT(pixels_in({200, 270, 201, 270}), ElementsAre(LIGHT, MEDIUM));
        EXPECT_THAT(pixels_in({438, 270, 440, 270}), ElementsAre(MEDIUM, DARK, DARKEST));
        EXPECT_EQ(pixel_at(300, 240), LIGHT);
        EXPECT_EQ(pixel_at(340, 265), DARKEST);
        EXPECT_TRUE(shows_text({220, 215}, TEXT_NORMAL, TEXT_200_WIDE, BLACK));
    });
    EXPECT_TRUE(screen_pixels() == before);
    EXPECT_TRUE(get_msgbox_screen_restored());
}

TEST_F(message_box, whatever_the_text_nothing_is_drawn_outside_the_box)
{
    const auto before = screen_pixels();
    const std::string wide(4000, '@');
    for (const bool line_text : {false, true}) {
        cfg.line_text = line_text;
        // The texts are far too wide, the same with a line break, empty, with many more lines than
        // usual, and with fields that make little sense as details.
        for (const std::string& text : {wide, wide + '\n', std::string(), std::string(20, '\n'),
                                        std::string("\n\n\n\n\n\nt0\n")}) {
            for (const msgbox_type type : {MSGBOX_OK, MSGBOX_YESNO, MSGBOX_DETAILS}) {
                look_at(text, type, [&] {
                    const box drawn = changed_since(before);
                    EXPECT_GT(drawn.x0, 0);
                    // drawn encloses all changed pixels. If its corners have the colours of the
                    // box's own corners, nothing was changed further out.
                    EXPECT_EQ(pixel_at(drawn.x0, drawn.y0), LIGHT);
                    EXPECT_EQ(pixel_at(drawn.x1, drawn.y1), DARKEST);
                });
                // This stops at the first failure, because pixels left behind would spoil every
                // later comparison with before.
                ASSERT_TRUE(screen_pixels() == before) << "type " << type << ": " << text.size();
            }
        }
    }
    EXPECT_GT(text_width(TEXT_NORMAL, wide), 4000);
}

TEST_F(message_box, text_that_a_tab_pushes_over_the_edge_is_wiped_too)
{
    const auto before = screen_pixels();
    // From 0 to 14 zeros are put before the tab, so it starts at a different place each time and
    // moves "1234" by a different distance.
    for (std::string text = "\t1234"; text.size() < 20; text.insert(0, "0")) {
        look_at(text, MSGBOX_OK, [] {});
        ASSERT_TRUE(screen_pixels() == before) << text;
    }
}

TEST_F(message_box, keys_and_clicks_answer)
{
    const struct {
        msgbox_type type;
        user_step act;
        bool answer;
    } cases[] = {
        {MSGBOX_OK, [] { press(KEY_ENTER); }, true},
        {MSGBOX_OK, [] { press(KEY_ESC); }, true},
        {MSGBOX_OK,
         [] {
             click({340, 265});
         },
         true},
        {MSGBOX_DETAILS,
         [] {
             click({300, 345});
         },
         true},
        {MSGBOX_YESNO, [] { press(KEY_ENTER); }, true},
        {MSGBOX_YESNO, [] { press('y'); }, true},
        {MSGBOX_YESNO,
         [] {
             click({270, 240});
         },
         true},
        {MSGBOX_YESNO, [] { press(KEY_ESC); }, false},
        {MSGBOX_YESNO, [] { press('n'); }, false},
        {MSGBOX_YESNO,
         [] {
             click({370, 265});
         },
         false},
        {MSGBOX_YESNO, close_window, false},
    };
    // user_will() also checks that the case before used up its step.
    for (const auto& [type, act, answer] : cases) {
        user_will({act});
        EXPECT_EQ(msgbox(console_fd, "Well?", type), answer);
    }
    // The type is none of the named ones. No step is queued, so the box has to answer false
    // without waiting, or the test fails.
    EXPECT_FALSE(msgbox(console_fd, "", msgbox_type{3}));
}

TEST_F(message_box, everything_else_is_ignored)
{
    // Every step but the last must leave the box open. If one were taken for an answer, the steps
    // after it would be left over, which fails the next user_will().
    user_will({
        [] { type("YN x"); },
        [] {
            // Yes is hit at column 270 and No at 370; columns 311 and 329 lie in the gap between
            // them. Row 266 is just below row 265, where a click still counts.
            click({311, 250});
        },
        [] {
            click({329, 250});
        },
        [] {
            click({290, 266});
        },
        [] {
            click({290, 250}, SDL_BUTTON_RIGHT);
        },
        [] { press_button(SDL_BUTTON_LEFT); },
        [] { press('n'); },
    });
    EXPECT_FALSE(msgbox(console_fd, "Well?", MSGBOX_YESNO));

    // A plain message takes neither y nor n, so the box has to be still there for Enter.
    user_will({[] { type("yn"); }, [] { press(KEY_ENTER); }});
    msgbox(console_fd, "Well.", MSGBOX_OK);
}

TEST_F(message_box, a_click_from_before_the_question_does_not_turn_no_into_yes)
{
    // The click lands where Yes will be, and the two waits take it in before the box opens. If its
    // release were still remembered, the box would find Yes clicked before it saw the 'n'.
    click({290, 250});
    wait_key_or_mouse(console_fd);
    wait_key_or_mouse(console_fd);
    user_will({[] { press('n'); }});
    EXPECT_FALSE(msgbox(console_fd, "Really?", MSGBOX_YESNO));
}

TEST_F(message_box, over_a_picture_it_finds_its_own_colours_and_gives_them_back)
{
    fs_screen_up = false;
    // The same grey comes out differently at each depth. With 6 bits 0x78 is 30, which widens to
    // 30 * 4 + 30 / 16 = 121, or 0x79; with 5 bits it is 15, which widens to 15 * 8 + 15 / 4 =
    // 123, or 0x7b. At 16 bits only green has 6 bits.
    const struct {
        int mode;
        std::uint32_t background;
    } cases[] = {{MODE_800X600X8, 0x797979},
                 {MODE_640X480X16, 0x7b797b},
                 {MODE_640X480X24, 0x787878},
                 {MODE_640X480X32, 0x787878}};
    for (const auto& test : cases) {
        show_backdrop(test.mode);
        const auto pixels = screen_pixels();
        const palette6 palette = current_palette();
        look_at("Hello", MSGBOX_OK, [&] {
            // Thirty pixels below the middle is plain background, under the button and above the
            // box's edge.
            EXPECT_EQ(rgb_at(vga_width() / 2, vga_height() / 2 + 30), test.background);
        });
        EXPECT_TRUE(screen_pixels() == pixels) << "mode " << test.mode;
        // In the 8-bit mode equal pixels look the same only if the palette is back as well.
        EXPECT_EQ(current_palette(), palette);
        EXPECT_TRUE(get_msgbox_screen_restored());
    }
}

TEST_F(message_box, a_small_or_16_colour_screen_is_given_up)
{
    fs_screen_up = false;
    for (const int mode : {MODE_320X200X8, MODE_360X480X8, MODE_640X480X4}) {
        show_backdrop(mode);
        look_at("Hello", MSGBOX_OK, [] {
            // The box starts at row 205, so the rows above it show that the picture has been
            // cleared away.
            EXPECT_THAT(pixels_in({0, 0, 639, 204}), Each(0));
            EXPECT_EQ(rgb_at(0, 0), 0u);
            EXPECT_EQ(rgb_at(320, 270), 0x797979u);
        });
        // The 16-colour mode is large enough to stay in; the two small ones are left for fs_mode.
        // Either way the picture is gone, and the function below has to say so.
        EXPECT_EQ(vga_getmode(), mode == MODE_640X480X4 ? mode : fs_mode);
        EXPECT_FALSE(get_msgbox_screen_restored());
    }
}

// With this first line the box spans (135, 100) to (505, 380).
std::string details_with(std::string_view dimensions)
{
    // The first six lines make up the upper group and the seventh starts the lower one. The
    // seventh line's first letter is not shown: 'p' gives the title "Details from picture" and 't'
    // "Details from thumbnail".
    return std::string(TEXT_200_WIDE) + "\n2\n3\n4\n5\n6\n" + std::string(dimensions) + "\n8\n";
}

TEST_F(message_box, details_stand_in_two_groups)
{
    const auto before = screen_pixels();
    look_at(details_with("p640 x 480"), MSGBOX_DETAILS, [&] {
        EXPECT_EQ(changed_since(before), (box{135, 100, 505, 380}));
        // A groove is a dark line with a light one beside it. The upper line breaks off after
        // column 149 to leave room for the title, which starts at 155.
        for (const box groove : {box{145, 115, 494, 278}, box{145, 293, 494, 335}}) {
            EXPECT_THAT(pixels_in({149, groove.y0, 150, groove.y0 + 1}),
                        ElementsAre(DARK, MEDIUM, LIGHT, MEDIUM));
            EXPECT_THAT(pixels_in({493, groove.y1 - 1, 494, groove.y1}),
                        ElementsAre(DARK, LIGHT, LIGHT, LIGHT));
        }
        EXPECT_TRUE(shows_text({155, 111}, TEXT_SMALL, "Details from OS", BLACK));
        EXPECT_TRUE(shows_text({275, 130}, TEXT_NORMAL, TEXT_200_WIDE, BLACK));
        // Labels end at column 265, ten pixels before the values, so their start depends on their
        // width. Lines are 24 pixels apart, which puts the sixth at 130 + 5 * 24 = 250.
        const int label_start = 265 - text_width(TEXT_NORMAL, "Group:");
        EXPECT_TRUE(shows_text({label_start, 250}, TEXT_NORMAL, "Group:", BLACK));
        EXPECT_TRUE(shows_text({275, 250}, TEXT_NORMAL, "6", BLACK));
        EXPECT_TRUE(shows_text({155, 289}, TEXT_SMALL, "Details from picture", BLACK));
        EXPECT_TRUE(shows_text({275, 308}, TEXT_NORMAL, "640 x 480", BLACK));
    });
    // A size of 0 x 0 is shown as "unknown", and the title and the value turn from BLACK to DARK.
    look_at(details_with("t0 x 0"), MSGBOX_DETAILS, [] {
        EXPECT_TRUE(shows_text({155, 289}, TEXT_SMALL, "Details from thumbnail", DARK));
        EXPECT_TRUE(shows_text({275, 308}, TEXT_NORMAL, "unknown", DARK));
    });
}

using message_box_without_a_window = screen_test;

TEST_F(message_box_without_a_window, opens_one)
{
    // The screen_test fixture starts the screen layer without setting a mode, so msgbox() has to
    // set one itself, and takes it from fs_mode.
    fs_mode = MODE_800X600X8;
    look_at("Hello", MSGBOX_OK, [] { EXPECT_EQ(vga_getmode(), MODE_800X600X8); });
}

} // namespace
} // namespace tib
