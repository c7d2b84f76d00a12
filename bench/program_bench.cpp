// The whole program in its window: how soon it shows something, and what it uses meanwhile.
#include "harness.h"

#include "base/strings.h"
#include "support/pictures.h"
#include "support/scratch_dir.h"
#include "support/x_server.h"

#include <thread>

#include <X11/Xutil.h>

namespace tib {
namespace {

using namespace std::chrono_literals;

// Runs one program at a time on a display of its own.
class watched_display {
public:
    // In the top left corner of the display, the window covers the pixel that corner_is_lit reads.
    watched_display() { setenv("SDL_VIDEO_WINDOW_POS", "0,0", 1); }
    ~watched_display()
    {
        stop();
        XCloseDisplay(display_);
    }

    // Returns once the top of the window shows something; the progress box leaves that black.
    void start(const command_line& command)
    {
        program_.emplace(command);
        // A program that ends without lighting the corner also ends the wait, which would
        // otherwise go on for ever.
        while (!corner_is_lit() && program_->running())
            std::this_thread::sleep_for(200us);
    }

    void stop()
    {
        program_.reset();
        // While the old window is still up, the next start would take its pixels for those of the
        // new program.
        eventually([this] { return !corner_is_lit(); });
    }

    pid_t pid() const { return program_->pid(); }

private:
    bool corner_is_lit()
    {
        XImage* image =
            XGetImage(display_, DefaultRootWindow(display_), 20, 5, 1, 1, AllPlanes, ZPixmap);
        const bool lit = (XGetPixel(image, 0, 0) & WHITE) != 0;
        XDestroyImage(image);
        return lit;
    }

    // Members are made in this order and destroyed in reverse, so the server is there before the
    // connection is opened and is the last to go.
    x_server server_;
    Display* display_ = XOpenDisplay(nullptr);
    std::optional<process> program_;
};

void first_picture_against_bare_program(benchmark::State& state)
{
    const std::string path = sample_photograph("jpg");
    watched_display display;
    compare(
        state, 1.3,
        [&] {
            display.start({TIB_PROGRAM, "-z", path});
        },
        [&] {
            display.start({BARE_VIEWER, path});
        },
        [&] { display.stop(); });
}
COMPARISON(first_picture_against_bare_program);

void memory_for_a_picture_against_its_pixels(benchmark::State& state)
{
    watched_display display;
    display.start({TIB_PROGRAM, "-z", sample_photograph("jpg")});
    // 4000x3000 pixels of 3 bytes are 36 MB, so a peak of 45 MB is reported as 1.25.
    report(state, peak_megabytes(display.pid()) / 36, 1.5);
}
MEASUREMENT(memory_for_a_picture_against_its_pixels);

void memory_for_100000_entries_against_50_mb(benchmark::State& state)
{
    watched_display display;
    display.start({TIB_PROGRAM, crowded_directory()});
    // start returns at the first lit pixel, and work that goes on after that should count towards
    // the peak as well.
    std::this_thread::sleep_for(2s);
    report(state, peak_megabytes(display.pid()) / 50, 1);
}
MEASUREMENT(memory_for_100000_entries_against_50_mb);

void waiting_against_a_whole_core(benchmark::State& state)
{
    watched_display display;
    display.start({TIB_PROGRAM, "-z", sample_photograph("jpg")});
    const auto seconds_used = [&] {
        // The first number in schedstat is the time spent on a processor, in nanoseconds; stod
        // stops at the blank after it.
        return std::stod(read_file(string_printf("/proc/%d/schedstat", display.pid()))) / 1e9;
    };
    const double before = seconds_used();
    std::this_thread::sleep_for(1s);
    // Over one second, the seconds used are also the share of a core: 0.03 s is 3%.
    report(state, seconds_used() - before, 0.05);
}
MEASUREMENT(waiting_against_a_whole_core);

} // namespace
} // namespace tib
