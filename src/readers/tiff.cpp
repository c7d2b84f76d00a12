// TIFF, through libtiff, which turns every kind that it knows into 32-bit pixels.
#include "readers/dither.h"
#include "readers/formats.h"
#include "readers/rows.h"

#include <memory>

#include <tiffio.h>
#include <unistd.h>

namespace tib {
namespace {

using raster_pixel = std::uint32_t;

// TIFFCleanup is TIFFClose without closing the file, which is not the library's.
using unique_tiff = std::unique_ptr<TIFF, decltype(&TIFFCleanup)>;

unique_tiff open_tiff(int fd, const char* name)
{
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    // "m" keeps the file from being mapped, which is fatal if it shrinks while it is being read.
    unique_tiff tiff(TIFFFdOpen(fd, name, "rm"), TIFFCleanup);

    // Some versions of the library refuse sound uncompressed tiles unless they are mapped.
    if (tiff && TIFFIsTiled(tiff.get())) {
        std::uint16_t compression = COMPRESSION_NONE;
        TIFFGetField(tiff.get(), TIFFTAG_COMPRESSION, &compression);
        if (compression == COMPRESSION_NONE && lseek(fd, 0, SEEK_SET) == 0)
            tiff.reset(TIFFFdOpen(fd, name, "r"));
    }
    return tiff;
}

// Fills the picture with the library's own pixels.
load_result read_raster(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    const unique_tiff tiff = open_tiff(fileno(in.stream()), request.name);
    if (!tiff)
        return PICERR_CORRUPT;

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    picture.info = {static_cast<int>(width), static_cast<int>(height)};
    if (!wants_true_colour(request) && !prepare_dithering(picture))
        return PICERR_NOMEM;
    if (!allocate_picture(picture, sizeof(raster_pixel)))
        return PICERR_NOMEM;

    constexpr int STOP_ON_ERROR = 0;
    auto* const raster = reinterpret_cast<raster_pixel*>(picture.pixels);
    return TIFFReadRGBAImageOriented(tiff.get(), width, height, raster, ORIENTATION_TOPLEFT,
                                     STOP_ON_ERROR)
               ? PICERR_OK
               : PICERR_CORRUPT;
}

void pack_raster(decoded_picture& picture)
{
    const auto* const raster = reinterpret_cast<const raster_pixel*>(picture.pixels);
    const std::size_t count = area({picture.info.width, picture.info.height});
    std::uint8_t* to = picture.pixels;
    for (std::size_t i = 0; i < count; ++i, to += PIXEL_BGR) {
        const raster_pixel pixel = raster[i];
        to[BLUE] = TIFFGetB(pixel);
        to[GREEN] = TIFFGetG(pixel);
        to[RED] = TIFFGetR(pixel);
    }
    picture.pixel_size = PIXEL_BGR;
    trim_picture(picture);
}

} // namespace

load_result read_tiff(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    picture.palette = make_332_palette();
    if (const load_result error = read_raster(in, request, picture))
        return error;
    pack_raster(picture);
    if (picture.dithering)
        dither_whole_picture(picture, request, 1);
    return PICERR_OK;
}

} // namespace tib
