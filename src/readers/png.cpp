// PNG, through libpng. Whatever is transparent is shown over black.
#include "config/settings.h"
#include "readers/formats.h"

#include <png.h>

namespace tib {
namespace {

png_structp decoder = nullptr;
png_infop header = nullptr;

[[noreturn]] void png_error_handler(png_structp object, png_const_charp message)
{
    set_load_error_text(message);
    png_longjmp(object, 1);
}

void png_warning_handler(png_structp, png_const_charp) {}

// Has the library deliver a byte for each index, grey level or component, and no alpha.
void choose_transformations()
{
    const int depth = png_get_bit_depth(decoder, header);
    if (depth == 16)
        png_set_strip_16(decoder);
    png_set_packing(decoder);
    // With a single bit, making one of the two colours black would often leave nothing to see.
    if (depth != 1) {
        png_color_16 black = {};
        png_set_background(decoder, &black, PNG_BACKGROUND_GAMMA_SCREEN, 0, 1.0);
    }
    if (png_get_color_type(decoder, header) == PNG_COLOR_TYPE_GRAY) {
        if (depth == 1)
            png_set_expand_gray_1_2_4_to_8(decoder); // unlike png_set_expand, this adds no alpha
        else if (depth < 8)
            png_set_expand(decoder);
    }
    png_set_bgr(decoder);
}

planar_palette file_palette()
{
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(decoder, header, &colours, &count);
    planar_palette palette{};
    for (int i = 0; i < count; ++i)
        set_colour(palette, i, {colours[i].red, colours[i].green, colours[i].blue});
    return palette;
}

load_result allocate(const load_request& request, decoded_picture& picture)
{
    const int type = png_get_color_type(decoder, header);
    int pixel_size = PIXEL_INDEXED;
    if (type == PNG_COLOR_TYPE_PALETTE) {
        picture.palette = file_palette();
    } else if (type & PNG_COLOR_MASK_COLOR) {
        pixel_size = PIXEL_BGR;
        if (!wants_true_colour(request) && !prepare_dithering(picture))
            return PICERR_NOMEM;
    } else {
        picture.palette = make_grey_palette();
    }
    if (png_get_rowbytes(decoder, header) !=
        static_cast<std::size_t>(picture.info.width) * pixel_size)
        return PICERR_CORRUPT;
    return allocate_picture(picture, pixel_size) ? PICERR_OK : PICERR_NOMEM;
}

load_result decode(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    png_init_io(decoder, in.stream());
    png_read_info(decoder, header);
    picture.info = {static_cast<int>(png_get_image_width(decoder, header)),
                    static_cast<int>(png_get_image_height(decoder, header))};
    choose_transformations();
    const int passes = png_set_interlace_handling(decoder);
    png_read_update_info(decoder, header);
    if (const load_result error = allocate(request, picture))
        return error;

    // If the file may break off, early passes fill whole blocks so that it has no holes.
    const bool in_blocks = cfg.ignore_errors && passes > 1;
    const int total = picture.info.height * passes;
    for (int i = 0; i < total; ++i) {
        std::uint8_t* const row = picture.row(i % picture.info.height);
        png_read_row(decoder, in_blocks ? nullptr : row, in_blocks ? row : nullptr);
        report(request, i, picture.dithering ? 2 * total : total);
    }
    if (picture.dithering)
        dither_whole_picture(picture, request, passes);
    png_read_end(decoder, header);
    return PICERR_OK;
}

} // namespace

load_result read_png(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    decoder = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_error_handler,
                                     png_warning_handler);
    header = png_create_info_struct(decoder);
    if (!header)
        return PICERR_NOMEM;
    if (setjmp(png_jmpbuf(decoder)) == 0)
        return decode(in, request, picture);

    // The rows so far are going to be shown, so they have to be in their final form.
    if (cfg.ignore_errors && picture.pixels && picture.dithering)
        dither_whole_picture(picture, {.progress = nullptr}, 1);
    return PICERR_LIBMSG;
}

void abort_png()
{
    png_destroy_read_struct(&decoder, &header, nullptr);
    release_reader_state();
}

} // namespace tib
