// The LZW coding of a GIF image's pixels.
#pragma once

#include "readers/reader.h"

namespace tib {

// The decoder copies this many bytes at a time, and needs as many to spare after the last pixel.
constexpr std::size_t LZW_CHUNK = 16;

// Reads all of one image's data, and stores its rows in the order in which they come. The pixels
// must be 0 to begin with; those that the data does not reach stay so. False for corrupt data.
bool gif_lzw_decode(byte_reader& in, const load_request& request, std::uint8_t* pixels,
                    extent size);

// Reads past a chain of sub-blocks, each a length and so many bytes, and the 0 that ends it.
void gif_skip_sub_blocks(byte_reader& in);

} // namespace tib
