// Loading pictures in tests, and making small files to load.
#pragma once

#include "readers/load.h"
#include "readers/palette.h"
#include "support/scratch_dir.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace tib {

using bytes = std::vector<std::uint8_t>;
using report_list = std::vector<std::pair<int, int>>;

// All that a load has left behind.
struct loaded {
    load_result result;
    extent size;
    extent full_size;
    int pixel_size;
    bytes pixels;
    planar_palette palette;
    report_list reports;

    rgb8 colour(std::size_t pixel) const;
    std::string as_ppm() const;
};

loaded load_file(const std::string& name, int pixel_size = PIXEL_BGR, bool thumbnail = false);
loaded load_contents(const std::string& contents, int pixel_size = PIXEL_BGR);

// A byte for each number.
std::string raw(std::initializer_list<int> numbers);
std::string le16(int number);
std::string le32(std::int64_t number);

// Floyd-Steinberg to 3:3:2 as the textbook has it, from blue, green, red pixels.
bytes plainly_dithered(const bytes& pixels, extent size, int first_y = 0);

class reader_test : public testing::Test {
protected:
    // Fills the folders "samples" and "expected"; see make_samples.py. Returns the names.
    static std::vector<std::string> make_samples();

    const scratch_dir scratch_;
};

} // namespace tib
