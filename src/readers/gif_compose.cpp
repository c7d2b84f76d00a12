// Composing the images of a GIF file into the frames of an animation.
#include "readers/gif_compose.h"

#include <algorithm>
#include <numeric>

namespace tib {
namespace {

// Stacks the frames of an animation one below another in a single picture with one shared palette.
// Each frame after the first starts from what the disposal of the image before it leaves, taken
// from frames already composed higher up in the same memory. The image is then drawn over that,
// its indexes translated to the shared palette. Both the frames and the count of palette entries
// in use build on earlier images, so the images must be handled in file order.
constexpr std::size_t FRAME_PIXELS_LIMIT = 1 << 22;

// In gce_flags
constexpr int HAS_TRANSPARENCY = 0x01;
// Flags of 0x09 give 9 >> 2 & 7 = 2, which is clearing, and their lowest bit announces
// transparency.
constexpr int DISPOSAL_SHIFT = 2;
constexpr int DISPOSAL_MASK = 0x07;
enum : int { DISPOSE_BY_CLEARING = 2, DISPOSE_BY_RESTORING = 3 };

// The picture's index for each of an image's own.
using index_map = std::array<std::uint8_t, PALETTE_SIZE>;

extent visible_part(const gif_image& image, extent screen)
{
    // An image 100 wide at left 250 on a screen 320 wide shows 70 columns.
    const extent part = {std::min(image.width, screen.width - image.left),
                         std::min(image.height, screen.height - image.top)};
    // An image wholly off the screen would give a negative size; the empty extent makes callers
    // loop over no rows.
    return part.width > 0 && part.height > 0 ? part : extent{};
}

// Calls the function with each visible row of the image and its place in the frame.
void for_each_row(const gif_image& image, extent screen, std::uint8_t* frame, auto function)
{
    const auto [width, height] = visible_part(image, screen);
    for (int y = 0; y < height; ++y)
        function(std::span(image.pixels.get() + y * image.width, width),
                 frame + (image.top + y) * screen.width + image.left);
}

int transparent_index(const gif_image& image)
{
    // No index byte equals -1, so opaque images need no case of their own.
    return image.gce_flags & HAS_TRANSPARENCY ? image.transparent_index : -1;
}

// Returns how many entries that takes.
int start_palette(const gif_file& file, planar_palette& palette)
{
    const gif_image& first = file.gif_images.front();
    palette = file.global_palette;
    // The first image's own colours overwrite the global ones from entry 0, so its indexes can
    // stay as they are. Global colours past its count remain: 16 global and 4 local colours make
    // 16 entries.
    for (int i = 0; i < first.local_ncolours; ++i)
        set_colour(palette, i, colour_at(first.local_palette, i));
    return std::max(file.global_ncolours, first.local_ncolours);
}

// Free entries are few, so only the colours that show in the frame are given a place.
index_map map_colours(const gif_file& file, const gif_image& image, std::uint8_t* frame,
                      planar_palette& palette, int& used)
{
    const bool local = image.local_ncolours > 0;
    const planar_palette& own = local ? image.local_palette : file.global_palette;
    std::array<bool, PALETTE_SIZE> shows{};
    for_each_row(image, file.screen, frame, [&](std::span<const std::uint8_t> row, std::uint8_t*) {
        for (const std::uint8_t index : row)
            shows[index] = true;
    });

    index_map map;
    std::iota(map.begin(), map.end(), 0);
    for (int i = 0; i < (local ? image.local_ncolours : file.global_ncolours); ++i) {
        // An entry that already holds the right colour at the same index costs no new place.
        const bool in_place = i < used && colour_at(palette, i) == colour_at(own, i);
        if (shows[i] && i != transparent_index(image) && !in_place)
            map[i] = place_colour(palette, used, colour_at(own, i));
    }
    return map;
}

void draw(const gif_image& image, const index_map& map, extent screen, std::uint8_t* frame)
{
    const int transparent = transparent_index(image);
    for_each_row(image, screen, frame, [&](std::span<const std::uint8_t> row, std::uint8_t* to) {
        for (const std::uint8_t index : row) {
            *to = index == transparent ? *to : map[index];
            ++to;
        }
    });
}

// Fills the frame after image `last` with what that image leaves behind.
void dispose(const gif_file& file, std::size_t last, std::uint8_t* frame)
{
    const gif_image& image = file.gif_images[last];
    const int method = image.gce_flags >> DISPOSAL_SHIFT & DISPOSAL_MASK;
    const std::size_t bytes = area(file.screen);
    // Restoring goes back two frames, to the one composed before `last`. For the first image that
    // would lie ahead of the buffer, so the background index fills the frame instead.
    if (method != DISPOSE_BY_RESTORING)
        std::copy_n(frame - bytes, bytes, frame);
    else if (last > 0)
        std::copy_n(frame - 2 * bytes, bytes, frame);
    else
        std::fill_n(frame, bytes, file.background_index);

    // Clearing comes after the copy, and sets only the image's visible rectangle to index 0.
    if (method == DISPOSE_BY_CLEARING) {
        for_each_row(image, file.screen, frame,
                     [](auto row, std::uint8_t* to) { std::fill_n(to, row.size(), 0); });
    }
}

} // namespace

load_result gif_compose(const gif_file& file, decoded_picture& picture)
{
    const std::size_t count = file.gif_images.size();
    const std::size_t frame_bytes = area(file.screen);
    picture.info = {file.screen.width, file.screen.height * static_cast<int>(count), 8};
    if (frame_bytes == 0)
        return PICERR_CORRUPT;
    if (frame_bytes >= FRAME_PIXELS_LIMIT || !(picture.pixels = alloc_pixels(count, frame_bytes)))
        return PICERR_NOMEM;
    int used = start_palette(file, picture.palette);
    // Only the global map and the first image's count here; maps in later images do not help.
    if (used == 0)
        return PICERR_NOCOLMAP;

    for (std::size_t i = 0; i < count; ++i) {
        const gif_image& image = file.gif_images[i];
        std::uint8_t* const frame = picture.pixels + i * frame_bytes;
        if (i > 0)
            dispose(file, i - 1, frame);
        draw(image, map_colours(file, image, frame, picture.palette, used), file.screen, frame);
    }
    return PICERR_OK;
}

} // namespace tib
