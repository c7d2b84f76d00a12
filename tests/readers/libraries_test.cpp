// What tib asks of libjpeg and libpng, and what it makes of their errors.
#include "loading.h"

#include "config/settings.h"
#include "support/process.h"

namespace tib {
namespace {

using testing::Each;
using testing::HasSubstr;

using jpeg = reader_test;
using png = reader_test;

// A fixed seed makes plasma come out the same on each run, and the ending of the name picks the
// format that convert writes.
void make_picture(const std::string& size, const std::string& name)
{
    output_of({"convert", "-seed", "1", "-size", size, "plasma:", "-depth", "8", name});
}

TEST_F(jpeg, the_speed_setting_picks_the_transform)
{
    make_picture("64x48", "a.jpg");
    // Each speed is held against djpeg run with the named transform. The comparison is exact, so a
    // neighbouring method with slightly different rounding would fail.
    for (const auto& [speed, method] : {std::pair{1, "float"}, {2, "int"}, {3, "fast"}}) {
        cfg.jpeg_speed = speed;
        EXPECT_TRUE(load_file("a.jpg").as_ppm() == output_of({"djpeg", "-dct", method, "a.jpg"}))
            << method;
    }
}

TEST_F(jpeg, a_thumbnail_is_decoded_small_but_tells_the_full_size)
{
    output_of({"convert", "-size", "1281x700", "gradient:red-blue", "a.jpg"});
    // A width of 1281 divides by none of the scales, so rounding shows: libjpeg rounds up, which
    // makes 161 columns at 1/8.
    for (const auto& [style, scale] : {std::pair{1, "1/8"}, {2, "1/4"}, {3, "1/2"}}) {
        cfg.jpeg_index_style = style;
        const loaded picture = load_file("a.jpg", PIXEL_BGR, true);
        EXPECT_EQ(picture.full_size, extent(1281, 700));
        EXPECT_TRUE(picture.as_ppm() ==
                    output_of({"djpeg", "-scale", scale, "-dct", "fast", "-nosmooth", "a.jpg"}))
            << scale;
    }
}

TEST_F(jpeg, errors_come_with_words_and_a_short_file_is_no_error)
{
    // A start marker followed at once by an end marker, with no frame between them.
    EXPECT_EQ(load_contents("\xff\xd8\xff\xd9").result, PICERR_LIBMSG);
    EXPECT_THAT(load_error_text, HasSubstr("no image"));

    make_picture("64x48", "a.jpg");
    std::string file = read_file("a.jpg");
    // libjpeg merely warns when data ends early and fills in the rest, so the load still succeeds.
    EXPECT_EQ(load_contents(file.substr(0, file.size() - 100)).result, PICERR_OK);

    // The width sits 7 bytes into the frame header, after marker, length, precision and height.
    // 32768 is within libjpeg's own limit of 65500, so the refusal has to come from elsewhere.
    file.replace(file.find("\xff\xc0") + 7, 2, raw({0x80, 0x00})); // the width
    EXPECT_EQ(load_contents(file).result, PICERR_LIBMSG);
    EXPECT_STREQ(load_error_text, "Out of memory");
}

TEST_F(png, a_broken_file_is_shown_as_far_as_it_goes_only_if_errors_are_ignored)
{
    make_picture("300x200", "a.png");
    const std::string file = read_file("a.png");
    const std::string half = file.substr(0, file.size() / 2);
    // The last 4 bytes are the checksum of the closing chunk, so the rows themselves are complete.
    const std::string all_rows = file.substr(0, file.size() - 4);
    for (const int pixel_size : {PIXEL_INDEXED, PIXEL_BGR}) {
        cfg.ignore_errors = false;
        const bytes whole = load_contents(file, pixel_size).pixels;
        EXPECT_EQ(load_contents(half, pixel_size).result, PICERR_LIBMSG);
        EXPECT_STREQ(load_error_text, "Read Error");

        cfg.ignore_errors = true;
        const bytes part = load_contents(half, pixel_size).pixels;
        ASSERT_EQ(part.size(), whole.size());
        // Half the file holds roughly half the rows, but compression varies. Checking just the
        // outer thirds leaves room for that.
        const std::size_t third = whole.size() / 3;
        EXPECT_TRUE(std::equal(part.begin(), part.begin() + third, whole.begin()));
        EXPECT_THAT(bytes(part.end() - third, part.end()), Each(0));
        EXPECT_TRUE(load_contents(all_rows, pixel_size).pixels == whole);
        // 20 bytes end inside the header chunk, after the width. Without a size there is nothing
        // to show, even with errors ignored.
        EXPECT_EQ(load_contents(file.substr(0, 20), pixel_size).result, PICERR_LIBMSG);
    }
}

TEST_F(png, a_broken_interlaced_file_has_no_holes)
{
    // Raising the black level keeps zero out of the real samples, so a zero byte found later is a
    // pixel that was never filled.
    output_of({"convert", "-seed", "1", "-size", "300x200", "plasma:", "+level", "10%,100%",
               "-interlace", "PNG", "png24:a.png"});
    const std::string file = read_file("a.png");
    cfg.ignore_errors = true;
    const loaded picture = load_contents(file.substr(0, file.size() / 3));
    ASSERT_EQ(picture.result, PICERR_OK);
    EXPECT_EQ(std::ranges::count(picture.pixels, 0), 0);
}

} // namespace
} // namespace tib
