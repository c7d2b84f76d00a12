// Colours with six bits a component, as the settings and the screen's palette hold them.
#pragma once

#include <algorithm>
#include <array>

namespace tib {

constexpr int PALETTE_SIZE = 256;
constexpr int RGB6_MAX = 63;

struct rgb6 {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(rgb6, rgb6) = default;
};

using palette6 = std::array<rgb6, PALETTE_SIZE>;

// A colour setting holds whatever numbers the user wrote, so it passes through here before use.
constexpr rgb6 in_range(rgb6 colour)
{
    return {std::clamp(colour.red, 0, RGB6_MAX), std::clamp(colour.green, 0, RGB6_MAX),
            std::clamp(colour.blue, 0, RGB6_MAX)};
}

// How far apart two colours are, for finding the nearest. Any type with the three fields will do.
template <typename Colour>
constexpr int squared_distance(Colour a, Colour b)
{
    const auto square = [](int n) { return n * n; };
    return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue);
}

} // namespace tib
