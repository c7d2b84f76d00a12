// Simple picture files, for tests that are not about the formats.
#pragma once

#include "base/geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tib {

// Colours are 0xRRGGBB.
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t RED = 0xff0000;
constexpr std::uint32_t GREEN = 0x00ff00;
constexpr std::uint32_t BLUE = 0x0000ff;
constexpr std::uint32_t WHITE = 0xffffff;

std::string ppm_file(extent size, const std::function<std::uint32_t(int x, int y)>& colour_at);
std::string ppm_file(extent size, std::uint32_t colour);

// An 8-bit picture of one grey.
std::string pgm_file(extent size, int grey);

// A picture that takes many seconds to load, but next to no room or memory.
void write_slow_picture(const std::string& path);

// Has ImageMagick write a GIF with one plain frame for each colour name.
void write_animation(const std::string& path, extent size, int hundredths,
                     const std::vector<std::string>& colours);

} // namespace tib
