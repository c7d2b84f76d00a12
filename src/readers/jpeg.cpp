// JPEG, through libjpeg.
#include "config/settings.h"
#include "readers/formats.h"
#include "readers/rows.h"
#include "readers/xvpic.h"

#include <csetjmp>

#include <jpeglib.h>

namespace tib {
namespace {

// Decodes a JPEG into rows of palette indexes or of blue, green and red, with grey files kept as a
// single component. The library's state sits in globals, so it outlives a jump out of a failed
// decode and abort_jpeg can still destroy it. read_jpeg sets up the error handling and then calls
// decode, which reads the header, chooses the output, allocates and fetches the rows one at a
// time. The output settings must all be made before the dimensions are calculated, because the
// allocations depend on those.
constexpr unsigned MAX_REDUCTION = 8;
constexpr int CMYK_BYTES = 4;

// libjpeg-turbo can write blue first at no cost. Other builds leave the exchange to us.
#ifdef JCS_EXTENSIONS
constexpr J_COLOR_SPACE TRUE_COLOUR_SPACE = JCS_EXT_BGR;
#else
constexpr J_COLOR_SPACE TRUE_COLOUR_SPACE = JCS_RGB;
#endif

jpeg_decompress_struct decompressor;
jpeg_error_mgr error_manager;
std::jmp_buf on_error;

// Must not return, since the library cannot go on after a fatal error. The jump runs no
// destructors in decode or below it, so no local there may own anything.
[[noreturn]] void jpeg_error_exit(j_common_ptr object)
{
    static_assert(JMSG_LENGTH_MAX <= sizeof load_error_text);
    object->err->format_message(object, load_error_text);
    std::longjmp(on_error, 1);
}

// Replaces the library's default, which would print its warnings on stderr.
void jpeg_output_message(j_common_ptr) {}

void choose_output(const load_request& request)
{
    decompressor.dct_method = cfg.jpeg_speed == JPEG_SPEED_FLOAT      ? JDCT_FLOAT
                              : cfg.jpeg_speed == JPEG_SPEED_FAST_INT ? JDCT_IFAST
                                                                      : JDCT_ISLOW;
    // The library has already picked grey for grey files, and CMYK for those with four inks.
    if (decompressor.out_color_space == JCS_GRAYSCALE || decompressor.out_color_space == JCS_CMYK)
        return;
    if (wants_true_colour(request)) {
        decompressor.out_color_space = TRUE_COLOUR_SPACE;
    } else {
        decompressor.out_color_space = JCS_RGB;
        // Asks the library for palette indexes. Its two-pass method first reads the whole image to
        // pick the colours, so the palette fits this picture.
        decompressor.quantize_colors = TRUE;
        decompressor.two_pass_quantize = TRUE;
        decompressor.desired_number_of_colors = PALETTE_SIZE;
    }
}

// Halves the picture until it is within a few times the size of a thumbnail.
void reduce_for_thumbnail()
{
    // With limits of 320 by 240, say, a picture of 2000 by 1000 tries divisors 1, 2, 4 and 8: at 4
    // it is still 500 wide, at 8 it is 250. MAX_REDUCTION ends the search even if the result is
    // still too large.
    const unsigned width = MAX_THUMBNAIL.width << cfg.jpeg_index_style;
    const unsigned height = MAX_THUMBNAIL.height << cfg.jpeg_index_style;
    unsigned divisor = 1;
    while (divisor < MAX_REDUCTION && (decompressor.image_width / divisor > width ||
                                       decompressor.image_height / divisor > height))
        divisor *= 2;
    decompressor.scale_num = 1;
    decompressor.scale_denom = divisor;
    // Overrides the method set by choose_output, so this has to run after it.
    decompressor.dct_method = JDCT_IFAST;
    decompressor.do_fancy_upsampling = FALSE;
}

bool allocate(const load_request& request, decoded_picture& picture)
{
    picture.info = {static_cast<int>(decompressor.output_width),
                    static_cast<int>(decompressor.output_height)};
    // The library's quantizer cannot take four components, so those are dithered instead.
    if (decompressor.out_color_space == JCS_CMYK)
        return allocate_true_colour(picture, request);
    return allocate_picture(picture, decompressor.output_components);
}

planar_palette output_palette()
{
    if (!decompressor.quantize_colors)
        return make_grey_palette();
    // The colour map exists only once jpeg_start_decompress has run. Entries beyond the number of
    // colours found stay black.
    planar_palette palette{};
    const JSAMPARRAY map = decompressor.colormap;
    for (int i = 0; i < decompressor.actual_number_of_colors; ++i)
        set_colour(palette, i, {map[0][i], map[1][i], map[2][i]});
    return palette;
}

void convert_cmyk(const std::uint8_t* inks, std::uint8_t* row, int width)
{
    // Adobe's programs store the light that each ink lets through, not the amount of ink.
    const int to_light = decompressor.saw_Adobe_marker ? 0 : FULL_LEVEL;
    for (int x = 0; x < width; ++x, inks += CMYK_BYTES, row += PIXEL_BGR) {
        const auto under_black = [&](int ink) -> std::uint8_t {
            // Scales the light of one ink by that of black, rounded to nearest. Without the
            // marker, ink 55 and black 155 become 200 and 100, and (20000 + 127) / 255 gives 78.
            return ((ink ^ to_light) * (inks[3] ^ to_light) + FULL_LEVEL / 2) / FULL_LEVEL;
        };
        store_bgr(row, {under_black(inks[0]), under_black(inks[1]), under_black(inks[2])});
    }
}

void read_row(std::uint8_t* spare_row, std::uint8_t* row, int width)
{
    if (decompressor.out_color_space == JCS_CMYK) {
        jpeg_read_scanlines(&decompressor, &spare_row, 1);
        convert_cmyk(spare_row, row, width);
    } else if (decompressor.out_color_space == JCS_RGB && !decompressor.quantize_colors) {
        // Reached only when the library cannot write blue first itself.
        jpeg_read_scanlines(&decompressor, &spare_row, 1);
        swap_red_and_blue(spare_row, row, width);
    } else {
        jpeg_read_scanlines(&decompressor, &row, 1);
    }
}

load_result decode(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    jpeg_create_decompress(&decompressor);
    jpeg_stdio_src(&decompressor, in.stream());
    jpeg_read_header(&decompressor, TRUE);
    picture.full_size = {static_cast<int>(decompressor.image_width),
                         static_cast<int>(decompressor.image_height)};
    choose_output(request);
    if (request.thumbnail)
        reduce_for_thumbnail();
    jpeg_calc_output_dimensions(&decompressor);

    // Four bytes a pixel are enough for a CMYK row and for an RGB one.
    std::uint8_t* const spare_row = allocate_scratch(decompressor.output_width, CMYK_BYTES);
    if (!spare_row || !allocate(request, picture)) {
        set_load_error_text("Out of memory");
        return PICERR_LIBMSG;
    }
    jpeg_start_decompress(&decompressor);
    // A single component means grey or quantized output; both need a palette.
    if (decompressor.output_components == PIXEL_INDEXED)
        picture.palette = output_palette();
    for (int y = 0; y < picture.info.height; ++y) {
        read_row(spare_row, picture.row(y), picture.info.width);
        finish_row(picture, y);
        report(request, y + 1, picture.info.height);
    }
    jpeg_finish_decompress(&decompressor);
    return PICERR_OK;
}

} // namespace

load_result read_jpeg(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    // This fills in every handler with a default, so our own two must be set after it. It also has
    // to precede jpeg_create_decompress, which can already report an error.
    decompressor.err = jpeg_std_error(&error_manager);
    error_manager.error_exit = jpeg_error_exit;
    error_manager.output_message = jpeg_output_message;
    // Returns a second time, with 1, when jpeg_error_exit jumps here; the message is in
    // load_error_text by then.
    if (setjmp(on_error))
        return PICERR_LIBMSG;
    return decode(in, request, picture);
}

void abort_jpeg()
{
    jpeg_destroy_decompress(&decompressor);
    release_reader_state();
}

} // namespace tib
