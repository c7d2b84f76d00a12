// The pop-up menu.
#include "screen/mouse.h"
#include "ui/popup_menu.h"
#include "ui/text.h"
#include "ui_test.h"

namespace tib {
namespace {

using testing::Each;

// Two full columns. Row n has the key 100 + n; row 1 is a separator and row 2 is inactive.
struct popup_menu : ui_test {
    popup_menu()
    {
        for (int row = 0; row < 34; ++row)
            items.push_back({row != 2, "Row", 100 + row});
        items[1] = POPUP_SEPARATOR;
    }

    // Hands the menu what the user does until it asks to be closed, and returns its key.
    key_code run(bool left_held = false)
    {
        // The menu has to be drawn before any event is handed to it, because popup_menu_hit()
        // finds no row until then.
        popup_menu_draw(items, selector_colours());
        for (;;) {
            // An empty result keeps the menu open. KEY_NONE is a result like any other, and ends
            // the loop as a dismissal.
            if (const auto key = popup_menu_event(items, wait_key_or_mouse(console_fd), left_held))
                return *key;
        }
    }

    std::vector<popup_item> items;
};

TEST_F(popup_menu, rows_are_buttons_in_columns_of_17)
{
    // Each column adds 146 pixels to a margin of 8: 8 + 146 = 154, and the 18th row opens a second
    // column, which makes 8 + 2 * 146 = 300.
    EXPECT_EQ(popup_menu_size(std::span(items).first(17)), (extent{154, 480}));
    EXPECT_EQ(popup_menu_size(std::span(items).first(18)), (extent{300, 480}));

    popup_menu_draw(items, selector_colours());
    EXPECT_THAT(pixels_in({340, 100, 342, 100}), Each(LIGHT));
    // Rows are 27 pixels apart from y = 8, and a button fills 25 of them. Row 0 ends at 32, so
    // rows 33 to 61 hold the gap below it and the separator, which has no button.
    EXPECT_THAT(pixels_in({343, 33, 493, 61}), Each(MEDIUM));
    // The top left and bottom right corners of the last button: 8 + 16 * 27 = 440, and 24 rows
    // further down is 464.
    EXPECT_EQ(pixel_at(494, 440), LIGHT);
    EXPECT_EQ(pixel_at(631, 464), DARKEST);
    EXPECT_TRUE(shows_text({353, 12}, TEXT_NORMAL, "Row", BLACK));
    EXPECT_TRUE(shows_text({353, 66}, TEXT_NORMAL, "Row", DARK));
}

TEST_F(popup_menu, it_covers_just_what_it_saves_in_every_kind_of_mode)
{
    const struct {
        int mode;
        box edge;
    } cases[] = {
        {MODE_640X480X4, {340, 0, 639, 479}},  {MODE_360X480X8, {210, 0, 359, 479}},
        {MODE_800X600X8, {500, 0, 799, 479}},  {MODE_640X480X16, {340, 0, 639, 479}},
        {MODE_640X480X24, {340, 0, 639, 479}}, {MODE_640X480X32, {340, 0, 639, 479}},
    };
    // The menu keeps to the right edge, 640 - 300 = 340. With 360 columns it takes half as many of
    // them, 360 - 150 = 210, but its height stays at 480 rows.
    for (const auto& [mode, edge] : cases) {
        show_backdrop(mode);
        const auto before = screen_pixels();
        saved_area covered = popup_menu_save(items);
        popup_menu_draw(items, selector_colours());
        EXPECT_EQ(changed_since(before), edge) << "mode " << mode;
        EXPECT_TRUE(restore_area(covered));
        EXPECT_TRUE(screen_pixels() == before) << "mode " << mode;
        // The first restore uses up the saved area, so a second one has nothing to put back.
        EXPECT_FALSE(restore_area(covered));
    }
}

TEST_F(popup_menu, a_point_hits_a_row_a_gap_or_the_outside)
{
    // Has to stay ahead of the loop, which draws the menu. Until then even a point on no row gives
    // KEY_NONE and not POPUP_OUTSIDE.
    EXPECT_EQ(popup_menu_hit(items, {400, 10}), KEY_NONE) << "nothing has been drawn";
    // A row is hit over all its 27 pixels, so y = 34 still counts as row 0 though its button ends
    // at 32. Rows 35 and 62 belong to the separator and the inactive row.
    const struct {
        int mode;
        point at;
        key_code hit;
    } cases[] = {
        {MODE_640X480X8, {348, 8}, 100},           {MODE_640X480X8, {485, 34}, 100},
        {MODE_640X480X8, {486, 8}, KEY_NONE},      {MODE_640X480X8, {340, 8}, KEY_NONE},
        {MODE_640X480X8, {400, 35}, KEY_NONE},     {MODE_640X480X8, {400, 62}, KEY_NONE},
        {MODE_640X480X8, {494, 8}, 117},           {MODE_640X480X8, {631, 466}, 133},
        {MODE_640X480X8, {339, 8}, POPUP_OUTSIDE}, {MODE_800X600X8, {600, 480}, POPUP_OUTSIDE},
        {MODE_360X480X8, {214, 8}, 100},           {MODE_360X480X8, {282, 8}, 100},
        {MODE_360X480X8, {283, 8}, KEY_NONE},      {MODE_360X480X8, {287, 8}, 117},
    };
    for (const auto& [mode, at, hit] : cases) {
        show_backdrop(mode);
        popup_menu_draw(items, selector_colours());
        EXPECT_EQ(popup_menu_hit(items, at), hit) << testing::PrintToString(at);
    }
}

TEST_F(popup_menu, only_the_first_row_with_the_text_is_switched)
{
    items[5].label = items[6].label = " ...grey/colour";
    // Part of a label is enough to match. Text that occurs nowhere must leave the rows as they
    // are.
    popup_menu_set_active(items, "grey/", false);
    popup_menu_set_active(items, "nowhere", false);
    EXPECT_FALSE(items[5].active);
    EXPECT_TRUE(items[6].active);
}

TEST_F(popup_menu, it_stays_open_until_a_row_is_chosen_or_it_is_dismissed)
{
    // These go to keys that mean nothing here, the right button, the separator (rows 35 to 61),
    // inactive row 2 (62 to 88) and at last row 3, which starts at 8 + 3 * 27 = 89.
    user_will({
        [] { type("q\n"); },
        [] {
            click({400, 10}, SDL_BUTTON_RIGHT);
        },
        [] {
            click({400, 40});
        },
        [] {
            click({400, 70});
        },
        [] {
            click({400, 95});
        },
    });
    EXPECT_EQ(run(), 103);

    for (const user_step& dismiss :
         std::vector<user_step>{[] { press(KEY_ESC); }, [] { press('x'); },
                                [] {
                                    click({9, 9});
                                },
                                close_window}) {
        user_will({dismiss});
        EXPECT_EQ(run(), KEY_NONE);
    }
}

TEST_F(popup_menu, a_button_held_since_before_it_opened_chooses_nothing)
{
    move_mouse({400, 10});
    press_button(SDL_BUTTON_LEFT);
    // Takes the press off the queue before the menu opens, so the menu sees just the release over
    // row 0, which must not choose key 100.
    wait_key_or_mouse(console_fd);
    user_will({[] { release_button(SDL_BUTTON_LEFT); }, [] { click({400, 95}); }});
    EXPECT_EQ(run(true), 103);
}

} // namespace
} // namespace tib
