// Building and searching palettes.
#include "readers/palette.h"

#include <climits>

namespace tib {

// Builds palettes from a grey scale, from stored triples or one colour at a time, with unset
// entries black in the first two. A `maxval` of 3 gives the levels 0, 85, 170 and 255.
planar_palette make_grey_palette(int maxval)
{
    planar_palette palette{};
    for (int i = 0; i <= maxval; ++i)
        set_colour(palette, i, grey(scale_sample(i, maxval)));
    return palette;
}

planar_palette palette_from_triples(const std::uint8_t* triples, int count)
{
    planar_palette palette{};
    for (int i = 0; i < count; ++i, triples += sizeof(rgb8))
        set_colour(palette, i, {triples[0], triples[1], triples[2]});
    return palette;
}

std::uint8_t place_colour(planar_palette& palette, int& used, rgb8 colour)
{
    int nearest = 0;
    int least = INT_MAX;
    for (int i = 0; i < used && least > 0; ++i) {
        if (const int distance = squared_distance(colour_at(palette, i), colour);
            distance < least) {
            least = distance;
            nearest = i;
        }
    }
    // An empty palette leaves `least` at INT_MAX, so its first colour is always added. Only a full
    // palette gives an inexact match.
    if (least == 0 || used == PALETTE_SIZE)
        return nearest;
    set_colour(palette, used, colour);
    return used++;
}

} // namespace tib
