// Reading and sorting the list, and where its cells and scrollbar lie.
#include "selector/layout.h"
#include "selector/scrollbar.h"
#include "selector/slideshow.h"
#include "selector_test.h"

#include <numeric>

namespace tib {
namespace {

// Checks how the selector's list is read, sorted, searched and shuffled, and then the arithmetic
// that places cells, pages and the scrollbar thumb. The reading tests fill a scratch directory,
// call fs_read_dir and compare the names left in fs_entries. The layout tests touch no files: they
// set fs_width and fs_height, which the grid is worked out from, and compare exact pixels.
TEST(list, holds_directories_and_pictures_but_nothing_hidden)
{
    const scratch_dir scratch;
    for (const char* name : {"a.GIF", "x.Tiff", "b.jpe", ".gif", ".hidden.gif", "..x.gif", "-dir/f",
                             ".xvpics/f", "notes"})
        write_file(name, "text");
    write_file("picture", "GIF89a");
    mkfifo("pipe.png", 0666);
    fs::create_symlink("nowhere", "broken.jpg");

    fs_read_dir();
    EXPECT_EQ(listed(),
              (names{"-dir", "..", "..x.gif", "a.GIF", "broken.jpg", "pipe.png", "x.Tiff"}));

    // Now contents decide instead of extensions: "picture" gets in by its GIF89a signature, while
    // a.GIF holds plain text and drops out.
    cfg.fs_magic = cfg.show_xvpics_dir = true;
    fs_read_dir();
    EXPECT_EQ(listed(), (names{"-dir", "..", ".xvpics", "picture"}));

    fs::current_path("/");
    fs_read_dir();
    EXPECT_THAT(listed(), testing::Not(testing::Contains("..")));
}

// B.tga's size cut to 32 bits would be 1, putting it first by size, and a.jpg's time would be 0,
// putting it first by time. Equal sizes or times fall back on the name, and directories stay in
// front in each order. The name "\xe9.gif" must sort last, so bytes compare as unsigned.
TEST(list, sorts_by_the_full_width_of_sizes_and_times)
{
    const scratch_dir scratch;
    const struct {
        const char* name;
        std::uintmax_t size;
        std::time_t time;
    } files[] = {{"B.tga", (1ULL << 32) + 1, 20},
                 {"a.jpg", 7, 1LL << 32},
                 {"b.gif", 7, 10},
                 {"\xe9.gif", 2, 10}};
    for (const auto& [name, size, time] : files) {
        write_file(name, "");
        fs::resize_file(name, size);
        // The time is set last because writing and resizing the file would change it again.
        set_time(name, time);
    }
    fs::create_directory("z.bmp");

    const std::pair<sort_order, names> cases[] = {
        {SORT_NAME, {"..", "z.bmp", "B.tga", "a.jpg", "b.gif", "\xe9.gif"}},
        {SORT_EXTENSION, {"..", "z.bmp", "b.gif", "\xe9.gif", "a.jpg", "B.tga"}},
        {SORT_SIZE, {"..", "z.bmp", "\xe9.gif", "a.jpg", "b.gif", "B.tga"}},
        {SORT_TIME, {"..", "z.bmp", "b.gif", "\xe9.gif", "B.tga", "a.jpg"}},
    };
    for (const auto& [order, expected] : cases) {
        fs_sort_order = order;
        fs_read_dir();
        EXPECT_EQ(listed(), expected);
    }
}

TEST(list, an_initial_finds_the_first_file_from_there_on)
{
    fs_entries = {{"zoo", true}, {"Apple"}, {"mango"}, {"zebra"}, {"\xe9t\xe9"}};
    // Apple is passed over because 'A' (65) is below 'a' (97), and zoo because it is a directory.
    EXPECT_EQ(first_file_from('a', 0), 2);
    EXPECT_EQ(first_file_from('z', 0), 3);
    EXPECT_EQ(first_file_from('~', 0), 4);
    fs_entries.resize(1);
    EXPECT_EQ(first_file_from('a', 0), 0);
}

TEST(list, a_shuffle_is_a_fresh_permutation_each_time)
{
    std::vector<int> ordered(1000);
    std::iota(ordered.begin(), ordered.end(), 0);
    auto first = ordered, second = ordered;
    ss_shuffle(first);
    ss_shuffle(second);
    // Both start from the same order, so a generator seeded alike on each call would make them
    // equal.
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::ranges::is_permutation(first, ordered));
}

TEST(layout, columns_and_rows_in_each_mode)
{
    const int cases[][5] = {{640, 480, 5, 17, 4},
                            {800, 600, 6, 22, 5},
                            {1024, 768, 8, 29, 7},
                            {1280, 1024, 10, 40, 10}};
    for (const auto& [width, height, columns, text_rows, visual_rows] : cases) {
        fs_width = width;
        fs_height = height;
        for (const bool visual : {false, true}) {
            cfg.visual = visual;
            EXPECT_EQ(fs_grid().columns, columns);
            EXPECT_EQ(fs_grid().rows, visual ? visual_rows : text_rows);
        }
    }
}

struct small_screen : testing::Test {
    small_screen()
    {
        fs_width = 640;
        fs_height = 480;
    }
};

TEST_F(small_screen, a_cell_is_hit_exactly_where_it_is_drawn)
{
    const cell_grid grid = fs_grid();
    // Cells fill column by column: with 4 rows, index 5 is column 1, row 1. Cells are 126 by 94
    // pixels from (6, 63), which gives 6 + 126 = 132 and 63 + 94 = 157.
    EXPECT_EQ(grid.cell_box(5), (box{132, 157, 257, 250}));
    EXPECT_EQ(grid.cell_at({132, 157}), 5);
    EXPECT_EQ(grid.cell_at({257, 250}), 5);
    EXPECT_EQ(grid.cell_at({131, 156}), 0);
    EXPECT_EQ(grid.cell_at({5, 100}), std::nullopt);
    EXPECT_EQ(grid.cell_at({100, 439}), std::nullopt);
}

TEST_F(small_screen, the_page_moves_by_whole_columns)
{
    // Each row is cursor and top before, then after. A page holds 5 columns of 4, so cursor 20
    // moves the top to 4, and cursor 500 is cut to 99, whose page starts at 80.
    const int cases[][4] = {{19, 0, 19, 0}, {20, 0, 20, 4},   {7, 8, 7, 4},
                            {0, 2, 0, 0},   {500, 0, 99, 80}, {-9, 40, 0, 0}};
    for (const auto& [cursor, top, new_cursor, new_top] : cases)
        EXPECT_EQ(fs_scroll_to_cursor({cursor, top}, 100), (list_position{new_cursor, new_top}))
            << cursor;
    EXPECT_EQ(fs_scroll_to_cursor({3, 0}, 0), list_position{});
}

TEST_F(small_screen, the_thumb_is_in_proportion_but_never_vanishes)
{
    EXPECT_EQ(fs_scrollbar_thumb(0, 100, 20), (box{21, 459, 139, 474}));
    EXPECT_EQ(fs_scrollbar_thumb(80, 100, 20).x0, 21 + 478);
    EXPECT_EQ(fs_scrollbar_thumb(0, 100, 85).width(), 508);
    EXPECT_EQ(fs_scrollbar_thumb(0, 3, 20).width(), 598);
    // In proportion the thumb would be 0 pixels wide, so it keeps 6, ending at the track's right
    // edge. The product 598 * 9'999'996 also needs more than 32 bits.
    EXPECT_EQ(fs_scrollbar_thumb(9'999'996, 10'000'000, 20), (box{613, 459, 618, 474}));

    EXPECT_EQ(fs_scrollbar_x_to_index(0, 100), 0);
    EXPECT_EQ(fs_scrollbar_x_to_index(639, 100), 99);
    EXPECT_EQ(fs_scrollbar_x_to_index(639, 1000), 998);
}

} // namespace
} // namespace tib
