// Start-up, and the three roads from it: one picture, a slideshow of several, or the selector.
#include "base/fatal.h"
#include "base/files.h"
#include "base/unfinished_file.h"
#include "config/command_line.h"
#include "config/config_file.h"
#include "config/settings.h"
#include "readers/load.h"
#include "readers/ppm_writer.h"
#include "screen/display.h"
#include "screen/mouse.h"
#include "selector/entries.h"
#include "selector/progress.h"
#include "selector/selector.h"
#include "selector/selector_screen.h"
#include "selector/slideshow.h"
#include "ui/colours.h"
#include "viewer/drawing.h"
#include "viewer/mode_choice.h"
#include "viewer/modesel.h"
#include "viewer/palette.h"
#include "viewer/read_picture.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <span>

#include <fcntl.h>
#include <unistd.h>

namespace tib {
namespace {

// Runs the program from start to exit. The process is prepared, the configuration file is read and
// then the options, so that the command line overrides the file, and take_road chooses what to do
// with the remaining arguments. Roads that show pictures call start_graphics, which copies
// settings into the globals of the viewer and the selector, so it has to come after both sources
// are read and checked. The mouse is closed through atexit on a normal exit, but by a direct call
// on an interrupt, since _exit runs no atexit functions.
void mouse_shutdown_at_exit()
{
    if (mouse_enabled)
        vga_mouseclose();
}

void interrupt_handler(int /*signal*/)
{
    remove_unfinished_file();
    mouse_shutdown_at_exit();
    _exit(EXIT_FAILURE);
}

void prepare_descriptors()
{
    // Were a standard one closed, what is meant for it would go to the next file opened.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // open returns the lowest free number, so going upwards from 0 puts /dev/null exactly in
        // the place found closed.
        if (fcntl(fd, F_GETFD) < 0)
            open("/dev/null", O_RDONLY);
    }
    // Marks inherited descriptors from 3 upwards to be closed on exec, stopping at the first
    // number that is not open.
    for (int fd = STDERR_FILENO + 1; fcntl(fd, F_SETFD, FD_CLOEXEC) == 0; ++fd) {
    }
}

void prepare_process()
{
    std::set_new_handler(out_of_memory);
    std::atexit(mouse_shutdown_at_exit);
    std::signal(SIGINT, interrupt_handler);
    std::signal(SIGXFSZ, SIG_IGN); // a write past the size limit is to fail, so we can clean up
    // The group goes first, because once the user is changed the process may no longer have the
    // right to change its group.
    if (setgid(getgid()) != 0 || setuid(getuid()) != 0)
        fatal("cannot give up privileges - %s", std::strerror(errno));
    prepare_descriptors();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void apply_startup_config()
{
    zoom_on = cfg.zoom;
    smooth_virtual_zoom = cfg.vkludge;
    brightness = cfg.brightness;
    contrast = cfg.contrast;
    gamma = cfg.gamma;
    current_mode = cfg.viewer_start_mode;
    fs_mode = fs_choosemode(cfg.fs_start_mode);
}

void mouse_startup()
{
    mouse_enabled = vga_mouseconfigured() && vga_mouseopen("/dev/mouse") != -1;
    if (!mouse_enabled)
        return;
    vga_mousesetscale(cfg.mouse_scale);
    vga_mousewarp(mode_width(fs_mode) / 2, mode_height(fs_mode) / 2);
    cfg.scrollbar = true;
}

// Left until a road needs it, so that --help and --write-ppm work without a display.
void start_graphics()
{
    vga_preinit();
    vga_sdlstartup();
    apply_startup_config();
    // Must follow apply_startup_config, which sets fs_mode: the pointer is placed at the middle of
    // that mode, at 320, 240 for 640 by 480.
    mouse_startup();
}

[[noreturn]] void fail_to_load()
{
    std::fputc('\r', stderr); // back over "Loading..."
    fatal("error loading file.");
}

void write_single_file(const char* path)
{
    if (load_picture({.name = path, .pixel_size = PIXEL_BGR}) != PICERR_OK)
        fail_to_load();
    write_ppm_stdout();
    free_picture();
}

void view_single_file(const char* path)
{
    start_graphics();
    cmdline_files_mode = true;
    const bool show_progress = cfg.onefile_progress && !cfg.auto_animate;
    if (show_progress) {
        fs_init_screen();
        progress_box_open(READING_MESSAGE);
    } else {
        std::fputs("Loading...", stderr);
    }

    const progress_fn single_progress_cb = show_progress ? progress_box_update : nullptr;
    load_result result = PICERR_OK;
    // If the run is abandoned before the assignment, result keeps PICERR_OK and the code below
    // treats it as a success.
    run_abandonable([&] { result = read_picture(path, single_progress_cb); });
    wait_console_active();

    if (result == PICERR_OK && !show_progress)
        std::fputs("\r          \r", stderr);
    // Comes before fail_to_load, so that after a progress box the message is printed in text mode.
    if (result == PICERR_OK || show_progress)
        restore_text_mode();
    if (result != PICERR_OK)
        fail_to_load();
}

void view_several_files(std::span<char*> paths)
{
    for (const char* path : paths) {
        // Directories and paths without a status are left out silently; the rest keep the order of
        // the command line.
        if (const auto status = file_status(path); status && !S_ISDIR(status->st_mode))
            fs_entries.push_back({.name = path, .tagged = true});
    }
    start_graphics();
    cmdline_files_mode = true;
    fs_init_screen();
    fs_slideshow();
    restore_text_mode();
}

void run_selector(const char* directory)
{
    // Done before graphics start, so a failure is reported on the plain terminal.
    if (directory && chdir(directory) != 0)
        fatal("cannot change to directory %s - %s", directory, std::strerror(errno));
    cfg.ignore_errors = false;
    start_graphics();
    fs_init_screen();
    file_selector();
    restore_text_mode();
    if (cfg.show_tagged) {
        for (const int row : tagged_rows())
            std::puts(fs_entries[row].name.c_str());
    }
}

void take_road(std::span<char*> arguments)
{
    // The order of the tests matters: write_ppm is looked at only for a single argument that is
    // not a directory, so "tib -w a.ppm b.ppm" runs a slideshow.
    if (arguments.size() > 1)
        view_several_files(arguments);
    else if (arguments.empty())
        run_selector(nullptr);
    else if (is_directory(arguments[0]))
        run_selector(arguments[0]);
    else if (cfg.write_ppm)
        write_single_file(arguments[0]);
    else
        view_single_file(arguments[0]);
}

} // namespace
} // namespace tib

int main(int argc, char** argv)
{
    using namespace tib;

    prepare_process();
    check_mode_table();
    load_config();
    const int argument_count = parse_options(argc, argv);
    config_check_values();
    maybe_clear_terminal();

    // Relies on parse_options to leave the arguments that are not options at the end of argv.
    take_road(std::span(argv, argc).last(argument_count));
    finish_standard_output();
    return EXIT_SUCCESS;
}
