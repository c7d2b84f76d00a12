// Simple picture files, for tests that are not about the formats.
#include "support/pictures.h"

#include "base/strings.h"
#include "support/process.h"

#include <fstream>

namespace tib {

// Builds small pictures as byte strings, or writes them straight to disk, for tests that need a
// file to open. The PPM and PGM makers pair a text header with raw samples; the animation is left
// to ImageMagick's convert.
std::string ppm_file(extent size, const std::function<std::uint32_t(int x, int y)>& colour_at)
{
    std::string bytes = string_printf("P6\n%d %d\n255\n", size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t colour = colour_at(x, y);
            // Takes red, green and blue from 0xRRGGBB in file order; the cast keeps the low 8
            // bits.
            for (const int shift : {16, 8, 0})
                bytes += static_cast<char>(colour >> shift);
        }
    }
    return bytes;
}

std::string ppm_file(extent size, std::uint32_t colour)
{
    return ppm_file(size, [colour](int, int) { return colour; });
}

std::string pgm_file(extent size, int grey)
{
    return string_printf("P5\n%d %d\n255\n", size.width, size.height) +
           std::string(size.width * size.height, static_cast<char>(grey));
}

void write_slow_picture(const std::string& path)
{
    // Each row's one number comes after megabytes of filler, which is a hole in the file.
    std::ofstream file(path);
    file << "P2\n1 1000\n255\n";
    // Row n lies at n * 16 MiB, so the file seems to be over 15 GiB long. The 64-bit row keeps the
    // shift from overflowing.
    for (std::streamoff row = 1; row <= 1000; ++row)
        file.seekp(row << 24) << "0 ";
}

void write_animation(const std::string& path, extent size, int hundredths,
                     const std::vector<std::string>& colours)
{
    // Size and delay come before the colours because convert applies them to the images that
    // follow, one frame for each colour.
    command_line convert = {"convert", "-size", string_printf("%dx%d", size.width, size.height),
                            "-delay", std::to_string(hundredths)};
    for (const std::string& colour : colours)
        convert.push_back("xc:" + colour);
    convert.push_back(path);
    output_of(convert);
}

} // namespace tib
