// Every variant of every format, as other programs write it.
#include "loading.h"

#include "config/settings.h"
#include "readers/dither.h"
#include "support/process.h"

#include <cstring>

// The entry point that libFuzzer calls, declared here so that the test can call it like an
// ordinary function.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count);

namespace tib {
namespace {

using samples = reader_test;

// Works for either pixel size, since the row length comes from the total. The height must divide
// that exactly, or the loop would step past the beginning.
bytes upside_down(const bytes& pixels, int height)
{
    const std::size_t row = pixels.size() / height;
    bytes turned;
    for (auto end = pixels.end(); end != pixels.begin(); end -= row)
        turned.insert(turned.end(), end - row, end);
    return turned;
}

// Rows are dithered in the order of the file, and BMP counts them from 1.
bytes expected_indexes(const std::string& name, const loaded& full)
{
    if (name.find("bottom-up") == std::string::npos)
        return plainly_dithered(full.pixels, full.size);
    const int height = full.size.height;
    // The picture is turned into file order, dithered, and turned back. For a BMP the true from
    // ends_with becomes a first_y of 1, so its first row in the file runs from right to left.
    return upside_down(
        plainly_dithered(upside_down(full.pixels, height), full.size, name.ends_with(".bmp")),
        height);
}

void expect_reduced_to_8_bits(const std::string& name, const loaded& full, const loaded& reduced)
{
    ASSERT_EQ(reduced.pixel_size, PIXEL_INDEXED);
    // A picture that already has a palette must keep its colours and not be dithered.
    if (full.pixel_size == PIXEL_INDEXED) {
        EXPECT_TRUE(reduced.as_ppm() == full.as_ppm());
    } else if (name == "baseline.jpg" || name == "progressive.jpg") {
        // These two are held against djpeg's own reduction to 256 colours, not against the fixed
        // 3:3:2 palette.
        EXPECT_TRUE(reduced.as_ppm() == output_of({"djpeg", "-colors", "256", "samples/" + name}));
    } else {
        const planar_palette palette = make_332_palette();
        EXPECT_EQ(std::memcmp(&reduced.palette, &palette, sizeof palette), 0);
        EXPECT_TRUE(reduced.pixels == expected_indexes(name, full));
    }
}

TEST_F(samples, decode_exactly_at_24_bits_and_at_8)
{
    for (const std::string& name : make_samples()) {
        SCOPED_TRACE(name);
        // The setting has to be on for the reference load. Further down it is turned off, and then
        // even a request for PIXEL_BGR must come back indexed, whatever the format.
        cfg.jpeg24bit = true;
        const loaded full = load_file("samples/" + name, PIXEL_BGR);
        ASSERT_EQ(full.result, PICERR_OK);
        EXPECT_TRUE(full.as_ppm() == read_file("expected/" + name));

        expect_reduced_to_8_bits(name, full, load_file("samples/" + name, PIXEL_INDEXED));
        cfg.jpeg24bit = false;
        expect_reduced_to_8_bits(name, full, load_file("samples/" + name, PIXEL_BGR));
    }
}

TEST_F(samples, report_progress_and_count_colours_as_their_formats_do)
{
    make_samples(); // 75 by 67
    // Each row gives the number of reports, then the first and last of them as done and total. For
    // the interlaced PNG, 7 passes over 67 rows make 469 reports, and 67 more follow in steps of
    // 7, the last at 469 + 66 * 7 = 931 of 938. Rows that leave out the colours mean 256.
    const struct {
        const char* name;
        int pixel_size;
        std::size_t count;
        report_list first_and_last;
        int colours = 256;
    } cases[] = {
        {"interlaced.gif", 3, 68, {{-1, 0}, {67, 67}}, 16},
        {"baseline.jpg", 3, 67, {{1, 67}, {67, 67}}},
        {"1-bit.pbm", 3, 67, {{0, 67}, {66, 67}}, 2},
        {"1-bit.bmp", 3, 67 * 12, {{1, 67}, {67, 67}}, 2},
        {"4-bit.bmp", 3, 0, {}, 16},
        {"rle.bmp", 3, 67, {{0, 67}, {66, 67}}},
        {"bottom-up.bmp", 1, 67, {{1, 67}, {67, 67}}},
        {"rle.tga", 3, 67, {{0, 67}, {66, 67}}},
        {"24-bit.png", 3, 67, {{0, 67}, {66, 67}}},
        {"16-bit-interlaced.png", 1, 469 + 67, {{0, 938}, {469 + 66 * 7, 938}}},
        {"4-planes.pcx", 3, 67, {{0, 67}, {66, 67}}, 16},
        {"thumbnail.xvpic", 3, 0, {}},
        {"plain.mrf", 3, 4, {{0, 40}, {30, 40}}, 2},
        {"plain.xbm", 3, 67, {{0, 67}, {66, 67}}, 2},
        {"short-keys.xpm", 3, 67, {{0, 67}, {66, 67}}},
        {"plain.tif", 3, 0, {}},
        {"plain.tif", 1, 67, {{67, 134}, {133, 134}}},
        {"colour.prf", 3, 2, {{640, 670}, {670, 670}}},
    };
    for (const auto& [name, pixel_size, count, first_and_last, colours] : cases) {
        SCOPED_TRACE(name);
        const report_list reports = load_file(std::string("samples/") + name, pixel_size).reports;
        // By now load_file has freed the picture, so the count has to outlast it.
        EXPECT_EQ(picture_num_colours, colours);
        ASSERT_EQ(reports.size(), count);
        // A format that reports nothing has no front or back to look at.
        if (count > 0) {
            EXPECT_EQ(report_list({reports.front(), reports.back()}), first_and_last);
        }
    }
}

// The iterator's own descriptor is counted as well, but equally in both counts, so the difference
// is unaffected.
std::ptrdiff_t open_files()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

// The fuzz target checks its own promises, such as a load after an abandoned one being the same.
TEST_F(samples, pass_the_fuzz_target_whole_and_cut_short_and_leave_no_file_open)
{
    const std::vector<std::string> names = make_samples();
    // Counted after the samples are made, so that running the script has no part in the
    // comparison.
    const auto files_before = open_files();
    for (const std::string& name : names) {
        const std::string contents = read_file("samples/" + name);
        // Cuts come closer together towards the start, where the headers are: 100 bytes are
        // followed by 66, 44, 29, 19, 12, 8, 5, 3, 2 and 1.
        for (std::size_t length = contents.size(); length > 0; length = length * 2 / 3)
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(contents.data()), length);
    }
    EXPECT_EQ(open_files(), files_before);
}

} // namespace
} // namespace tib
