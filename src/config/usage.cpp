// The texts of --help and --version.
#include "config/usage.h"

#include "base/fatal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

namespace tib {
namespace {

// Prints the help and version texts and then ends the program with success. The help is a table of
// entries run through print_entry, which lays each out in two columns and leaves the line breaking
// to print_wrapped. Both handlers end in finish, which does not return, and so they keep the
// promise made by their noreturn declarations. The layout rests on tab stops of eight columns:
// options start at column 8 and descriptions at column 24.
constexpr bool NORMALLY_ENABLED = true;

struct usage_entry {
    // Zero when the option has no short form.
    char letter;
    std::string_view form; // the long option, then its argument or its other spelling
    std::string_view description;
    // Set for switches that are on by default; print_entry then adds a line on how to turn them
    // off.
    bool normally_enabled = false;
};

// Entries are printed in this order. Nothing here ties them to the key table or to the defaults in
// the settings, so a new key, a changed letter or a changed default has to be repeated by hand.
// For example, the 4 quoted for slideshow-delay is the initial value of cfg.slideshow_delay.
constexpr usage_entry usage_entries[] = {
    {'A', "auto-animate", "play multi-image GIFs as soon as they are loaded."},
    {0, "auto-mode-fit", "switch video mode to suit the size of each picture."},
    {0, "auto-mode-fit-diff diff",
     "pixels added to each mode's width and height when judging whether a picture fits "
     "(default 0)."},
    {'p', "avoid-single-progress", "show no progress box while a single file is loading."},
    {0, "black-background", "surround 8-bit pictures with their darkest colour."},
    {'b', "block-cursor", "draw the selector's cursor as a thick outline."},
    {0, "brightness adjust_val", "add this to every colour value (default 0)."},
    {0, "centre (or --center)", "centre pictures on the screen.", NORMALLY_ENABLED},
    {0, "clear-screen-on-exit", "clear the terminal when tib starts and ends."},
    {0, "col-black \"r g b\"", "colour of text, each part from 0 to 63 (default \"0 0 0\")."},
    {0, "col-dark \"r g b\"", "colour of shadows (default \"20 20 20\")."},
    {0, "col-light \"r g b\"", "colour of highlights (default \"40 40 40\")."},
    {0, "col-medium \"r g b\"", "colour of the background (default \"30 30 30\")."},
    {0, "col-tagged \"r g b\"", "colour of tagged files (default \"30 0 0\")."},
    {0, "contrast multiplier", "stretch colour values about mid-grey (default 1.0)."},
    {0, "delete-single-prompt", "ask before deleting one file.", NORMALLY_ENABLED},
    {0, "delete-tagged-prompt", "ask before deleting the tagged files.", NORMALLY_ENABLED},
    {0, "dither-16col-fast", "in 16 colours, use an ordered dither rather than error diffusion.",
     NORMALLY_ENABLED},
    {0, "dither-hicol", "dither in 15-bit and 16-bit modes."},
    {0, "fake-cols", "fake extra greys and colour depth in 8-bit modes.", NORMALLY_ENABLED},
    {0, "force-fs-16col", "accepted, but has no effect."},
    {'j', "force-viewer-8bit", "load every picture as 8-bit, even if it has more colours."},
    {0, "fs-16col-colour-thumbnails (or --fs-16col-color-thumbnails)",
     "accepted, but has no effect."},
    {0, "fs-ignore-old-pos", "do not put the cursor back on returning to a directory."},
    {0, "fs-magic", "list files by their contents rather than by their names."},
    {0, "fs-perfect-cols", "keep thumbnail colours exact, at the cost of the selector's own."},
    {0, "fs-slow-thumbnail-update", "show the cursor passing every file during an update."},
    {0, "fs-small-text", "use smaller text in the selector."},
    {0, "fs-start-mode modespec",
     "the selector's first mode (default \"640 480 8\"). A modespec is width, height and depth, "
     "in quotes; the depth is forced to 8 here."},
    {'t', "fs-thick-text", "use bold text."},
    {0, "fullscreen", "use the whole screen rather than a window."},
    {'G', "gamma val", "gamma adjustment; above 1 lightens (default 1.0)."},
    {0, "gnulitically-correct", "show a notice at start-up, and a warranty page on W."},
    {'i', "ignore-errors", "show what there is of a damaged PNG named on the command line."},
    {0, "jpeg-index-style style",
     "how JPEGs are read for thumbnails: 1 is quickest, 2 is cautious, 3 is the most cautious "
     "and slowest (default 2)."},
    {'J', "jpeg-speed type",
     "how JPEGs are decoded: 1 is floating point, 2 is slow integer, 3 is fast integer and less "
     "accurate (default 2)."},
    {'h', "help", "print this text."},
    {0, "line-text", "draw text with lines rather than bitmap fonts."},
    {'M', "mouse", "use the mouse, as tib does unless given --mouse=off."},
    {0, "mouse-scale scale",
     "mouse steps to a pixel (default 16); the window system's own setting overrides it."},
    {0, "pcd-res resnum", "accepted, but has no effect (default 3)."},
    {'g', "pgm-truecol", "load PGM files as 24-bit."},
    {'r', "reload-delay seconds", "reload the picture this often (default 0, never)."},
    {0, "reverse-bc-order", "apply brightness before contrast."},
    {0, "revert-orient", "reset the orientation between pictures.", NORMALLY_ENABLED},
    {0, "revert-scale", "reset the scale between pictures.", NORMALLY_ENABLED},
    {0, "scrollbar", "show the selector's scrollbar; with a mouse it starts out shown anyway."},
    {'s', "show-dimensions", "on leaving a picture, print the x, y, width and height in view."},
    {'T', "show-tagged", "on leaving the selector, print the names of the tagged files."},
    {0, "show-xvpics-dir", "list the .xvpics thumbnail directory in the selector."},
    {'S', "slideshow-delay delay", "seconds for each picture of a slideshow (default 4)."},
    {'l', "slideshow-loop", "repeat slideshows until they are stopped."},
    {'R', "slideshow-randomise (or --slideshow-randomize)", "shuffle slideshows."},
    {0, "viewer-16col-colour (or --viewer-16col-color)",
     "dither to colours, not greys, in the viewer's 16-colour mode."},
    {'m', "viewer-start-mode modespec",
     "the viewer's first mode (default \"640 480 8\"). A modespec is width, height and depth, "
     "in quotes."},
    {0, "visual", "show thumbnails in the selector.", NORMALLY_ENABLED},
    {'k', "vkludge", "smooth pictures that zoom reduces, and those in 320x400 and 360x480."},
    {0, "version", "print the version number."},
    {'w', "write-ppm", "write the file to standard output as a PPM instead of showing it."},
    {0, "dunt-keys", "use the alternative key layout."},
    {'z', "zoom", "fit pictures to the screen."},
    {0, "zoom-reduce-only", "when zooming, leave small pictures at their own size."},
};

// The line break straight after the opening bracket is part of the text and makes the blank line
// below the options. There is none at the end, since puts adds it.
constexpr char CLOSING_TEXT[] = R"(
	dir		start the file selector in this directory.
	file ...	view only these files; several make a slideshow.

All options are processed after the configuration file (~/.tibrc, or failing
that /tib/etc/tib.conf). Most long options can be used in that file too,
without the dashes and without any quoting, as in "zoom on".

An on/off setting is enabled by its option alone, and disabled by
"--option=off".

What follows the "=" may be on/off, y/n, yes/no or 1/0, so settings can be
enabled that way as well.)";

constexpr std::size_t TAB_WIDTH = 8;
// Descriptions start at column 24, so 55 characters bring a full line to 79 columns.
constexpr std::size_t DESCRIPTION_WIDTH = 55;

// Prints the text in as many lines as it needs, all but the first indented.
void print_wrapped(std::string_view text)
{
    while (text.size() > DESCRIPTION_WIDTH) {
        // Finds the last space at index 55 or before, so a line holds at most 55 characters, and
        // the space itself is dropped. A longer text must therefore have a space within its first
        // 56 characters, and so must whatever remains of it after each break.
        const std::size_t end = text.rfind(' ', DESCRIPTION_WIDTH);
        // A string_view has no terminating null to stop at, so the length is passed as the
        // precision, which printf expects to be an int.
        std::printf("%.*s\n\t\t\t", static_cast<int>(end), text.data());
        text.remove_prefix(end + 1);
    }
    std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
}

void print_entry(const usage_entry& entry)
{
    const std::string option = "--" + std::string(entry.form);
    // Brings the cursor to column 24 from an option that starts at column 8. "--help" has 6
    // characters and needs two tabs, "--version" has 9 and needs one, and "--centre (or --center)"
    // has 22, which reaches past column 24, so its description goes on a new line.
    const char* gap = option.size() < TAB_WIDTH       ? "\t\t"
                      : option.size() < 2 * TAB_WIDTH ? "\t"
                                                      : "\n\t\t\t";
    // The short form takes five columns, so the tab that follows reaches column 8 with or without
    // it.
    if (entry.letter)
        std::printf("   -%c", entry.letter);
    std::printf("\t%s%s", option.c_str(), gap);
    if (entry.normally_enabled) {
        // Cuts off an argument or second spelling: "--centre (or --center)" becomes "--centre".
        // For "--visual" the search finds no space, and substr then keeps the whole string.
        const std::string name = option.substr(0, option.find(' '));
        // This line is wrapped too because a long name overruns it: with --delete-single-prompt it
        // has 61 characters and breaks before "disable)".
        print_wrapped("(normally enabled, use " + name + "=off to disable)");
        // print_wrapped ended its line and does not indent the first line of a text, so the
        // description needs its own indent.
        std::fputs("\t\t\t", stdout);
    }
    print_wrapped(entry.description);
}

// Shared by both handlers so that standard output is finished off before the exit, as main does at
// the end of an ordinary run.
[[noreturn]] void finish()
{
    finish_standard_output();
    std::exit(EXIT_SUCCESS);
}

} // namespace

void cfg_show_usage(const char*, void*)
{
    std::puts("tib " TIB_VERSION " - copyright its authors; it comes with no warranty.\n");
    std::puts("usage: tib [options] [dir | file ...]\n");
    std::ranges::for_each(usage_entries, print_entry);
    std::puts(CLOSING_TEXT);
    // Shown only when the output is a terminal; piped into less as it advises, the help leaves
    // this hint out.
    if (isatty(STDOUT_FILENO))
        std::puts("\nIf this ridiculously long help text has just flown past :-), try\n"
                  "`tib -h |less' or similar.");
    finish();
}

void cfg_show_version(const char*, void*)
{
    std::puts("tib " TIB_VERSION);
    finish();
}

} // namespace tib
