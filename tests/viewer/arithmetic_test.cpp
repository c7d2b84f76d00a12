// The viewer's decisions that need no screen: colours, modes, orientation and file details.
#include "support/scratch_dir.h"
#include "viewer/file_details.h"
#include "viewer/mode_choice.h"
#include "viewer/modesel.h"
#include "viewer/orientation.h"
#include "viewer/palette.h"
#include "viewer_test.h"

#include <climits>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>

namespace tib {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Each entry holds its own index, so an adjusted table can be read directly as a function from
// input to output.
planar_palette greys()
{
    planar_palette palette;
    for (int i = 0; i < 256; ++i)
        palette.red[i] = palette.green[i] = palette.blue[i] = i;
    return palette;
}

TEST(palette, adjustments)
{
    // Contrast works around 128 and normally comes before brightness: 128 + (100 - 128) * 2 + 50 =
    // 122. Reversed, it is 128 + (150 - 128) * 2 = 172. Gamma 2 takes 64 to 255 * sqrt(64 / 255),
    // rounded to 128. The extreme values must end up within 0 to 255, and a NaN gives 0.
    const struct {
        int brightness;
        double contrast, gamma;
        bool reversed;
        int from, to;
    } cases[] = {
        {0, 1, 1, false, 77, 77},          {50, 2, 1, false, 100, 122},
        {50, 2, 1, true, 100, 172},        {0, 0, 1, false, 3, 128},
        {0, -1, 1, false, 28, 228},        {0, 1, 2, false, 64, 128},
        {INT_MAX, 1, 1, false, 1, 255},    {INT_MIN, 1, 1, true, 255, 0},
        {0, 1, 0, false, 254, 0},          {0, 1, -1, false, 0, 255},
        {0, 1, INFINITY, false, 9, 255},   {0, 1, NAN, false, 9, 0},
        {0, INFINITY, 1, false, 129, 255}, {0, NAN, 1, false, 200, 0},
    };
    for (const auto& c : cases) {
        brightness = c.brightness;
        contrast = c.contrast;
        gamma = c.gamma;
        cfg.reverse_bc_order = c.reversed;
        make_adjusted_tables(greys());
        // The distance from the start of the array is the number of the case.
        EXPECT_EQ(adj_green[c.from], c.to) << "case " << &c - cases;
    }
}

TEST(palette, fake_colours_tint_the_greys_in_between)
{
    make_adjusted_tables(greys());
    // Six bits leave one grey for every four entries. Entries 1 to 3 lie between grey 0 and grey
    // 1, and differ by having just some of their channels raised.
    EXPECT_THAT(std::span(viewer_palette6).subspan(1, 4),
                ElementsAre(rgb6{0, 0, 1}, rgb6{1, 0, 1}, rgb6{0, 1, 1}, rgb6{1, 1, 1}));
    EXPECT_EQ(viewer_palette6[255], (rgb6{63, 63, 63}));
}

TEST(palette, the_grey_ramp_follows_the_pictures_colours_and_can_be_matched)
{
    planar_palette palette{};
    palette.red.fill(255);
    // The ramp starts right after the picture's 16 colours and has 64 greys in steps of 4, so
    // entry 16 + 63 = 79 holds 252 and entry 80 is left alone.
    picture_num_colours = 16;
    add_grey_ramp(palette);
    EXPECT_EQ(palette.red[15], 255);
    EXPECT_EQ(palette.blue[79], 252);
    EXPECT_EQ(palette.red[80], 0);

    fill_colour_cache(palette);
    // Colours are asked for in 5 bits a channel. The picture's 16 entries are all the same red,
    // and the first of them wins. A 10 stands for 80, which is grey 20 of the ramp, 20 * 4.
    EXPECT_EQ(closest_colour(30, 1, 0), 0);
    EXPECT_EQ(closest_colour(10, 10, 10), 16 + 20);
}

TEST(palette, a_black_background_takes_the_darkest_colour_and_never_a_lighter_one)
{
    load_noise({3, 1}, 1);
    std::ranges::copy(std::array{0, 5, 9}, picture_data);
    planar_palette palette = greys();
    palette.red[0] = 200;
    // Entry 9 becomes (2, 0, 0), darker than the grey (1, 1, 1) of entry 1, while entry 0 is now a
    // red of 200.
    palette.red[9] = palette.green[9] = palette.blue[9] = 0;
    palette.red[9] = 2;
    // The first pass swaps entries 0 and 9, in the pixels as well as in the palette. In the
    // second, entry 0 is already the darkest, so nothing may move.
    for (int again = 0; again < 2; ++again) {
        move_darkest_to_colour0(palette);
        EXPECT_THAT(std::span(picture_data, 3), ElementsAre(9, 5, 0));
        EXPECT_EQ(palette.red[9], 200);
    }
}

struct modes : testing::Test {
    modes()
    {
        // Every mode that has a size counts as usable, whatever the display could do. This runs
        // anew for each test, which also undoes a mode that another test has switched off.
        for (vga_moderow& mode : vga_modes)
            mode.usable = mode.width != 0;
    }
};

TEST_F(modes, a_picture_gets_the_nearest_mode_of_its_class)
{
    // Mode before, bytes per pixel of the picture, mode after. A mode that already suits the
    // picture is kept, as in {1, 1, 1} and {5, 1, 5}.
    const int cases[][3] = {{1, 1, 1},  {1, 3, 38},  {6, 3, 38}, {5, 1, 5},
                            {4, 3, 38}, {34, 1, 10}, {30, 1, 6}};
    for (const auto& [before, pixel_size, after] : cases) {
        current_mode = before;
        picture_pixel_size = pixel_size;
        pick_mode_like_current();
        EXPECT_EQ(current_mode, after) << "from mode " << before;
    }
}

TEST_F(modes, fitting_takes_the_smallest_that_holds_the_picture)
{
    // Slack is how far a picture may exceed a mode that is still taken to hold it. It is added up
    // with sizes, so INT_MAX has to work without overflowing.
    const auto fit = [](extent size, int slack) {
        cfg.auto_mode_fit = true;
        cfg.auto_mode_fit_diff = slack;
        picture_pixel_size = 1;
        picture_width = size.width;
        picture_height = size.height;
        choose_fitting_mode();
        return current_mode;
    };
    EXPECT_EQ(fit({1100, 800}, 0), 10);
    EXPECT_EQ(fit({700, 550}, 100), 6);
    EXPECT_EQ(fit({700, 400}, 0), 7);
    EXPECT_EQ(fit({10, 10}, 0), 3);
    // If no mode holds the picture, the largest one is taken.
    EXPECT_EQ(fit({9000, 10}, 0), 11);
    EXPECT_EQ(fit({9000, 10}, INT_MAX), 3);
    // mode_allowed counts from 0 where modes count from 1, so entry 6 bars mode 7, which was the
    // answer for this size above.
    cfg.mode_allowed[6] = false;
    EXPECT_EQ(fit({700, 400}, 0), 5);
}

TEST_F(modes, stepping_goes_by_size_and_stops_at_the_ends)
{
    picture_pixel_size = 1;
    current_mode = 2;
    std::vector<int> visited;
    // Each inner loop runs until a step fails, which leaves the mode as it was, so 11 is listed
    // once. The order is by size and not by number, which is why 10 comes before 9.
    for (const bool higher : {true, false}) {
        while (step_mode_resolution(higher))
            visited.push_back(current_mode);
    }
    EXPECT_THAT(visited, ElementsAre(6, 7, 8, 10, 9, 11, 9, 10, 8, 7, 6, 3));
}

TEST_F(modes, keys_choose_within_the_pictures_class)
{
    picture_pixel_size = 3;
    EXPECT_EQ(mode_for_key(f_key(1), false), MODE_NONE);
    EXPECT_EQ(mode_for_key(f_key(1), true), 41);
    EXPECT_EQ(mode_for_key(f_key(10), false), 38);
    // With its own mode unusable, the key falls back to another mode for pictures of three bytes a
    // pixel.
    vga_modes[38].usable = 0;
    EXPECT_EQ(mode_for_key(f_key(10), false), 30);
}

TEST(mode_table, the_check_names_the_row_and_the_fault)
{
    // The real table has to pass first; the check ends the program if it finds a fault.
    check_mode_table();
    // Spoils one field in a copy, so the real table stays intact. Rows count from 0 and modes from
    // 1.
    const auto check_with = [](int mode, int mode_choice::*field, int value) {
        std::vector<mode_choice> table(viewer_mode_table.begin(), viewer_mode_table.end());
        table[mode - 1].*field = value;
        check_mode_table(table);
    };
    // EXPECT_EXIT runs each check in a child process, whose exit code and stderr are compared. A
    // plain string is taken as a regular expression there, so messages with brackets are compared
    // through matchers.
    const auto failed = testing::ExitedWithCode(1);
    EXPECT_EXIT(check_with(3, &mode_choice::bits_per_pixel, 4), failed,
                "modes not in bitspp order");
    EXPECT_EXIT(check_with(3, &mode_choice::mode, 44), failed, "mode out of range");
    EXPECT_EXIT(check_with(3, &mode_choice::width, 321), failed, "width/height inconsistent");
    EXPECT_EXIT(check_with(13, &mode_choice::viewer_key, 261), failed,
                StartsWith("tib: modesel error (320x200x15), key clashes.\n"));
    EXPECT_EXIT(check_with(33, &mode_choice::viewer_key, 274), failed,
                HasSubstr("(1280x1024x32), must match 24-bit key."));
    EXPECT_EXIT(check_with(13, &mode_choice::selector_key, 261), failed, "bad bitspp for fs mode");
    EXPECT_EXIT(check_with(13, &mode_choice::viewer_key, ':'), failed, "key not a permitted");
}

// The pixel of a w by h original that each orientation puts at (x, y).
point original_place(int state, int x, int y, int w, int h)
{
    // Listed in the order of the orientation numbers; w and h are the original's. For a picture of
    // 5 by 3, orientation 4 puts pixel (0, 3 - 1 - 0), the bottom left one, at the top left, which
    // is a clockwise turn.
    const point places[] = {
        {x, y},         {w - 1 - x, h - 1 - y}, {x, h - 1 - y},         {w - 1 - x, y},
        {y, h - 1 - x}, {w - 1 - y, x},         {w - 1 - y, h - 1 - x}, {y, x}};
    return places[state];
}

void expect_view_of(const picture_view& view, int state, const std::uint8_t* original, extent size)
{
    // Orientations from 4 on swap the sides. A failure leaves this function but not the test that
    // called it.
    ASSERT_EQ(view.size, state < 4 ? size : (extent{size.height, size.width}));
    for (int i = 0; i < size.width * size.height; ++i) {
        const int x = i % view.size.width, y = i / view.size.width;
        const point from = original_place(state, x, y, size.width, size.height);
        ASSERT_EQ(std::memcmp(view.row(y) + x * picture_pixel_size,
                              original + (from.y * size.width + from.x) * picture_pixel_size,
                              picture_pixel_size),
                  0)
            << "orientation " << state << " at " << x << ", " << y;
    }
}

TEST(orientations, any_can_be_reached_from_any_and_frames_keep_their_numbers)
{
    constexpr extent FRAME = {71, 45};
    // Counts through all 8 * 8 pairs: pair 21 goes from orientation 2 to orientation 5.
    for (int pair = 0; pair < 64; ++pair) {
        const auto from = static_cast<orientation>(pair / 8),
                   to = static_cast<orientation>(pair % 8);
        for (const int pixel_size : {1, 3}) {
            // The three frames lie one below another in a single picture, so a turn that treated
            // it as one piece would mix them up.
            load_noise({FRAME.width, 3 * FRAME.height}, pixel_size);
            picture_num_images = 3;
            const std::vector<std::uint8_t> original(picture_data, picture_row(picture_height));
            // Two changes in a row are compared with the untouched original, so a fault in either
            // shows.
            orient_change_state(ORIENT_NORMAL, from, false);
            EXPECT_EQ(orient_change_state(from, to, false), to);
            for (int frame = 0; frame < 3; ++frame)
                expect_view_of(picture_frame(frame, to), to, &original[frame * original.size() / 3],
                               FRAME);
        }
    }
}

TEST(orientations, each_turn_acts_on_the_picture_as_it_is_shown)
{
    // The number is the orientation that the result must have as seen from the picture before the
    // turn.
    const std::pair<turn, int> effects[] = {
        {turn::clockwise, 4}, {turn::anticlockwise, 5}, {turn::mirror, 3}, {turn::flip, 2}};
    for (int state = 0; state < 8; ++state) {
        for (const auto& [how, effect] : effects) {
            const auto before = static_cast<orientation>(state);
            load_noise({5, 3}, 3);
            // The noise is taken to be in state "before" already, whichever that is. The effect
            // must be the same for all eight.
            const std::vector<std::uint8_t> shown(picture_data, picture_row(picture_height));
            orient_change_state(before, after_turn(before, how), false);
            expect_view_of(whole_picture(), effect, shown.data(), {5, 3});
        }
    }
}

TEST(orientations, stay_put_when_there_is_no_room_to_rotate)
{
    // The buffer would take 3 * 2^60 bytes. That still fits a 64-bit size, but cannot be had.
    picture_width = picture_height = 1 << 30; // never touched: the second buffer is asked for first
    picture_pixel_size = 3;
    EXPECT_EQ(orient_change_state(ORIENT_FLIPPED, ORIENT_ANTICLOCKWISE, false), ORIENT_FLIPPED);
}

TEST(file_details, permissions_read_as_ls_writes_them)
{
    // An s or t is small if the execute bit beneath it is set too, and a capital if it is not: in
    // 01776 others lack it, hence the T.
    const std::pair<mode_t, const char*> cases[] = {{0754, "rwxr-xr--"},
                                                    {04755, "rwsr-xr-x"},
                                                    {06644, "rwSr-Sr--"},
                                                    {01777, "rwxrwxrwt"},
                                                    {01776, "rwxrwxrwT"}};
    for (const auto& [mode, text] : cases)
        EXPECT_EQ(mode_string(mode), text);
}

TEST(file_details, keep_to_seven_rows_whatever_the_name)
{
    const scratch_dir scratch;
    // The expected time is written in UTC, so the zone of the machine must not count.
    setenv("TZ", "UTC", 1);
    tzset();
    // The newline must become an underscore, or it would add a row, and the %s must come out as it
    // is.
    const std::string name = "d/two\nlines%s";
    // One byte more than 1024, so the size is rounded up to 2k.
    write_file(name, std::string(1025, 'x'));
    chmod(name.c_str(), 0640);
    // The access time comes first and the modification time second. They differ by 3:04 hours, so
    // the text shows which one was read. Both lie beyond what a signed 32-bit time can hold.
    const timespec in_2040[] = {{2'211'753'600, 0}, {2'211'753'600 + 3 * 3600 + 4 * 60, 0}};
    utimensat(AT_FDCWD, name.c_str(), in_2040, 0);

    const std::string text = file_details_text(name, {});
    EXPECT_THAT(text, StartsWith("d/two_lines%s\n2k\n2040-02-02  03:04\nrw-r-----  (640)\n"));
    EXPECT_THAT(text, EndsWith("\nt0 x 0\n"));
    EXPECT_EQ(std::ranges::count(text, '\n'), 7);

    // A thumbnail's IMGINFO line supplies the size in the row marked t. Dimensions passed in by
    // the caller take precedence over it below, and are marked p.
    write_file("d/.xvpics/two\nlines%s", "P7 332\n#other\n#IMGINFO:640x480 RGB\n");
    EXPECT_THAT(file_details_text(name, {}), EndsWith("\nt640 x 480\n"));
    EXPECT_THAT(file_details_text(name, {3, 4}), EndsWith("\np3 x 4\n"));
    EXPECT_EQ(file_details_text("missing", {}), "");
}

} // namespace
} // namespace tib
