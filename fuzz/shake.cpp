// Shakes the whole program with random keys and clicks, to find crashes, hangs and leaks.
//
//   shake SEED EVENTS
//
// This is linked with the program's own main, and stands in for the user wherever that would wait.
// Each round is a fresh process, with random settings, in a fresh tree of sound, damaged and
// odd-sized pictures. It runs without privileges, and cannot change to a directory outside the
// tree.
#include "base/strings.h"
#include "screen/display.h"
#include "screen/events.h"
#include "support/pictures.h"
#include "support/process.h"
#include "support/scratch_dir.h"
#include "support/sdl_events.h"

#include <map>
#include <random>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Plays rounds until enough events have been sent. For each, __wrap_main seeds the dice and
// round_is_clean forks a child, which plants a tree of pictures, writes a configuration and enters
// the program through __real_main. From then on the program drives itself: a wait for an event
// lands in __wrap_SDL_WaitEvent, which makes up a random action or, at the end of the round,
// closes the window. The parent judges the round by its wait status and the errors it wrote.
extern "C" int __real_main(int argc, char** argv);
extern "C" int __real_chdir(const char* path);
extern "C" int __real_SDL_PollEvent(SDL_Event* event);

namespace tib {
namespace {

namespace fs = std::filesystem;

constexpr long EVENTS_PER_ROUND = 600;
// The alarm is set again at every wait for an event, so this limits the time between two waits and
// not that of a whole round.
constexpr unsigned SECONDS_TO_A_HANG = 60;

using file_tree = std::map<std::string, std::string>;

std::mt19937 dice;
std::string tree_root;
long* events_sent; // shared with the process that runs the rounds
long last_event_of_round;

int below(std::size_t limit)
{
    // limit must not be 0, so a list that any_of picks from cannot be empty.
    return static_cast<int>(dice() % limit);
}

bool one_in(int odds)
{
    return below(odds) == 0;
}

template <typename List>
auto any_of(const List& choices)
{
    return *std::next(std::begin(choices), below(std::size(choices)));
}

file_tree sample_pictures()
{
    const scratch_dir scratch;
    output_of({TIB_TESTS_DIR "/readers/make_samples.py", "."});
    write_animation("frames.gif", {33, 21}, 0, {"red", "green", "blue"});
    for (const extent size : {extent{1, 1}, {1, 9000}, {9000, 1}, {1700, 1300}, {641, 479}}) {
        const std::string name = string_printf("%dx%d", size.width, size.height);
        write_file(name + ".ppm", ppm_file(size, [](int x, int y) { return x * y; }));
        write_file(name + ".pgm", pgm_file(size, 99));
    }
    file_tree samples;
    for (const auto& entry : fs::directory_iterator("."))
        samples[entry.path().filename()] = read_file(entry.path());
    return samples;
}

std::string damaged(std::string bytes)
{
    if (one_in(2))
        return bytes.substr(0, below(bytes.size()));
    // The first half stays whole: in a file of 100 bytes, the four writes fall among bytes 50 to
    // 99.
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() / 2 + below(bytes.size() / 2)] = static_cast<char>(dice());
    return bytes;
}

// Returns the paths of its pictures.
std::vector<std::string> plant_tree(const file_tree& samples)
{
    // The last name is 251 + 4 = 255 bytes long, the most that common Linux file systems allow.
    // The others hold format directives, line breaks and bytes that are not UTF-8.
    const std::string odd_names[] = {"100%s%n.gif", "two\nlines\t.png", "\xff\xe9.jpg",
                                     std::string(251, 'W') + ".pcx"};
    std::vector<std::string> names;
    // Counting down to 0 inclusive plants 1 to 60 pictures, so random_arguments never gets an
    // empty list.
    for (int i = below(60); i >= 0; --i) {
        const auto [name, bytes] = any_of(samples);
        const std::string folder = any_of(std::array{"", "", "", "a/", "a/b/", "c/", ".xvpics/"});
        const std::string path = folder + (one_in(10) ? any_of(odd_names) : name);
        write_file(path, one_in(6) ? damaged(bytes) : bytes);
        names.push_back(path);
    }
    fs::create_directories("a/empty");
    // The target is relative to the link's own directory, so this leads back to the top of the
    // tree, and a walk that follows links would go round in circles.
    fs::create_symlink("..", "a/loop");
    fs::create_symlink("nowhere", "broken.gif");
    // Opening a pipe for reading normally blocks until there is a writer, so a program that tried
    // it would run into the alarm.
    mkfifo("pipe.gif", 0666);
    return names;
}

command_line random_arguments(const std::vector<std::string>& files)
{
    const char* const options[] = {
        "-A",
        "-b",
        "-j",
        "-t",
        "-g",
        "-i",
        "-k",
        "-l",
        "-R",
        "-z",
        "-p",
        "-s",
        "-T",
        "-r1000",
        "--auto-mode-fit",
        "--black-background",
        "--centre=off",
        "--dither-hicol",
        "--dunt-keys",
        "--fs-magic",
        "--fs-small-text",
        "--fs-perfect-cols",
        "--fs-slow-thumbnail-update",
        "--gnulitically-correct",
        "--line-text",
        "--mouse=off",
        "--revert-orient=off",
        "--revert-scale=off",
        "--show-xvpics-dir",
        "--visual=off",
        "--viewer-16col-colour",
        "--dither-16col-fast=off",
        "--delete-single-prompt=off",
        "--zoom-reduce-only",
        "-Gnan",
        "-G0",
        "--contrast=-inf",
        "--brightness=2147483647",
        "--col-medium=999 -9 64",
        "--auto-mode-fit-diff=2147483647",
        "--fs-start-mode=1280 1024 8",
        "-m640 480 4",
        "-m360 480 8",
        "-m320 200 8",
    };
    command_line arguments = {"tib", "-S1000"};
    for (const char* option : options) {
        if (one_in(8))
            arguments.push_back(option);
    }
    for (int count = one_in(4) ? 1 + below(4) : 0; count > 0; --count)
        arguments.push_back(any_of(files));
    return arguments;
}

// The keys that lead somewhere new come up more often than the rest.
key_code random_key()
{
    if (one_in(4))
        return any_of(std::array<key_code, 8>{KEY_ENTER, KEY_ENTER, KEY_DOWN, KEY_DOWN, KEY_RIGHT,
                                              ' ', 'y', KEY_TAB});
    const key_code kinds[] = {1 + below(127),     1 + below(127),
                              1 + below(127),     alt(any_of(std::string_view("cdefmnorstu,.-="))),
                              KEY_F1 + below(19), KEY_LEFT + below(10)};
    return any_of(kinds);
}

void act_at_random()
{
    const int button = any_of(std::array{SDL_BUTTON_LEFT, SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT});
    const point place = {below(vga_width()), one_in(5) ? vga_height() - 12 : below(vga_height())};
    switch (below(24)) {
    case 0:
    case 1:
        return click(place, button);
    case 2:
        return move_mouse(place);
    case 3:
        return press_button(button);
    case 4:
        return release_button(button);
    case 5:
        return expire_timer();
    case 6:
        return type(any_of(std::array{"Ca\n", "Mc\n", "G~\n", "Ga/b\n", "Rnew.gif\n"}));
    default:
        return press(random_key());
    }
}

[[noreturn]] void play_round(const file_tree& samples)
{
    become_unprivileged();
    prctl(PR_SET_DUMPABLE, 1); // or the leak check may not look at us
    fs::create_directory("tree");
    fs::current_path("tree");
    // Read back from the system, so that it is absolute and free of links, like the paths that
    // __wrap_chdir compares with it.
    tree_root = fs::current_path();
    setenv("HOME", tree_root.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The dummy driver offers 15 bits and then corrupts the heap. The rest vary the direct depth.
    std::string config;
    for (const vga_moderow& mode : vga_modes) {
        if (mode.bits_per_pixel == 15 || (mode.bits_per_pixel > 16 && one_in(2)))
            config +=
                string_printf("mode-bad %d %d %d\n", mode.width, mode.height, mode.bits_per_pixel);
    }
    write_file(".tibrc", config);

    // argv points into these strings, so the list must not change once argv has been filled.
    static command_line arguments = random_arguments(plant_tree(samples));
    static std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    alarm(SECONDS_TO_A_HANG);
    std::exit(__real_main(static_cast<int>(arguments.size()), argv.data()));
}

// A round may end by failing to load its one file, but in no other bad way.
bool round_is_clean(const file_tree& samples)
{
    const scratch_dir scratch;
    // The child gives up its privileges before it makes its tree in here, so anyone must be able
    // to write.
    fs::permissions(".", fs::perms::all);
    last_event_of_round = *events_sent + EVENTS_PER_ROUND;
    if (fork() == 0) {
        // errors is opened before play_round moves into the tree, so it lies beside the tree,
        // where the parent looks for it.
        if (std::freopen("/dev/null", "w", stdout) && std::freopen("errors", "w", stderr))
            play_round(samples);
        // Reached only when a stream cannot be redirected, since play_round does not return. _exit
        // leaves out the exit handlers that the child has inherited.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    wait(&status);
    const std::string errors = read_file("errors");
    const bool clean = status == 0 || errors.ends_with("\rtib: error loading file.\n");
    if (!clean)
        std::fprintf(stderr, "wait status %#x\n%s\n", status, errors.c_str());
    return clean;
}

} // namespace
} // namespace tib

extern "C" int __wrap_SDL_WaitEvent(SDL_Event*)
{
    using namespace tib;
    alarm(SECONDS_TO_A_HANG);
    // With 600 events to a round, the first 599 waits act at random, and the 600th and any after
    // it ask the window to close.
    if (++*events_sent < last_event_of_round)
        act_at_random();
    else
        close_window();
    return 1;
}

// Now and then Esc arrives in the middle of a load, an update or a file operation.
extern "C" int __wrap_SDL_PollEvent(SDL_Event* event)
{
    if (tib::one_in(500))
        tib::press(tib::KEY_ESC);
    return __real_SDL_PollEvent(event);
}

extern "C" int __wrap_chdir(const char* path)
{
    std::error_code error;
    // For a path that cannot be resolved the result is empty, and the test below then refuses it.
    const std::string target = std::filesystem::canonical(path, error);
    // The added slashes let the root itself through, but not a neighbour whose name merely begins
    // the same, such as tree2 beside tree.
    return (target + "/").starts_with(tib::tree_root + "/") ? __real_chdir(path) : -1;
}

extern "C" int __wrap_usleep(useconds_t)
{
    return 0;
}

extern "C" int __wrap_main(int argc, char** argv)
{
    using namespace tib;
    if (argc != 3) {
        std::fputs("usage: shake SEED EVENTS\n", stderr);
        return EXIT_FAILURE;
    }
    // The mapping starts at 0 and stays shared across fork, whereas a child's changes to an
    // ordinary variable would be lost to the parent.
    events_sent = static_cast<long*>(
        mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const file_tree samples = sample_pictures();
    // The count is looked at only between rounds, so a round is played out even when it passes
    // EVENTS. That is why an EVENTS of 1 is enough to repeat one.
    for (unsigned long seed = std::stoul(argv[1]); *events_sent < std::stol(argv[2]); ++seed) {
        dice.seed(seed);
        if (!round_is_clean(samples)) {
            std::fprintf(stderr, "To try that round again: shake %lu 1\n", seed);
            return EXIT_FAILURE;
        }
    }
    std::printf("%ld events, and nothing came loose\n", *events_sent);
    return EXIT_SUCCESS;
}
