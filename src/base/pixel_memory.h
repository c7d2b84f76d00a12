// The one allocator for memory whose size a picture decides. Running out of it is never fatal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tib {

// That many rows of so many bytes, filled with zeros; null when they cannot be had.
std::uint8_t* alloc_pixels(std::size_t rows, std::size_t row_bytes);

// Gives back all but the first `bytes`, which must not be 0, and returns where those now are.
std::uint8_t* shrink_pixels(std::uint8_t* pixels, std::size_t bytes);

// Accepts null.
void free_pixels(std::uint8_t* pixels);

struct pixels_deleter {
    void operator()(std::uint8_t* pixels) const { free_pixels(pixels); }
};
using unique_pixels = std::unique_ptr<std::uint8_t[], pixels_deleter>;

} // namespace tib
