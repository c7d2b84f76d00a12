// Editing a line, and the box that asks for one.
#include "screen/mouse.h"
#include "ui/input_box.h"
#include "ui/line_editor.h"
#include "ui/text.h"
#include "ui_test.h"

#include <cstdlib>

namespace tib {
namespace {

using testing::Each;
using testing::FieldsAre;
using testing::Optional;
using input = ui_test;

// Tests editing in two layers: edit_line() alone, on a text and a cursor, and then input_box() on
// a screen with a scripted user. The box returns only when it is answered, so user_will() has to
// be called first. A step runs once the box has used up the events before it, so what a step
// checks on the screen is the result of the previous step's keys.
TEST(line_editor, keys_move_delete_and_type)
{
    const struct {
        std::vector<key_code> keys;
        std::string_view result; // with a bar for the cursor
    } cases[] = {
        {{KEY_HOME, KEY_LEFT, KEY_BACKSPACE}, "|abcd"},
        {{KEY_END, KEY_RIGHT, KEY_DELETE}, "abcd|"},
        {{ctrl('A'), ctrl('F'), ctrl('D')}, "a|cd"},
        {{ctrl('E'), ctrl('B'), KEY_DEL}, "ab|d"},
        {{KEY_LEFT, KEY_DELETE, KEY_RIGHT, KEY_BACKSPACE}, "a|d"},
        {{' ', '~'}, "ab ~|cd"},
        {{KEY_INSERT, 'x', 'y', 'z'}, "abxyz|"},
        {{KEY_TAB, 'x', KEY_TAB, 'y'}, "abxy|d"},
        {{KEY_UP, alt('a'), f_key(1), ctrl('C'), KEY_CTRL_SPACE}, "ab|cd"},
    };
    for (const auto& [keys, result] : cases) {
        // Each case starts from "ab|cd", inserting. In the case with two tabs, the first switches
        // to overwriting, so 'x' replaces c; the second switches back, so 'y' pushes d along and
        // "abxy|d" is left.
        edited_line line = {"abcd", 2};
        for (const key_code key : keys)
            edit_line(line, key);
        EXPECT_EQ(line.text.insert(line.cursor, "|"), result);
    }
}

TEST(line_editor, a_full_line_can_be_overwritten_but_does_not_grow)
{
    edited_line line;
    // One key more than fits: the line stops at 255 characters.
    for (int i = 0; i < 256; ++i)
        edit_line(line, 'a');
    // The line is full, so 'b' is refused while inserting. After KEY_INSERT 'c' replaces the last
    // character, and 'd' is refused again, because at the end it would make the line longer.
    for (const key_code key : std::vector<key_code>{KEY_LEFT, 'b', KEY_INSERT, 'c', 'd'})
        edit_line(line, key);
    EXPECT_THAT(line, FieldsAre(std::string(254, 'a') + 'c', 255, false));
}

std::optional<std::string> after_typing(std::string_view keys)
{
    user_will({[=] { type(keys); }});
    return input_box(console_fd, "Name?");
}

TEST_F(input, enter_gives_the_line_and_esc_nothing)
{
    EXPECT_THAT(after_typing("abc\b\n"), Optional(std::string("ab")));
    EXPECT_EQ(after_typing("abc\x1b"), std::nullopt);
    EXPECT_THAT(after_typing("\n"), Optional(std::string()));

    // The window is closed only after "abc" has been taken in, so a line already typed is dropped
    // too.
    user_will({[] { type("abc"); }, close_window});
    EXPECT_EQ(input_box(console_fd, "Name?"), std::nullopt);
}

TEST_F(input, a_leading_tilde_is_the_home_directory)
{
    setenv("HOME", "/home/me", 1);
    EXPECT_EQ(after_typing("~\n"), "/home/me");
    // Only the tilde itself is replaced, and no slash is added, so "~x" runs on as "/home/mex".
    // The later tilde stays.
    EXPECT_EQ(after_typing("~x/~\n"), "/home/mex/~");
    EXPECT_EQ(after_typing("a~\n"), "a~");
    unsetenv("HOME");
    // Without HOME the tilde becomes nothing.
    EXPECT_EQ(after_typing("~/x\n"), "/x");
}

TEST_F(input, the_field_shows_the_line_and_its_cursor)
{
    const auto before = screen_pixels();
    user_will({
        [] { type("1234\b\x02"); },
        [&] {
            EXPECT_EQ(changed_since(before), (box{10, 195, 630, 285}));
            EXPECT_EQ(pixel_at(19, 239), DARK);
            EXPECT_EQ(pixel_at(621, 276), LIGHT);
            EXPECT_THAT(pixels_in({70, 240, 620, 275}), Each(MEDIUM));
            EXPECT_TRUE(shows_text({40, 210}, TEXT_NORMAL, "Name?", BLACK));
            EXPECT_TRUE(shows_text({40, 250}, TEXT_NORMAL, "123", BLACK));
            // The backspace removed the 4 and \x02, which is Ctrl-B, moved the cursor back under
            // the 3. That is two characters of nine pixels from the start: 40 + 2 * 9 = 58.
            EXPECT_TRUE(shows_text({58, 250}, TEXT_NORMAL, "_", BLACK));
            type(std::string(100, '0'));
        },
        [] {
            // The line now has 103 characters and would need over 900 pixels, so the field cuts it
            // short with dots and shows the cursor behind them, 60 characters in.
            EXPECT_TRUE(shows_text({40 + 60 * 9, 250}, TEXT_NORMAL, ".._", BLACK));
            press(KEY_ENTER);
        },
    });
    input_box(console_fd, "Name?");
    EXPECT_TRUE(screen_pixels() == before);
    EXPECT_EQ(text_width(TEXT_NORMAL, std::string(100, '0')), 900);
}

TEST_F(input, a_long_prompt_keeps_to_the_box_and_a_click_does_not_outlast_it)
{
    for (const int mode : std::vector<int>{MODE_640X480X4, MODE_640X480X8, MODE_640X480X24}) {
        // The depths differ in how pixels are stored, and what was under the box has to come back
        // in each.
        show_backdrop(mode);
        const auto before = screen_pixels();
        user_will({
            [] {
                click({5, 5}, SDL_BUTTON_RIGHT);
            },
            [&] {
                EXPECT_EQ(changed_since(before), (box{10, 195, 630, 285}));
                press(KEY_ENTER);
            },
        });
        input_box(console_fd, std::string(300, 'W'));
        EXPECT_TRUE(screen_pixels() == before) << "mode " << mode;
        // The click came while the box was open. If its release were still remembered, the next
        // one to ask would take it for a new click.
        EXPECT_FALSE(mouse_right_released());
    }
}

} // namespace
} // namespace tib
