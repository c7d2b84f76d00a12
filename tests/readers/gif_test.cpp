// GIF: odd code streams, and composing frames.
#include "loading.h"

#include "support/process.h"

#include <bit>

namespace tib {
namespace {

using testing::ElementsAre;

using gif = reader_test;

// The images here have a minimum code size of 2.
constexpr int CLEAR = 4;
// Entries made while decoding are numbered from 6, the first code after this one.
constexpr int END = 5;

// Index n is grey 10 * n, so a colour tells which entry was used.
const std::string four_greys = raw({0, 0, 0, 10, 10, 10, 20, 20, 20, 30, 30, 30});

std::string screen(int width, int height, const std::string& map = four_greys, int background = 0)
{
    // The low bits hold the power of two of the map's length, less one: 4 entries give 0x81. A map
    // therefore needs a length that is a power of two, and at least 2 entries.
    const int flags = map.empty() ? 0 : 0x80 | (std::countr_zero(map.size() / 3) - 1);
    return "GIF89a" + le16(width) + le16(height) + raw({flags, background, 0}) + map;
}

std::string control(int disposal, int transparent = -1, int delay = 0)
{
    // Without a transparent index the low flag bit is 0, so the index byte written below means
    // nothing.
    return raw({'!', 0xf9, 4, disposal << 2 | (transparent >= 0)}) + le16(delay) +
           raw({transparent, 0});
}

// Sub-blocks of one byte each, so that most codes lie across two.
std::string packed(const std::vector<int>& codes)
{
    std::vector<bool> bits;
    // This is the highest number the next code may have, and it sets the width. From the second
    // code after a clear, each code makes an entry: three codes take 3 bits, and the fourth, which
    // may be 8, takes 4.
    unsigned highest = END - 1;
    for (const int code : codes) {
        // Widths stop at 12 bits, even when more codes follow a full table.
        highest = std::min(highest + 1, 4095U);
        for (int i = 0; i < static_cast<int>(std::bit_width(highest)); ++i)
            bits.push_back(code >> i & 1);
        // The clear code itself is still written in the old width; only the codes after it start
        // again at 3 bits.
        if (code == CLEAR)
            highest = END - 1;
    }
    std::string data = raw({2});
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (i % 8 == 0)
            data += raw({1, 0});
        // Codes fill each byte from its lowest bit upwards.
        data.back() = static_cast<char>(data.back() | bits[i] << i % 8);
    }
    return data;
}

std::string descriptor(point corner, extent size, int flags = 0)
{
    return "," + le16(corner.x) + le16(corner.y) + le16(size.width) + le16(size.height) +
           raw({flags});
}

std::string image(point corner, extent size, std::vector<int> codes, const std::string& map = "")
{
    codes.push_back(END);
    // 0x81 announces a local map of four entries, so a map passed here must have just that many.
    // The final 0 closes the chain of sub-blocks, which packed() leaves open.
    return descriptor(corner, size, map.empty() ? 0 : 0x81) + map + packed(codes) + raw({0});
}

std::string dot(int x, int index, const std::string& map = "")
{
    return image({x, 0}, {1, 1}, {index}, map);
}

TEST_F(gif, code_streams)
{
    const struct {
        const char* what;
        std::vector<int> codes;
        bytes pixels;
    } cases[] = {
        {"an entry", {CLEAR, 1, 2, 6, 7}, {1, 2, 1, 2, 2, 1}},
        {"the entry being made", {1, 6, 7}, {1, 1, 1, 1, 1, 1}},
        {"a code beyond that", {1, 2, 3, 13}, {1, 2, 3, 3, 3, 0}},
        {"an entry straight after clearing", {1, 2, CLEAR, 6}, {1, 2, 255, 0, 0, 0}},
        {"clearing twice", {1, 2, CLEAR, CLEAR, 3, 1, 6}, {1, 2, 3, 1, 3, 1}},
        {"too few pixels", {1}, {1, 0, 0, 0, 0, 0}},
        {"too many", {1, 2, 6, 8, 9, 10, 3}, {1, 2, 1, 2, 1, 2}},
    };
    // A lone image comes out in its own size, whatever its corner and the screen say. In the first
    // case 6 is made as 1, 2 and 7 as 2, 1; in the second each code names the entry that it
    // completes, so 6 is 1, 1 and 7 is 1, 1, 1.
    for (const auto& [what, codes, pixels] : cases)
        EXPECT_EQ(load_contents(screen(1, 1) + image({9, 9}, {3, 2}, codes)).pixels, pixels)
            << what;
}

TEST_F(gif, a_full_table_stays_in_use_until_it_is_cleared)
{
    // The first code makes no entry and each later one does, so entry 4095 is made by codes[4090].
    // The roughly 900 codes after that have to be read at 12 bits without making any more.
    std::vector<int> codes(5000, 1);
    codes[4089] = 2; // entry 4095 is this pixel and the next
    codes.insert(codes.end(), {4095, CLEAR, 3, 6});
    const bytes pixels = load_contents(screen(1, 1) + image({}, {5005, 1}, codes)).pixels;
    ASSERT_EQ(pixels.size(), 5005U);
    EXPECT_THAT(bytes(pixels.begin() + 5000, pixels.end()), ElementsAre(2, 1, 3, 3, 3));
}

TEST_F(gif, a_file_larger_than_any_buffer_with_strings_long_and_short)
{
    // The noisy plasma gives short strings and the flat red rectangle long ones. The fixed seed
    // keeps the picture the same in each run.
    output_of({"convert", "-seed", "1", "-size", "500x400", "plasma:", "-fill", "red", "-draw",
               "rectangle 0,0 499,150", "a.gif"});
    EXPECT_TRUE(load_file("a.gif").as_ppm() == output_of({"convert", "a.gif", "-strip", "ppm:-"}));
}

TEST_F(gif, interlaced_images_shorter_than_the_passes)
{
    // All heights read the same stream 1, 2, 3, 0, 1, and its surplus is dropped. With five rows
    // the passes fill row 0, then 4, then 2, then 1 and 3, which gives 1, 0, 3, 1, 2 from the top.
    const bytes expected[] = {{1}, {1, 2}, {1, 3, 2}, {1, 3, 2, 0}, {1, 0, 3, 1, 2}};
    for (const bytes& rows : expected) {
        const std::string file = screen(1, 1) + descriptor({}, extent(1, rows.size()), 0x40) +
                                 packed({1, 2, 3, 0, 1, END});
        EXPECT_EQ(load_contents(file).pixels, rows);
    }
}

TEST_F(gif, frames_are_composed)
{
    const std::string first = image({}, {3, 1}, {1, 1, 1});
    const struct {
        const char* what;
        std::string images;
        // Frames of three pixels follow one another. "Cleared" is 1 1 1, then 1 2 1, and then 1 0
        // 3: the dot in the middle is wiped to 0 before the next is drawn.
        bytes frames;
    } cases[] = {
        {"kept", dot(0, 1) + dot(1, 2), {1, 0, 0, 1, 2, 0}},
        {"an unknown disposal", control(6) + first + dot(1, 2), {1, 1, 1, 1, 2, 1}},
        {"cleared", first + control(2) + dot(1, 2) + dot(2, 3), {1, 1, 1, 1, 2, 1, 1, 0, 3}},
        {"restored", first + control(3) + dot(1, 2) + dot(2, 3), {1, 1, 1, 1, 2, 1, 1, 1, 3}},
        {"restored to the background", control(3) + first + dot(1, 2), {1, 1, 1, 3, 2, 3}},
        {"transparent",
         first + control(1, 2) + image({}, {2, 1}, {2, 3}) + dot(0, 2),
         {1, 1, 1, 1, 3, 1, 2, 3, 1}},
        {"overhanging",
         control(2) + image({2, 0}, {2, 2}, {1, 2, 3, 3}) + dot(3, 2),
         {0, 0, 1, 0, 0, 0}},
        {"spare bytes after the end code",
         descriptor({}, {1, 1}) + packed({1, END}) + raw({2, 9, 9, 0, 0}) + dot(1, 2),
         {1, 0, 0, 1, 2, 0}},
        {"other extensions, and rubbish at the end",
         first + raw({'!', 0xfe, 1, ',', 0, '!', 0xf9, 1, 8, 0}) + dot(1, 2) + "?",
         {1, 1, 1, 1, 2, 1}},
    };
    for (const auto& [what, images, frames] : cases) {
        // The background is 3, unlike the 0 that fills uncovered and cleared pixels, so the case
        // restored to the background can be told from them.
        EXPECT_EQ(load_contents(screen(3, 1, four_greys, 3) + images).pixels, frames) << what;
        EXPECT_EQ(picture_num_images * 3U, frames.size()) << what;
    }
}

TEST_F(gif, later_colours_take_an_equal_entry_or_a_free_one_or_the_nearest)
{
    // The first colour equals entry 2 of the global map and is shown by it. The last has no equal
    // there and takes entry 4, the first free one.
    const std::string map = raw({20, 20, 20, 1, 2, 3, 90, 90, 90, 99, 101, 100});
    const std::string images = dot(0, 1) + image({}, {2, 1}, {0, 3}, map);
    const loaded roomy = load_contents(screen(2, 1) + images);
    EXPECT_THAT(roomy.pixels, ElementsAre(1, 0, 2, 4));
    EXPECT_EQ(roomy.colour(3), rgb8(99, 101, 100));

    std::string all_greys;
    for (int i = 0; i < 256; ++i)
        all_greys += raw({i, i, i});
    // With all 256 entries in use, (99, 101, 100) has to settle for the nearest, grey 100.
    EXPECT_THAT(load_contents(screen(2, 1, all_greys) + images).pixels, ElementsAre(1, 0, 20, 100));

    // The first image's map has pushed the global one out of its place.
    const loaded displaced = load_contents(screen(1, 1) + dot(0, 1, map) + dot(0, 1));
    EXPECT_EQ(displaced.colour(0), rgb8(1, 2, 3));
    EXPECT_EQ(displaced.colour(1), grey(10));
}

TEST_F(gif, delays_belong_to_one_image_and_frames_stop_at_255)
{
    // The delay of 300 needs both of its bytes, and must not carry over to the second image, which
    // has no control block.
    std::string file = screen(1, 1) + control(0, -1, 300) + dot(0, 1);
    for (int i = 0; i < 260; ++i)
        file += dot(0, 2);
    EXPECT_EQ(load_contents(file).size, extent(1, 255));
    EXPECT_EQ(picture_num_images, 255);
    EXPECT_EQ(picture_frame_delays[0], 300);
    EXPECT_EQ(picture_frame_delays[1], 0);

    // The number of images outlives a load, so loading another format has to reset it.
    load_contents("P1 1 1 0");
    EXPECT_LE(picture_num_images, 1);
}

TEST_F(gif, results)
{
    const std::string start = screen(1, 1) + descriptor({}, {1, 1});
    const struct {
        const char* what;
        std::string file;
        load_result result;
    } cases[] = {
        {"a signature alone", "GIF", PICERR_NOIMAGE},
        {"the trailer first", screen(1, 1) + ";", PICERR_NOIMAGE},
        {"no map", screen(1, 1, "") + dot(0, 1), PICERR_NOCOLMAP},
        {"a local map alone", screen(1, 1, "") + dot(0, 1, four_greys), PICERR_OK},
        {"a map too late", screen(1, 1, "") + dot(0, 1) + dot(0, 1, four_greys), PICERR_NOCOLMAP},
        {"an empty image", screen(1, 1) + image({}, {0, 1}, {}), PICERR_NOMEM},
        {"a huge screen", screen(2048, 2048) + dot(0, 1) + dot(0, 1), PICERR_NOMEM},
        {"huge images on a small one",
         screen(1, 1) + image({}, {1000, 1000}, {}) + image({}, {32767, 32765}, {}), PICERR_NOMEM},
        {"an empty screen", screen(0, 1) + dot(0, 1) + dot(0, 1), PICERR_CORRUPT},
        {"no end code", start + packed({1}), PICERR_CORRUPT},
        {"an entry that is its own prefix", start + packed({1, 7, 1, END}), PICERR_CORRUPT},
        {"codes of 13 bits", start + raw({12, 2, 0x01, 0x10, 0}), PICERR_CORRUPT},
    };
    // In the case of the entry that is its own prefix, 7 is read while 6 is being made, and the
    // next code then makes entry 7 with 7 as its prefix. Following that chain would never end. A
    // minimum code size of 12 would need codes of 13 bits, over the limit of 12.
    for (const auto& [what, file, result] : cases)
        EXPECT_EQ(load_contents(file).result, result) << what;
}

} // namespace
} // namespace tib
