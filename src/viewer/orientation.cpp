// Turning the loaded picture round, by rewriting its pixels.
#include "viewer/orientation.h"

#include "base/pixel_memory.h"
#include "readers/picture.h"
#include "screen/draw.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tib {
namespace {

// The orientation that follows each turn, indexed by the one before it.
constexpr int orient_tables[][ORIENT_COUNT] = {
    {4, 5, 7, 6, 1, 0, 2, 3}, // clockwise
    {5, 4, 6, 7, 0, 1, 3, 2}, // anticlockwise
    {3, 2, 1, 0, 7, 6, 5, 4}, // mirror
    {2, 3, 0, 1, 6, 7, 4, 5}, // flip
};

// The way that the frames run through the buffer, in each orientation.
enum frame_layout { DOWNWARD, UPWARD, RIGHTWARD, LEFTWARD };
// A clockwise turn brings the top of the picture to the right, so frames that ran downward then
// run leftward.
constexpr frame_layout anim_frame_layout[ORIENT_COUNT] = {
    DOWNWARD, UPWARD, UPWARD, DOWNWARD, LEFTWARD, RIGHTWARD, LEFTWARD, RIGHTWARD,
};

// Relies on the sideways orientations coming last in the enum.
bool on_its_side(orientation state)
{
    return state >= ORIENT_CLOCKWISE;
}

template <int PixelSize>
void mirror_row(std::uint8_t* row, std::size_t width)
{
    // Whole pixels change places, so the bytes inside each keep their order. In a row of 5, pixels
    // 0 and 4 swap, then 1 and 3, and the middle one stays.
    for (std::size_t x = 0; x < width / 2; ++x) {
        std::uint8_t* left = row + x * PixelSize;
        std::swap_ranges(left, left + PixelSize, row + (width - 1 - x) * PixelSize);
    }
}

// Working in bands keeps the source rows that are being read across in the cache.
template <int PixelSize>
void rotate_into(std::uint8_t* rotated, const picture_view& source)
{
    constexpr int BAND = 64;
    const auto [width, height] = source.size;
    for (int bottom = height - 1; bottom >= 0; bottom -= BAND) {
        // The last band may be short: a height of 100 gives bands of 64 and 36.
        const int rows = std::min(BAND, bottom + 1);
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            // Source column x becomes row x of the result, read from the bottom up. In a picture 3
            // wide and 2 high, column 1 of the bottom row goes to pixel 1 * 2 + 0 = 2.
            std::uint8_t* out = rotated + (x * height + (height - 1 - bottom)) * PixelSize;
            for (int i = 0; i < rows; ++i)
                std::memcpy(out + i * PixelSize, source.row(bottom - i) + x * PixelSize, PixelSize);
        }
    }
}

} // namespace

bool orient_saved = false;
orientation orient_saved_state = ORIENT_NORMAL;
orientation orient_last = ORIENT_NORMAL;

// Only looks the answer up; no pixel moves. The table's rows follow the order of enum turn:
// flipping ORIENT_MIRRORED reads row 3, column 3, which is 1, ORIENT_HALF_TURN.
orientation after_turn(orientation before, turn how)
{
    return static_cast<orientation>(orient_tables[static_cast<int>(how)][before]);
}

void mirror_picture()
{
    const auto mirror =
        picture_pixel_size == PIXEL_INDEXED ? mirror_row<PIXEL_INDEXED> : mirror_row<PIXEL_BGR>;
    for (int y = 0; y < picture_height; ++y)
        mirror(picture_row(y), picture_width);
}

bool rotate_picture_cw()
{
    std::uint8_t* rotated = alloc_pixels(picture_height, picture_row_bytes());
    if (!rotated)
        return false;
    if (picture_pixel_size == PIXEL_INDEXED)
        rotate_into<PIXEL_INDEXED>(rotated, whole_picture());
    else
        rotate_into<PIXEL_BGR>(rotated, whole_picture());
    // The old buffer and the old sizes are needed until the copy is done, so both are replaced
    // only here.
    free_pixels(std::exchange(picture_data, rotated));
    std::swap(picture_width, picture_height);
    return true;
}

orientation orient_change_state(orientation from, orientation to, bool clear)
{
    orientation state = from;
    if (on_its_side(from) != on_its_side(to)) {
        // The rotation comes first because it is the step that can fail, and the picture is then
        // still as it was.
        if (!rotate_picture_cw())
            return from;
        state = after_turn(state, turn::clockwise);
        if (clear)
            vga_clearscreen();
    }
    // What is left is a flip, a mirror, both or neither.
    if (state != to && after_turn(state, turn::mirror) != to) {
        // From ORIENT_CLOCKWISE to ORIENT_ANTICLOCKWISE, a mirror alone would give 7 instead of 5.
        // The flip gives 6, and the mirror below then gives 5.
        flip_picture();
        state = after_turn(state, turn::flip);
    }
    if (state != to)
        mirror_picture();
    return to;
}

picture_view picture_frame(int number, orientation state)
{
    const int frames = std::max(picture_num_images, 1);
    const frame_layout layout = anim_frame_layout[state];
    // Numbers count from 0: of four frames that run upward or leftward, frame 0 lies in place 3.
    const std::size_t place = layout == UPWARD || layout == LEFTWARD ? frames - 1 - number : number;

    picture_view frame = whole_picture();
    if (layout == DOWNWARD || layout == UPWARD) {
        frame.size.height /= frames;
        frame.pixels += place * frame.size.height * frame.stride;
    } else {
        // The stride stays that of the whole picture, since each row still runs across all the
        // frames.
        frame.size.width /= frames;
        frame.pixels += place * frame.size.width * picture_pixel_size;
    }
    return frame;
}

} // namespace tib
