// Loading pictures in tests, and making small files to load.
#include "loading.h"

#include "base/strings.h"
#include "support/process.h"

#include <algorithm>
#include <cmath>

namespace tib {

// Pixels are counted row by row from the top left. Full-colour pixels are stored blue first, hence
// the reversed offsets, and at() throws on an index past the end.
rgb8 loaded::colour(std::size_t pixel) const
{
    if (pixel_size == PIXEL_INDEXED)
        return colour_at(palette, pixels.at(pixel));
    return {pixels.at(3 * pixel + 2), pixels.at(3 * pixel + 1), pixels.at(3 * pixel)};
}

std::string loaded::as_ppm() const
{
    std::string ppm = string_printf("P6\n%d %d\n255\n", size.width, size.height);
    for (int i = 0; i < size.width * size.height; ++i) {
        const auto [red, green, blue] = colour(i);
        ppm += raw({red, green, blue});
    }
    return ppm;
}

loaded load_file(const std::string& name, int pixel_size, bool thumbnail)
{
    // Static, because the callback captures nothing and can reach the record just by name. Callers
    // get a copy, so a later load does not change an earlier result.
    static loaded picture;
    // Clears the reports and pixels of the previous load, which would otherwise be added to or be
    // mistaken for new ones after a failure.
    picture = {};
    const progress_fn record = [](int done, int total) {
        picture.reports.emplace_back(done, total);
    };
    picture.result =
        load_picture({name.c_str(), record, pixel_size, thumbnail}, &picture.full_size);
    // Data must be there exactly when the load succeeds.
    EXPECT_EQ(picture.result == PICERR_OK, picture_data != nullptr);
    if (picture_data) {
        picture.size = {picture_width, picture_height};
        picture.pixel_size = picture_pixel_size;
        // The row after the last one marks the end of the data. The copy has to be made before
        // free_picture.
        picture.pixels.assign(picture_data, picture_row(picture_height));
        picture.palette = picture_palette_out;
        free_picture();
    }
    return picture;
}

loaded load_contents(const std::string& contents, int pixel_size)
{
    write_file("picture", contents);
    return load_file("picture", pixel_size);
}

std::string raw(std::initializer_list<int> numbers)
{
    // Each number is cut down to its low byte, which le16 relies on: 0x1234 gives 0x34, then 0x12.
    return {numbers.begin(), numbers.end()};
}

std::string le16(int number)
{
    return raw({number, number >> 8});
}

std::string le32(std::int64_t number)
{
    return le16(number & 0xffff) + le16(number >> 16 & 0xffff);
}

bytes plainly_dithered(const bytes& pixels, extent size, int first_y)
{
    const auto [width, height] = size;
    bytes indexes(width * height);
    for (const auto [component, levels, weight] : {std::array{0, 4, 1}, {1, 8, 4}, {2, 8, 32}}) {
        // Errors are kept in sixteenths. The spare row below and the spare column on either side
        // take what falls off the edges, so the spreading needs no bounds checks.
        std::vector errors(height + 1, std::vector<int>(width + 2));
        for (int y = 0; y < height; ++y) {
            // Rows alternate in direction, and first_y decides which way the first one runs.
            const int step = (first_y + y) % 2 == 0 ? 1 : -1;
            for (int x = step > 0 ? 0 : width - 1; x >= 0 && x < width; x += step) {
                // Adding 8 and rounding down gives the nearest whole number for negative errors
                // too: -24 becomes -1, and so does -9.
                const int value = pixels[3 * (y * width + x) + component] +
                                  static_cast<int>(std::floor((errors[y][x + 1] + 8) / 16.0));
                const int level = std::clamp(value / (256 / levels), 0, levels - 1);
                // With 8 levels, a value of 40 gets level 1, which shows as 36, so an error of 4
                // is passed on.
                const int error = value - level * 255 / (levels - 1);
                indexes[y * width + x] += level * weight;
                errors[y][x + 1 + step] += 7 * error;
                errors[y + 1][x + 1 - step] += 3 * error;
                errors[y + 1][x + 1] += 5 * error;
                errors[y + 1][x + 1 + step] += error;
            }
        }
    }
    return indexes;
}

std::vector<std::string> reader_test::make_samples()
{
    output_of({TIB_TESTS_DIR "/readers/make_samples.py", "samples", "expected"});
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("samples"))
        names.push_back(entry.path().filename());
    // With no samples, the loops over them would pass without testing anything.
    EXPECT_FALSE(names.empty());
    return names;
}

} // namespace tib
