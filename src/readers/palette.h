// Building and searching palettes.
#pragma once

#include "readers/picture.h"

namespace tib {

constexpr std::uint8_t FULL_LEVEL = 255;

struct rgb8 {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend bool operator==(rgb8, rgb8) = default;
};

constexpr rgb8 grey(std::uint8_t level)
{
    return {level, level, level};
}

// Stretches a sample of 0 to `maxval` over a byte. One outside that range wraps round.
constexpr std::uint8_t scale_sample(std::int64_t sample, int maxval)
{
    return static_cast<std::uint8_t>(sample * FULL_LEVEL / maxval);
}

constexpr rgb8 colour_at(const planar_palette& palette, int index)
{
    return {palette.red[index], palette.green[index], palette.blue[index]};
}

constexpr void set_colour(planar_palette& palette, int index, rgb8 colour)
{
    palette.red[index] = colour.red;
    palette.green[index] = colour.green;
    palette.blue[index] = colour.blue;
}

// Entries 0 to `maxval` run evenly from black to white; the rest are black.
planar_palette make_grey_palette(int maxval = FULL_LEVEL);

// From red, green, blue triples; the entries after them are black.
planar_palette palette_from_triples(const std::uint8_t* triples, int count);

// Finds the colour a place in a palette whose first `used` entries are taken: an equal entry, else
// the next free one, else the nearest.
std::uint8_t place_colour(planar_palette& palette, int& used, rgb8 colour);

} // namespace tib
