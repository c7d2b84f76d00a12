// Writing the loaded picture out as a PPM file.
#include "readers/ppm_writer.h"

#include "base/fatal.h"
#include "base/geometry.h"
#include "readers/rows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tib {
namespace {

// Enough to make system calls rare, and few enough to be still in the cache when they are written.
constexpr std::size_t BLOCK_PIXELS = 64 * 1024;

// Four bytes are stored in one move, where three take two. The next pixel covers the spare one.
struct padded_colour {
    rgb8 colour;
    std::uint8_t spare;
};

void look_up(const std::uint8_t* indexes, std::uint8_t* to, std::size_t count)
{
    std::array<padded_colour, PALETTE_SIZE> colours;
    for (int i = 0; i < PALETTE_SIZE; ++i)
        colours[i] = {colour_at(picture_palette_out, i)};
    for (std::size_t i = 0; i < count; ++i, to += sizeof(rgb8))
        std::memcpy(to, &colours[indexes[i]], sizeof(padded_colour));
}

} // namespace

void write_ppm_stdout()
{
    std::printf("P6\n%d %d\n255\n", picture_width, picture_height);

    const auto convert = picture_pixel_size == PIXEL_INDEXED ? look_up : swap_red_and_blue;
    const std::size_t total = area({picture_width, picture_height});
    std::vector<std::uint8_t> block((BLOCK_PIXELS + 1) * sizeof(rgb8));
    for (std::size_t done = 0; done < total && !std::ferror(stdout); done += BLOCK_PIXELS) {
        const std::size_t count = std::min(BLOCK_PIXELS, total - done);
        convert(picture_data + done * picture_pixel_size, block.data(), count);
        std::fwrite(block.data(), sizeof(rgb8), count, stdout);
    }
    finish_standard_output();
}

} // namespace tib
