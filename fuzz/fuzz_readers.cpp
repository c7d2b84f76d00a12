// Loads any bytes as a picture file: at both pixel sizes, to the end and abandoned on the way.
#include "base/files.h"
#include "config/settings.h"
#include "readers/load.h"
#include "readers/reduce.h"
#include "readers/xvpic.h"

#include <csetjmp>
#include <cstdlib>
#include <random>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace tib {
namespace {

// Puts the input into a file in memory and loads it by path, once asking for indexed pixels and
// once for BGR. After a load that runs to its end, try_file sometimes abandons a second one at a
// progress report, and checks that a third has the same outcome as the first. The counters reports
// and abandon_at tie these loads to count_report, the callback that they are given. A rule that
// does not hold aborts the process, which the fuzzer records as a crash.
#define REQUIRE(condition) require(condition, #condition)

void require(bool holds, const char* condition)
{
    if (!holds) {
        std::fprintf(stderr, "does not hold: %s\n", condition);
        std::abort();
    }
}

std::size_t hash_of(const std::uint8_t* bytes, std::size_t count)
{
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes), count});
}

std::jmp_buf abandoned;
std::size_t reports = 0;
std::size_t abandon_at = 0;

void count_report(int done, int total)
{
    REQUIRE(picture_load_running());
    REQUIRE(done == PROGRESS_RESTART ? total == 0 : done >= 0 && total > 0);
    // The first report is number 1, so an abandon_at of 0 lets the load run to its end.
    if (++reports == abandon_at) {
        // This has to come before the jump, after which the loader's own code does not run again.
        abort_picture_load();
        std::longjmp(abandoned, 1);
    }
}

struct outcome {
    load_result result;
    std::size_t reports;
    std::size_t pixels_hash = 0;

    friend bool operator==(outcome, outcome) = default;
};

outcome load_whole(const load_request& request)
{
    reports = abandon_at = 0;
    const load_result result = load_picture(request);
    REQUIRE(!picture_load_running());
    REQUIRE((result == PICERR_OK) == (picture_data != nullptr));
    if (result != PICERR_OK)
        return {result, reports};

    REQUIRE(picture_width > 0 && picture_height > 0);
    REQUIRE(picture_pixel_size == PIXEL_INDEXED || picture_pixel_size == request.pixel_size);
    REQUIRE(picture_num_images <= 1 || picture_height % picture_num_images == 0);
    if (request.thumbnail && picture_pixel_size == PIXEL_INDEXED)
        make_thumbnail_rgb(picture_data, {picture_width, picture_height}, picture_palette_out,
                           MAX_THUMBNAIL);
    const std::size_t hash = hash_of(picture_data, picture_height * picture_row_bytes());
    free_picture();
    return {result, reports, hash};
}

// last_report must be from 1 to the number of reports that a whole load makes. Beyond that the
// load would not be abandoned, and the check at the end would fail.
void load_in_part(const load_request& request, std::size_t last_report)
{
    reports = 0;
    abandon_at = last_report;
    if (setjmp(abandoned) == 0)
        load_picture(request);
    REQUIRE(reports == last_report && !picture_load_running() && !picture_data);
}

void try_file(const char* name, std::size_t seed)
{
    // The choices come from the contents, so that an input is a plain file and does the same again.
    std::minstd_rand random(seed);
    // Each call takes the next random number, so changing the order of the calls changes what an
    // existing input does.
    const auto one_in = [&](unsigned n) { return random() % n == 0; };
    cfg.ignore_errors = one_in(2);
    cfg.pgm_truecol = one_in(2);
    cfg.jpeg_speed = JPEG_SPEED_FLOAT + static_cast<int>(random() % JPEG_SPEED_FAST_INT);

    for (const int pixel_size : {PIXEL_INDEXED, PIXEL_BGR}) {
        const load_request request = {name, count_report, pixel_size, one_in(4)};
        const outcome first = load_whole(request);
        if (first.reports > 0 && one_in(3)) {
            load_in_part(request, 1 + random() % first.reports);
            REQUIRE(load_whole(request) == first);
        }
    }
    small_picture thumbnail;
    read_xvpic_file(name, thumbnail);
}

} // namespace
} // namespace tib

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    using namespace tib;
    // Opening this descriptor's path under /proc gives the reader a position of its own at the
    // start of the file, wherever the writing left this one.
    const unique_fd file(memfd_create("picture", 0));
    REQUIRE(write_all(file.get(), bytes, count));
    try_file(("/proc/self/fd/" + std::to_string(file.get())).c_str(), hash_of(bytes, count));
    return 0;
}
