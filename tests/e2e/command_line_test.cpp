// The program without a display.
#include "config/key_table.h"
#include "support/pictures.h"
#include "support/process.h"
#include "support/scratch_dir.h"

#include <gmock/gmock.h>

namespace tib {
namespace {

using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Runs the built program as a child with no display to go to, and compares its exit status, output
// and error text. Commands pass through a shell, so that a test can redirect output or set limits.
// Whatever can be done without a window, such as printing help or writing a PPM, must succeed
// here, and the rest must fail with a message and status 1.
struct without_display : testing::Test {
    scratch_dir scratch;

    without_display()
    {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(name);
    }

    static process_result shell(const std::string& arguments)
    {
        // The program's path arrives as $0, so it needs no quoting, while the arguments are left
        // for the shell to split and redirect. With exec the status is the program's own.
        return run({"sh", "-c", "exec \"$0\" " + arguments, TIB_PROGRAM});
    }
};

TEST_F(without_display, version_and_help_are_printed_cleanly)
{
    // --version acts as soon as it is reached, before the unknown option after it can be refused.
    EXPECT_THAT(shell("missing.gif --version --bad"), FieldsAre(0, "tib 5.9\n", ""));

    const process_result help = shell("-h");
    EXPECT_THAT(help, FieldsAre(0, StartsWith("tib 5.9"), ""));
    EXPECT_THAT(help.out,
                HasSubstr("\n\nusage: tib [options] [dir | file ...]\n\n   -A\t--auto-animate\t"));
    EXPECT_THAT(help.out, HasSubstr("(normally enabled, use --centre=off to disable)"));
    EXPECT_THAT(help.out, Not(HasSubstr("--fullscreen=off")));
    EXPECT_THAT(help.out, EndsWith(" as well.\n"));
    // The advice about the long text is kept for terminals, and here the output is captured.
    EXPECT_THAT(help.out, Not(HasSubstr("ridiculously")));

    // On a terminal, whose line ends come back as CR LF.
    const process_result on_terminal =
        run({"sh", "-c", "exec script -qec \"exec '$0' -h\" /dev/null </dev/null", TIB_PROGRAM});
    EXPECT_THAT(on_terminal.out,
                EndsWith(" as well.\r\n\r\nIf this ridiculously long help text has just flown past "
                         ":-), try\r\n`tib -h |less' or similar.\r\n"));
}

TEST_F(without_display, every_option_is_in_the_help_and_in_the_manual)
{
    const std::string help = shell("-h").out;
    std::string manual = read_file(TIB_TESTS_DIR "/../docs/tib.1");
    // The manual's source writes hyphens with a backslash in front, which would hide the option
    // names.
    std::erase(manual, '\\');
    for (const cfg_key& key : cfglookup) {
        if (key.form != option_form::not_an_option) {
            // The character after the name must not continue it, or --zoom would be found inside
            // --zoom-reduce-only.
            const auto names_it = testing::ContainsRegex(std::string("--") + key.name + "[^-a-z]");
            EXPECT_TRUE(testing::Value(help, names_it)) << key.name;
            EXPECT_TRUE(testing::Value(manual, names_it)) << key.name;
        }
    }
}

TEST_F(without_display, a_picture_is_written_as_ppm)
{
    // The colour changes with both x and y, so swapped axes or channels would show: the last pixel
    // is 0x102132.
    const std::string picture =
        ppm_file({3, 2}, [](int x, int y) { return 0x102030 + x + 256 * y; });
    write_file("a.ppm", picture);
    output_of({"convert", "a.ppm", "a.png"});
    EXPECT_THAT(shell("-w a.png"), FieldsAre(0, picture, ""));
    // Writing to /dev/full fails for want of space.
    EXPECT_THAT(shell("-w a.png >/dev/full"), FieldsAre(1, "", StartsWith("tib: ")));
    // Growing a file past this limit brings a signal that kills by default, but the program has to
    // end with status 1.
    EXPECT_EQ(run({"sh", "-c", "ulimit -f 0; exec \"$0\" -w a.png", TIB_PROGRAM}).status, 1);
    EXPECT_THAT(shell("-w missing.png"), FieldsAre(1, "", "\rtib: error loading file.\n"));
}

TEST_F(without_display, a_road_that_needs_a_window_says_so)
{
    EXPECT_THAT(shell("."), FieldsAre(1, "", HasSubstr("tib: SDL init failed - ")));
}

TEST_F(without_display, a_directory_that_cannot_be_entered_is_named)
{
    write_file("locked/a.gif", "");
    std::filesystem::copy_file(TIB_PROGRAM, "tib"); // the build tree may be closed to others
    chmod(".", 0755);
    chmod("locked", 0);
    // Root may enter any directory, so the rights are given up first. EXPECT_EXIT runs this in a
    // child, and the test itself keeps its own.
    const auto start_unprivileged = [] {
        become_unprivileged();
        execl("./tib", "tib", "locked", nullptr);
    };
    EXPECT_EXIT(start_unprivileged(), testing::ExitedWithCode(1),
                "^tib: .*locked - Permission denied\n");
    // Lets the directory be emptied again when the test is over.
    chmod("locked", 0700);
}

} // namespace
} // namespace tib
