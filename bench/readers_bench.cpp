// The readers: against bare loops over the libraries, and tib -w against other converters.
#include "harness.h"

#include "bare_jpeg.h"
#include "base/files.h"
#include "base/pixel_memory.h"
#include "readers/load.h"
#include "readers/reduce.h"
#include "readers/xvpic.h"
#include "support/process.h"

#include <chrono>
#include <filesystem>
#include <numeric>

#include <png.h>
#include <tiffio.h>

namespace tib {
namespace {

void load(const std::string& path, int pixel_size)
{
    if (load_picture({.name = path.c_str(), .pixel_size = pixel_size}) != PICERR_OK)
        throw std::runtime_error("cannot load " + path);
}

void bare_full_jpeg(const std::string& path)
{
    bare_jpeg(path, jpeg_job::full_size);
}

void bare_png(const std::string& path)
{
    const unique_file file = open_regular_stream(path.c_str());
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file.get());
    png_read_info(png, info);
    const std::size_t rows = png_get_image_height(png, info);
    const std::size_t row_bytes = png_get_rowbytes(png, info);
    const unique_pixels pixels(alloc_pixels(rows, row_bytes));
    for (std::size_t y = 0; y < rows; ++y)
        png_read_row(png, &pixels[y * row_bytes], nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
}

// The file is read without being mapped, as tib reads it. The library gives 4 bytes a pixel
// whatever the file holds, and a program that wants the 3 of the other libraries, as tib does,
// has to pack them: that costs about half as much again as reading an uncompressed file.
void bare_tiff(const std::string& path)
{
    TIFF* const tiff = TIFFOpen(path.c_str(), "rm");
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    const unique_pixels pixels(alloc_pixels(height, width * sizeof(std::uint32_t)));
    auto* const raster = reinterpret_cast<std::uint32_t*>(pixels.get());
    TIFFReadRGBAImage(tiff, width, height, raster, 0);
    TIFFClose(tiff);
    std::uint8_t* to = pixels.get();
    for (std::size_t i = 0; i < std::size_t{width} * height; ++i, to += 3) {
        const std::uint32_t pixel = raster[i];
        to[0] = TIFFGetB(pixel);
        to[1] = TIFFGetG(pixel);
        to[2] = TIFFGetR(pixel);
    }
    benchmark::ClobberMemory();
}

// The photograph with a compression that ImageMagick would not choose by itself.
std::string compressed_photograph(const std::string& extension, const std::string& compression)
{
    if (compression.empty())
        return sample_photograph(extension);
    const std::string path = "photograph-" + compression + "." + extension;
    output_of({"convert", sample_photograph("ppm"), "-compress", compression, path});
    return path;
}

void load_against_library(benchmark::State& state, void (*bare_loop)(const std::string&),
                          const char* extension, const char* compression = "")
{
    const std::string path = compressed_photograph(extension, compression);
    const auto load_and_free = [&] {
        load(path, PIXEL_BGR);
        free_picture();
    };
    compare(state, 1.15, load_and_free, [&] { bare_loop(path); });
}
COMPARISON_OF(load_against_library, jpeg, bare_full_jpeg, "jpg");
COMPARISON_OF(load_against_library, png, bare_png, "png");
COMPARISON_OF(load_against_library, tiff_plain, bare_tiff, "tif", "none");
COMPARISON_OF(load_against_library, tiff_lzw, bare_tiff, "tif", "lzw");

// Runs a program that writes a PPM file to standard output, which is a real file.
work converter(const command_line& command)
{
    return [command] {
        process program(command);
        if (program.exit_status() != 0)
            throw std::runtime_error(command[0] + " failed");
    };
}

work faster_of(const work& first, const work& second)
{
    const auto time_of = [](const work& job) {
        job(); // to have it in the cache
        const auto start = std::chrono::steady_clock::now();
        job();
        return std::chrono::steady_clock::now() - start;
    };
    return time_of(first) < time_of(second) ? first : second;
}

void write_against_converters(benchmark::State& state, const char* extension,
                              const char* compression = "")
{
    const std::string path = compressed_photograph(extension, compression);
    const char* const pillow = "import sys; from PIL import Image; i = Image.open(sys.argv[1]);"
                               "(i if i.mode == 'RGB' else i.convert('RGB'))"
                               ".save(sys.stdout.buffer, 'PPM')";
    compare(state, 0.6, converter({TIB_PROGRAM, "-w", path}),
            faster_of(converter({"convert", path, "-depth", "8", "ppm:-"}),
                      converter({"/usr/bin/python3", "-c", pillow, path})));
}
COMPARISON_OF(write_against_converters, gif, "gif");
COMPARISON_OF(write_against_converters, bmp, "bmp");
COMPARISON_OF(write_against_converters, pcx, "pcx");
COMPARISON_OF(write_against_converters, tga, "tga");
COMPARISON_OF(write_against_converters, tga_rle, "tga", "rle");

void write_against_djpeg(benchmark::State& state)
{
    const std::string path = sample_photograph("jpg");
    compare(state, 2.0, converter({TIB_PROGRAM, "-w", path}), converter({"djpeg", path}));
}
COMPARISON(write_against_djpeg);

// Averaging only the blocks that are kept should cost about one look at each pixel.
void thumbnail_against_one_pass(benchmark::State& state)
{
    load(sample_photograph("gif"), PIXEL_INDEXED);
    const auto reduce = [] {
        benchmark::DoNotOptimize(make_thumbnail_rgb(picture_data, {picture_width, picture_height},
                                                    picture_palette_out, MAX_THUMBNAIL));
    };
    const auto add_colour = [&palette = picture_palette_out](std::size_t sum, std::uint8_t index) {
        return sum + palette.red[index] + palette.green[index] + palette.blue[index];
    };
    compare(state, 1.5, reduce, [&] {
        benchmark::DoNotOptimize(
            std::accumulate(picture_data, picture_row(picture_height), std::size_t{}, add_colour));
    });
    free_picture();
}
COMPARISON(thumbnail_against_one_pass);

} // namespace
} // namespace tib
