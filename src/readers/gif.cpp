// GIF: a screen, and one or more images on it, each perhaps with extensions before it.
#include "readers/formats.h"
#include "readers/gif_compose.h"
#include "readers/gif_lzw.h"

#include <algorithm>

namespace tib {
namespace {

// Where things are in the file's header, an image's descriptor and a graphic control extension.
enum : int { SCREEN_AT = 6, SCREEN_FLAGS_AT = 10, BACKGROUND_AT = 11, HEADER_BYTES = 13 };
enum : int { CORNER_AT = 0, SIZE_AT = 4, IMAGE_FLAGS_AT = 8, DESCRIPTOR_BYTES = 9 };
enum : int { CONTROL_FLAGS_AT = 0, DELAY_AT = 1, TRANSPARENT_AT = 3, CONTROL_BYTES = 4 };

// In the flags of the screen and of an image
constexpr int HAS_COLOUR_MAP = 0x80;
constexpr int INTERLACED = 0x40;
constexpr int MAP_BITS_MASK = 0x07;

constexpr int EXTENSION_MARK = '!';
constexpr int IMAGE_MARK = ',';
constexpr int GRAPHIC_CONTROL_LABEL = 0xf9;

// Enough for the largest picture and the largest animation. Images may be larger than their screen,
// and all are held at once, so without this a small file could use up any amount of memory.
constexpr std::size_t MAX_PIXELS_HELD = 1 << 30;

struct interlace_pass {
    int first_row;
    int step;
};
constexpr interlace_pass interlace_passes[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

gif_file file;

extent pair_at(const std::uint8_t* bytes)
{
    return {little_endian_16(bytes), little_endian_16(bytes + 2)};
}

int map_bits(int flags)
{
    return (flags & MAP_BITS_MASK) + 1;
}

// Returns the number of colours, which is 0 if the flags announce no map.
int read_colour_map(byte_reader& in, int flags, planar_palette& palette)
{
    const int count = flags & HAS_COLOUR_MAP ? 1 << map_bits(flags) : 0;
    std::uint8_t triples[PALETTE_SIZE * sizeof(rgb8)];
    in.read(triples, count * sizeof(rgb8));
    palette = palette_from_triples(triples, count);
    return count;
}

using graphic_control = std::array<std::uint8_t, CONTROL_BYTES>;

// Reads up to an image's descriptor. Nothing when the trailer, or anything else, comes instead.
std::optional<graphic_control> gif_read_to_image(byte_reader& in)
{
    graphic_control control{};
    int mark = in.get();
    for (; mark == EXTENSION_MARK; mark = in.get()) {
        if (in.get() == GRAPHIC_CONTROL_LABEL && in.peek() == CONTROL_BYTES) {
            in.skip(1);
            in.read_all(control);
            in.skip(1);
        } else {
            gif_skip_sub_blocks(in);
        }
    }
    return mark == IMAGE_MARK ? std::optional(control) : std::nullopt;
}

bool deinterlace(gif_image& image)
{
    const std::size_t width = image.width;
    unique_pixels in_order(alloc_pixels(image.height, width));
    if (!in_order)
        return false;
    const std::uint8_t* row = image.pixels.get();
    for (const auto [first_row, step] : interlace_passes) {
        for (int y = first_row; y < image.height; y += step, row += width)
            std::copy_n(row, width, &in_order[y * width]);
    }
    image.pixels = std::move(in_order);
    return true;
}

load_result read_image(byte_reader& in, const load_request& request, gif_image& image)
{
    std::array<std::uint8_t, DESCRIPTOR_BYTES> descriptor;
    if (!in.read_all(descriptor))
        return PICERR_CORRUPT;
    const auto [left, top] = pair_at(&descriptor[CORNER_AT]);
    const extent size = pair_at(&descriptor[SIZE_AT]);
    image.left = left;
    image.top = top;
    image.width = size.width;
    image.height = size.height;
    image.packed = descriptor[IMAGE_FLAGS_AT];
    image.local_ncolours = read_colour_map(in, image.packed, image.local_palette);

    file.pixels_held += area(size);
    if (within_limits(size.width, size.height) && file.pixels_held <= MAX_PIXELS_HELD)
        image.pixels.reset(alloc_pixels(1, area(size) + LZW_CHUNK));
    if (!image.pixels)
        return PICERR_NOMEM;
    if (!gif_lzw_decode(in, request, image.pixels.get(), size))
        return PICERR_CORRUPT;
    while (in.peek() == 0) // some writers end the data more than once
        in.skip(1);
    return image.packed & INTERLACED && !deinterlace(image) ? PICERR_NOMEM : PICERR_OK;
}

load_result gif_read_all(byte_reader& in, const load_request& request)
{
    std::array<std::uint8_t, HEADER_BYTES> header;
    in.read_all(header);
    if (!begins_with(header, "GIF"))
        return PICERR_BADFORMAT;
    file.screen = pair_at(&header[SCREEN_AT]);
    file.background_index = header[BACKGROUND_AT];
    file.global_ncolours = read_colour_map(in, header[SCREEN_FLAGS_AT], file.global_palette);

    while (const std::optional<graphic_control> control = gif_read_to_image(in)) {
        report(request, PROGRESS_RESTART, 0);
        if (file.gif_images.size() == MAX_FRAMES)
            break;
        gif_image& image = file.gif_images.emplace_back();
        image.gce_flags = (*control)[CONTROL_FLAGS_AT];
        image.delay = little_endian_16(&(*control)[DELAY_AT]);
        image.transparent_index = (*control)[TRANSPARENT_AT];
        if (const load_result error = read_image(in, request, image))
            return error;
    }
    return file.gif_images.empty() ? PICERR_NOIMAGE : PICERR_OK;
}

// A lone image is the picture: the screen, its place on it and its transparency play no part.
load_result adopt_image(gif_image& image, decoded_picture& picture)
{
    const bool local = image.local_ncolours > 0;
    picture.info = {image.width, image.height, map_bits(image.packed),
                    local ? image.local_ncolours : file.global_ncolours};
    picture.palette = local ? image.local_palette : file.global_palette;
    picture.pixels = image.pixels.release();
    return picture.info.num_colours > 0 ? PICERR_OK : PICERR_NOCOLMAP;
}

} // namespace

load_result read_gif(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    if (const load_result error = gif_read_all(in, request))
        return error;
    std::vector<gif_image>& images = file.gif_images;
    if (const load_result error =
            images.size() == 1 ? adopt_image(images.front(), picture) : gif_compose(file, picture))
        return error;
    picture_num_images = static_cast<int>(images.size());
    std::ranges::transform(images, picture_frame_delays.begin(), &gif_image::delay);
    return PICERR_OK;
}

void abort_gif()
{
    file = {};
    release_reader_state();
}

} // namespace tib
