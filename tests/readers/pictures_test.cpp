// What is done with a picture apart from decoding it: dithering, reducing, writing it out.
#include "loading.h"

#include "readers/dither.h"
#include "readers/ppm_writer.h"
#include "readers/reduce.h"

#include <cmath>
#include <random>

namespace tib {
namespace {

using pictures = reader_test;

// The generator starts from its default seed, so equal calls give equal bytes. The shift is done
// before the mask, which drops the low bits of each number.
bytes noise(std::size_t count, int mask = 0xff)
{
    std::minstd_rand random;
    bytes values(count);
    std::ranges::generate(values, [&] { return random() >> 8 & mask; });
    return values;
}

std::string ppm_of(const bytes& samples, extent size)
{
    return "P6\n" + std::to_string(size.width) + " " + std::to_string(size.height) + "\n255\n" +
           std::string(samples.begin(), samples.end());
}

TEST_F(pictures, dithering_holds_where_the_errors_are_largest)
{
    // Values just either side of a level's threshold, among the darkest and the brightest.
    constexpr std::uint8_t hardest[] = {0, 31, 63, 63, 192, 192, 224, 255};
    // At widths 1 and 2 each pixel touches an edge, where errors fall outside the row.
    for (const extent size : {extent{1, 50}, {2, 50}, {200, 200}}) {
        bytes samples = noise(3 * size.width * size.height, 7);
        // The mask of 7 made each sample an index into the eight hardest values, and here it is
        // replaced by the value itself.
        std::ranges::transform(samples, samples.begin(), [&](int i) { return hardest[i]; });
        const std::string file = ppm_of(samples, size);
        EXPECT_TRUE(load_contents(file, PIXEL_INDEXED).pixels ==
                    plainly_dithered(load_contents(file).pixels, size));
    }
}

// Averages a block at every column of a row, and lets the later ones overwrite the earlier.
bytes plainly_reduced(const bytes& indexes, extent size, const planar_palette& palette, extent made)
{
    // Blocks are one pixel larger than the rounded ratio, so neighbours overlap: 800 to 80 gives
    // blocks of 11.
    const int block_width = static_cast<int>(std::lround(1.0 * size.width / made.width)) + 1;
    const int block_height = static_cast<int>(std::lround(1.0 * size.height / made.height)) + 1;
    bytes pixels(3 * made.width * made.height);
    for (int y = 0, last_row = -1; y < size.height; ++y) {
        const int row = y * made.height / size.height;
        // Just the first source row that falls on a target row is averaged. For 600 to 60, row 0
        // is made from y = 0, and y = 1 to 9 are skipped.
        if (std::exchange(last_row, row) == row)
            continue;
        for (int x = 0; x < size.width; ++x) {
            // Several columns share a target pixel and the last one stays. For 800 to 80, x = 0 to
            // 9 all write pixel 0, which ends up as the average of columns 9 to 19.
            std::uint8_t* to = &pixels[3 * (row * made.width + x * made.width / size.width)];
            for (const auto& plane : {palette.blue, palette.green, palette.red}) {
                int sum = 0;
                int count = 0;
                // Blocks are cut off at the right and bottom edges, and count follows, so the
                // average stays true there.
                for (int v = y; v < std::min(y + block_height, size.height); ++v) {
                    for (int u = x; u < std::min(x + block_width, size.width); ++u, ++count)
                        sum += plane[indexes[v * size.width + u]];
                }
                *to++ = sum / count;
            }
        }
    }
    return pixels;
}

TEST_F(pictures, are_reduced_to_fit_both_ways)
{
    const planar_palette palette = make_332_palette();
    // The tighter side sets the scale, and the other is rounded down but never below 1. For 81x60,
    // 60 * 80 / 81 gives 59; for 1000x10, 0.8 becomes 1.
    const std::pair<extent, extent> cases[] = {
        {{800, 600}, {80, 60}}, {{81, 60}, {80, 59}},  {{333, 517}, {38, 60}},
        {{200, 150}, {80, 60}}, {{1000, 10}, {80, 1}}, {{1, 1000}, {1, 60}},
    };
    for (const auto& [size, made] : cases) {
        const bytes indexes = noise(size.width * size.height);
        const small_picture small = make_thumbnail_rgb(indexes.data(), size, palette, {80, 60});
        ASSERT_EQ(small.size, made) << size.width;
        EXPECT_TRUE(small.pixels == plainly_reduced(indexes, size, palette, made)) << size.width;
    }

    // Full red and full blue in 3:3:2. The picture already fits, so it must be neither enlarged
    // nor averaged, and comes back as blue, green, red triples.
    const std::uint8_t red_and_blue[] = {0xe0, 0x03};
    const small_picture same = make_thumbnail_rgb(red_and_blue, {1, 2}, palette, {80, 60});
    EXPECT_EQ(same.size, extent(1, 2));
    EXPECT_EQ(same.pixels, bytes({0, 0, 255, 255, 0, 0}));
}

TEST_F(pictures, are_written_out_as_ppm_or_the_program_fails)
{
    const extent size = {3001, 50}; // rows long enough to be read past the buffer; several blocks
    const std::string file = ppm_of(noise(3 * size.width * size.height), size);
    // This also leaves the file behind under the name "picture", which the loop below loads again.
    const std::string dithered = load_contents(file, PIXEL_INDEXED).as_ppm();
    for (const int pixel_size : {PIXEL_INDEXED, PIXEL_BGR}) {
        // Loaded directly, because load_file frees the picture before it returns and
        // write_ppm_stdout needs it in place.
        ASSERT_EQ(load_picture({.name = "picture", .pixel_size = pixel_size}), PICERR_OK);
        abort_picture_load(); // outside a load, this must leave the picture alone
        testing::internal::CaptureStdout();
        write_ppm_stdout();
        EXPECT_TRUE(testing::internal::GetCapturedStdout() ==
                    (pixel_size == PIXEL_BGR ? file : dithered));

        const auto write_to_full_disk = [] {
            // Each write to /dev/full fails for lack of space. EXPECT_EXIT runs this in a child
            // process, so the stdout of the test itself is not redirected.
            if (std::freopen("/dev/full", "w", stdout))
                write_ppm_stdout();
        };
        EXPECT_EXIT(write_to_full_disk(), testing::ExitedWithCode(1), "^tib: .*No space left");
        free_picture();
    }
}

} // namespace
} // namespace tib
