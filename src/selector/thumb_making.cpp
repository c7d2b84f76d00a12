// Making the contents of thumbnail files, from a picture or from a directory of them.
#include "selector/thumb_making.h"

#include "base/files.h"
#include "base/strings.h"
#include "config/settings.h"
#include "readers/dither.h"
#include "readers/load.h"
#include "readers/xvpic.h"
#include "selector/entries.h"

#include <algorithm>

namespace tib {
namespace {

// Builds the whole content of a thumbnail file in memory and returns it, leaving the writing to
// the caller. Both makers load a picture into the reader's globals, shrink it to a small BGR
// picture, free the globals, dither the result to one byte per pixel and put a text header in
// front. A single picture gets a file of its own reduced size, while a directory's pictures are
// each fitted into a quarter of one canvas.
constexpr extent QUADRANT = {MAX_THUMBNAIL.width / 2, MAX_THUMBNAIL.height / 2};
constexpr point dir_thumb_quadrants[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

// The progress callback takes no context argument, so thumb_make_file must store its report
// function here before loading; thumb_progress calls it without a null check.
thumb_report_fn reading_report = nullptr;

void thumb_progress(int done, int total)
{
    // The long long factor keeps the product from overflowing for large totals, and min holds the
    // figure at 100 if done runs past total.
    if (done != PROGRESS_RESTART)
        reading_report(
            {thumb_stage::reading, static_cast<int>(std::min(done, total) * 100LL / total)});
}

// Of an animation, only the first frame counts.
bool load_for_thumbnail(const std::string& path, progress_fn progress, extent& full_size)
{
    const bool may_reduce = cfg.jpeg_index_style != JPEG_INDEX_FULL_SIZE;
    if (load_picture({path.c_str(), progress, PIXEL_INDEXED, may_reduce}, &full_size) != PICERR_OK)
        return false;
    // Frames are stacked vertically, so dividing the height leaves the first: 5 frames in 500 rows
    // leave 100. max covers a count of zero.
    picture_height /= std::max(picture_num_images, 1);
    full_size.height /= std::max(picture_num_images, 1);
    return true;
}

small_picture reduce_and_free_picture(extent bounds)
{
    // The reduction reads the loaded picture, so freeing has to come after it.
    small_picture reduced = make_thumbnail_rgb(picture_data, {picture_width, picture_height},
                                               picture_palette_out, bounds);
    free_picture();
    return reduced;
}

// Dithers the picture into rows of indexes that lie `stride` apart.
bool dither_into(char* indexes, int stride, small_picture picture)
{
    const auto [width, height] = picture.size;
    if (!dither_init(width))
        return false;
    for (int y = 0; y < height; ++y) {
        // Each row is dithered in place, its indexes overwriting the start of its BGR bytes, and
        // then copied out. With width 30 and stride 80, row 2 lands at 160 to 189.
        std::uint8_t* row = &picture.pixels[y * width * PIXEL_BGR];
        dither_row_332(row, y, width);
        std::copy_n(row, width, indexes + y * stride);
    }
    dither_free();
    return true;
}

std::string thumbnail_file(const std::string& comment, extent size, const std::string& indexes)
{
    // The indexes are appended rather than formatted, because a zero byte among them would end a
    // %s early.
    return string_printf("%s%s\n#END_OF_COMMENTS\n%d %d 255\n", XVPIC_SIGNATURE, comment.c_str(),
                         size.width, size.height) +
           indexes;
}

} // namespace

std::optional<std::string> thumb_make_file(const std::string& picture_path, thumb_report_fn report)
{
    extent full_size;
    reading_report = report;
    if (!load_for_thumbnail(picture_path, thumb_progress, full_size))
        return std::nullopt;

    report({thumb_stage::resampling});
    small_picture reduced = reduce_and_free_picture(MAX_THUMBNAIL);
    // Copied now, because reduced is moved away below while the header still needs its size.
    const extent size = reduced.size;

    report({thumb_stage::dithering});
    std::string indexes(area(size), '\0');
    if (!dither_into(indexes.data(), size.width, std::move(reduced)))
        return std::nullopt;
    return thumbnail_file(string_printf("#IMGINFO:%dx%d RGB", full_size.width, full_size.height),
                          size, indexes);
}

std::vector<std::string> dir_thumb_names(const std::string& directory)
{
    std::vector<std::string> paths;
    const unique_dir listing(opendir(directory.c_str()));
    while (const dirent* found = listing ? readdir(listing.get()) : nullptr) {
        const std::string path = directory + "/" + found->d_name;
        const bool full = paths.size() == std::size(dir_thumb_quadrants);
        // The list stays sorted, so once it is full only a path before the last one can enter.
        // With a, b, c and e held, d replaces e and f is skipped.
        if (found->d_name[0] == '.' || (full && path > paths.back()) || is_directory(path) ||
            !is_picture_name(path))
            continue;
        if (full)
            paths.pop_back();
        paths.insert(std::ranges::upper_bound(paths, path), path);
    }
    return paths;
}

std::optional<std::string> thumb_make_dir(const std::vector<std::string>& pictures,
                                          thumb_report_fn report)
{
    std::string canvas(area(MAX_THUMBNAIL), '\0');
    for (int k = 0; k < std::ssize(pictures); ++k) {
        report({thumb_stage::montage, k + 1});
        // There are four quadrants, so the list may hold no more than four paths, which
        // dir_thumb_names ensures.
        const point quadrant = dir_thumb_quadrants[k];
        // On a canvas of 80 by 60, quadrant {1, 1} would start at 30 * 80 + 40 = 2440. A picture
        // smaller than its quadrant sits in the top left of it, and the rest stays zero.
        char* corner = &canvas[quadrant.y * QUADRANT.height * MAX_THUMBNAIL.width +
                               quadrant.x * QUADRANT.width];
        extent full_size;
        const bool drawn =
            load_for_thumbnail(pictures[k], nullptr, full_size) &&
            dither_into(corner, MAX_THUMBNAIL.width, reduce_and_free_picture(QUADRANT));
        if (!drawn && k == 0)
            return std::nullopt;
    }
    return thumbnail_file("# dir thumbnail file produced by tib " TIB_VERSION, MAX_THUMBNAIL,
                          canvas);
}

} // namespace tib
