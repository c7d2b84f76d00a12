// The scalable font of lines and arcs.
#include "ui/stroke_font.h"

#include "screen/draw.h"

#include <array>
#include <string_view>

namespace tib {
namespace {

// Capitals run from v = 0 to the baseline at 4. Small letters begin at 2; descenders end at 6.
struct grid_point {
    int u;
    int v;
    int halves = 0; // half units further right, each rounded down to whole pixels
};

// Each quarter of a circle is a bit, so one stroke can hold any mix of quarters around the same
// centre. Zero is what the unused places in a row of stroke_table hold, and it draws nothing.
enum stroke_shape {
    stroke_none = 0,
    stroke_arc_upper_left = 1,
    stroke_arc_upper_right = 2,
    stroke_arc_lower_left = 4,
    stroke_arc_lower_right = 8,
    stroke_upper_half = stroke_arc_upper_left | stroke_arc_upper_right,
    stroke_lower_half = stroke_arc_lower_left | stroke_arc_lower_right,
    stroke_left_half = stroke_arc_upper_left | stroke_arc_lower_left,
    stroke_right_half = stroke_arc_upper_right | stroke_arc_lower_right,
    stroke_circle = stroke_upper_half | stroke_lower_half,
    stroke_line = 16,
};

// One piece of a character in grid units, independent of size until draw_stroke scales it.
struct stroke {
    stroke_shape shape;
    grid_point from; // for arcs, the centre; their radius is one unit
    grid_point to;
};

// Taken directly where an end needs half units, as in 'A' and 'M'.
constexpr stroke line(grid_point from, grid_point to)
{
    return {stroke_line, from, to};
}

constexpr stroke line(int u0, int v0, int u1, int v1)
{
    return line({u0, v0}, {u1, v1});
}

// A line whose two ends are the same point, so that draw_stroke needs no case for dots.
constexpr stroke dot(int u, int v)
{
    return line(u, v, u, v);
}

// The end point stays zero, since arcs do not use it.
constexpr stroke around(int u, int v, stroke_shape arcs)
{
    return {arcs, {u, v}};
}

// Most arcs belong to one of the two circles that make an 8.
constexpr stroke upper(stroke_shape arcs)
{
    // Reaches from 0 to 2 both across and down, the top half of a capital.
    return around(1, 1, arcs);
}

constexpr stroke lower(stroke_shape arcs)
{
    // Reaches from 2 to 4 downward: it touches the upper circle at 2 and rests on the baseline.
    return around(1, 3, arcs);
}

// A character is made of the strokes of every row that names it.
constexpr struct {
    // Rows add up. An 'h' takes its two arcs from the shared rows near the top, and its stem and
    // right leg from a row of its own.
    std::string_view characters;
    // Places that a row does not fill are stroke_none.
    std::array<stroke, 4> strokes;
} stroke_table[] = {
    {"abdgopq68", {lower(stroke_circle)}},
    {"cehmnrs", {lower(stroke_arc_upper_left)}},
    {"ehmnrBS35", {lower(stroke_arc_upper_right)}},
    {"cetuyCGJOQSUl035", {lower(stroke_arc_lower_left)}},
    {"suyBCDGJOQSU035", {lower(stroke_arc_lower_right)}},
    {"BDEFHKLMNPR", {line(0, 0, 0, 4)}},

    {"%", {dot(0, 0), dot(2, 4), line(0, 4, 2, 0)}},
    {"(", {upper(stroke_arc_upper_left), lower(stroke_arc_lower_left), line(0, 1, 0, 3)}},
    {")", {around(0, 1, stroke_arc_upper_right), around(0, 3, stroke_arc_lower_right)}},
    {")", {line(1, 1, 1, 3)}},
    {"-", {line(0, 2, 1, 2)}},
    {".", {dot(0, 4)}},
    {"/", {line(0, 4, 2, 0)}},
    {"?", {upper(stroke_upper_half), line(2, 1, 1, 2), line(1, 2, 1, 3), dot(1, 4)}},

    {"0OQ", {upper(stroke_upper_half), line(0, 1, 0, 3), line(2, 1, 2, 3)}},
    {"1", {line(0, 1, 1, 0), line(1, 0, 1, 4), line(0, 4, 2, 4)}},
    {"2", {upper(stroke_upper_half), line(2, 1, 0, 4), line(0, 4, 2, 4)}},
    {"3", {upper(stroke_upper_half), upper(stroke_arc_lower_right)}},
    {"4", {line(1, 4, 1, 0), line(1, 0, 0, 2), line(0, 2, 2, 2)}},
    {"5", {line(2, 0, 0, 0), line(0, 0, 0, 2), line(0, 2, 1, 2)}},
    {"6CG", {upper(stroke_upper_half), line(0, 1, 0, 3)}},
    {"7", {line(0, 0, 2, 0), line(2, 0, 1, 4)}},
    {"8", {upper(stroke_circle)}},
    {"9", {line(2, 0, 2, 4), upper(stroke_circle)}},

    {"A", {line(0, 4, 1, 0), line(1, 0, 2, 4), line({0, 2, +1}, {2, 2, -1})}},
    {"BPR", {upper(stroke_right_half), line(0, 0, 1, 0), line(0, 2, 1, 2)}},
    {"B", {line(0, 4, 1, 4)}},
    {"D", {line(0, 0, 1, 0), line(0, 4, 1, 4), upper(stroke_arc_upper_right), line(2, 1, 2, 3)}},
    {"EF", {line(0, 0, 2, 0), line(0, 2, 1, 2)}},
    {"EL", {line(0, 4, 2, 4)}},
    {"G", {line(1, 2, 2, 2), line(2, 2, 2, 3)}},
    {"H", {line(0, 2, 2, 2), line(2, 0, 2, 4)}},
    {"I", {line(0, 0, 2, 0), line(1, 0, 1, 4), line(0, 4, 2, 4)}},
    {"J", {line(2, 0, 2, 3)}},
    {"K", {line(2, 0, 0, 2), line(0, 2, 2, 4)}},
    {"M", {line({0, 0}, {1, 2, +1}), line({1, 2, +1}, {3, 0}), line(3, 0, 3, 4)}},
    {"N", {line(0, 0, 2, 4), line(2, 4, 2, 0)}},
    {"Q", {line(1, 3, 2, 4)}},
    {"R", {line(1, 2, 2, 4)}},
    {"S", {upper(stroke_left_half), upper(stroke_arc_upper_right)}},
    {"T", {line(0, 0, 2, 0), line(1, 0, 1, 4)}},
    {"U", {line(0, 0, 0, 3), line(2, 0, 2, 3)}},
    {"V", {line(0, 0, 1, 4), line(1, 4, 2, 0)}},
    {"W", {line(0, 0, 1, 4), line(1, 4, 2, 2), line(2, 2, 3, 4), line(3, 4, 4, 0)}},
    {"X", {line(0, 0, 2, 4), line(2, 0, 0, 4)}},
    {"Y", {line(0, 0, 1, 2), line(2, 0, 1, 2), line(1, 2, 1, 4)}},
    {"Z", {line(0, 0, 2, 0), line(2, 0, 0, 4), line(0, 4, 2, 4)}},

    {"a", {line(2, 2, 2, 4)}},
    {"b", {line(0, 0, 0, 4)}},
    {"c", {line(1, 2, 2, 2), line(1, 4, 2, 4)}},
    {"d", {line(2, 0, 2, 4)}},
    {"e", {line(0, 3, 2, 3), line(1, 4, 2, 4)}},
    {"f", {upper(stroke_arc_upper_left), line(0, 1, 0, 4), line(0, 2, 1, 2)}},
    {"gy", {line(2, 2, 2, 5), around(1, 5, stroke_lower_half)}},
    {"h", {line(0, 0, 0, 4), line(2, 3, 2, 4)}},
    {"i", {dot(0, 1), line(0, 2, 0, 4)}},
    {"j", {line(1, 2, 1, 5), around(0, 5, stroke_arc_lower_right), dot(1, 1)}},
    {"k", {line(0, 0, 0, 4), line(0, 3, 1, 2), line(0, 3, 1, 4)}},
    {"l", {line(0, 0, 0, 3)}},
    {"m", {line(0, 2, 0, 4), line(2, 3, 2, 4), line(4, 3, 4, 4), around(3, 3, stroke_upper_half)}},
    {"n", {line(0, 2, 0, 4), line(2, 3, 2, 4)}},
    {"p", {line(0, 2, 0, 6)}},
    {"q", {line(2, 2, 2, 6)}},
    {"r", {line(0, 2, 0, 4)}},
    {"s", {line(0, 3, 2, 3), line(1, 2, 2, 2), line(0, 4, 1, 4)}},
    {"t", {line(0, 1, 0, 3), line(0, 2, 1, 2)}},
    {"u", {line(0, 2, 0, 3), line(2, 2, 2, 4)}},
    {"v", {line(0, 2, 1, 4), line(1, 4, 2, 2)}},
    {"w", {line(0, 2, 1, 4), line(1, 4, 2, 3), line(2, 3, 3, 4), line(3, 4, 4, 2)}},
    {"x", {line(0, 2, 2, 4), line(0, 4, 2, 2)}},
    {"y", {line(0, 2, 0, 3)}},
    {"z", {line(0, 2, 2, 2), line(2, 2, 0, 4), line(0, 4, 2, 4)}},
};

// The font has these characters and no others.
constexpr struct {
    // A character must be listed here as well as in stroke_table, or it gets the placeholder. The
    // space has a width but no strokes, so it leaves a gap.
    std::string_view characters;
    // Without the gap to the next character, which stroke_advance adds.
    int units;
} width_table[] = {
    {"ltfijk-. ()", 1},
    {"?/%abcdeghnopqrsuvxyzABCDEFGHIJKLNOPQRSTUVXYZ0123456789", 2},
    {"mwMW", 4},
};

constexpr int PLACEHOLDER_UNITS = 2;
// A line on the baseline, as wide as most letters.
constexpr stroke placeholder = line(0, 4, PLACEHOLDER_UNITS, 4);

// Which way each quarter of a circle lies from its centre.
constexpr struct {
    stroke_shape arc;
    // y grows downward, so the upper quarters have -1.
    point side;
} quarters[] = {
    {stroke_arc_upper_left, {-1, -1}},
    {stroke_arc_upper_right, {+1, -1}},
    {stroke_arc_lower_left, {-1, +1}},
    {stroke_arc_lower_right, {+1, +1}},
};

bool is_among(std::string_view characters, char character)
{
    return characters.find(character) != std::string_view::npos;
}

// 0 for a character that the font lacks.
int width_in_units(char character)
{
    for (const auto& [characters, units] : width_table) {
        if (is_among(characters, character))
            return units;
    }
    return 0;
}

void join(point from, point to)
{
    vga_line(from.x, from.y, to.x, to.y);
}

// Scales one stroke to pixels and draws it as straight lines. `unit` is the size of a grid unit in
// pixels, and the pen turns positions within the character into points on the screen.
void draw_stroke(const stroke& part, int unit, text_pen pen)
{
    // `right` and `down` are extra pixels for the points of an arc, which need not fall on the
    // grid. With a unit of 5 the bar of the 'A' runs from 2 to 10 - 2 = 8, a little inside the
    // feet.
    const auto pixel = [&](grid_point at, int right = 0, int down = 0) {
        return pen.pixel(at.u * unit + at.halves * (unit / 2) + right, at.v * unit + down);
    };
    if (part.shape == stroke_line)
        join(pixel(part.from), pixel(part.to));

    // A quarter circle is two lines that meet at a knee.
    const int reach = 3 * unit / 4;
    // With a unit of 8 the reach is 6. The upper right quarter then runs from 8 right of the
    // centre, through 6 right and 6 up, to 8 up; a true circle would pass about 5.7 each way.
    // Neighbouring quarters share an end point, so halves and full circles close.
    for (const auto& [arc, side] : quarters) {
        // Neither stroke_line nor stroke_none shares a bit with a quarter, so for them the loop
        // draws nothing.
        if (part.shape & arc) {
            const point knee = pixel(part.from, side.x * reach, side.y * reach);
            join(pixel(part.from, side.x * unit, 0), knee);
            join(knee, pixel(part.from, 0, side.y * unit));
        }
    }
}

} // namespace

// Draws the character at the pen without moving on; stroke_advance gives the step to the next one.
void draw_stroke_glyph(int unit, char character, text_pen pen)
{
    if (width_in_units(character) == 0)
        draw_stroke(placeholder, unit, pen);
    // The search goes on after a match, because the strokes of one character can be spread over
    // several rows.
    for (const auto& [characters, strokes] : stroke_table) {
        if (!is_among(characters, character))
            continue;
        for (const stroke& part : strokes)
            draw_stroke(part, unit, pen);
    }
}

int stroke_advance(int unit, char character)
{
    const int units = width_in_units(character);
    // The extra unit is the gap between characters. With a unit of 5, 'i' takes 10 pixels, 'a' 15
    // and 'W' 25; a character that the font lacks takes 15, to fit the placeholder drawn for it.
    return (units == 0 ? PLACEHOLDER_UNITS : units) * unit + unit;
}

// How much of the advance the character leaves unused, in pixels.
int stroke_tightening(int unit, char character)
{
    // These two have all their strokes at u = 0, so of their one unit they fill a single pixel
    // column: with a unit of 5, 4 are spare.
    if (is_among(".i", character))
        return unit - 1;
    // 'M' is listed as four units wide, like 'W', but its strokes end at 3.
    return character == 'M' ? unit : 0;
}

} // namespace tib
