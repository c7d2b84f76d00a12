// The least that a program can do to decode a JPEG file.
#include "bare_jpeg.h"

#include "base/files.h"
#include "base/pixel_memory.h"

#include <jpeglib.h>

namespace tib {

// Decodes one file into a buffer that is freed on return, so the time taken is all that a caller
// gets. A fatal error does not come back either: libjpeg's standard handler prints a message and
// exits the process.
void bare_jpeg(const std::string& path, jpeg_job job)
{
    const unique_file file = open_regular_stream(path.c_str());
    jpeg_decompress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file.get());
    jpeg_read_header(&jpeg, TRUE);
    if (job == jpeg_job::eighth_size_in_256_colours) {
        jpeg.scale_num = 1;
        jpeg.scale_denom = 8;
        jpeg.dct_method = JDCT_IFAST;
        jpeg.do_fancy_upsampling = FALSE;
        jpeg.quantize_colors = TRUE;
    }
    jpeg_start_decompress(&jpeg);
    // The output size is settled by jpeg_start_decompress: at an eighth, 4000 columns become 500,
    // of one byte each once the colours are quantised.
    const std::size_t row_bytes = jpeg.output_width * jpeg.output_components;
    const unique_pixels pixels(alloc_pixels(jpeg.output_height, row_bytes));
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &pixels[jpeg.output_scanline * row_bytes];
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_destroy_decompress(&jpeg);
}

} // namespace tib
