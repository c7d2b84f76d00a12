// The configuration file and the command line.
#include "config/command_line.h"
#include "config/config_file.h"
#include "config/key_table.h"
#include "config/settings.h"
#include "support/scratch_dir.h"

#include <climits>
#include <set>

#include <getopt.h>
#include <gmock/gmock.h>

namespace tib {
namespace {

using testing::Eq;
using testing::ExitedWithCode;
using words = std::vector<std::string>;

// Feeds settings in by both of their roads and looks at what lands in the global cfg. One helper
// writes a configuration file into a scratch directory and loads it, the other hands a made-up
// command line to the option parser. Tables of spellings drive the first tests through both, and
// later ones pin the order of precedence, the limits on values and the exact messages. Since cfg
// is shared by all of them, a test has to load, reset or overwrite what it depends on. Input that
// ends the program is tried in a child process.
struct config : testing::Test {
    scratch_dir home;

    static void load(const std::string& file_text)
    {
        write_file(".tibrc", file_text);
        load_config();
    }

    // Takes the words by value, because the parser gets pointers into them and they must be
    // writable and outlive the call. Returns the parser's count of the words that are not options.
    static int parse(words arguments)
    {
        arguments.insert(arguments.begin(), "tib");
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // Zero makes GNU getopt start afresh. Otherwise it would go on from its place in the
        // previous call's argv, whose strings are gone.
        optind = 0;
        return parse_options(static_cast<int>(argv.size()), argv.data());
    }
};

// Every spelling of every flag: keys in both places, "/" older file-only keys, "!" for a key that
// stores the opposite, and "-" for the short option.
const std::pair<bool settings::*, words> flags[] = {
    {&settings::zoom, {"zoom", "-z"}},
    {&settings::zoom_reduce_only, {"zoom-reduce-only", "/zoom_reduce_only"}},
    {&settings::vkludge, {"vkludge", "-k"}},
    {&settings::jpeg24bit, {"!force-viewer-8bit", "/jpeg24bit", "!-j"}},
    {&settings::centre, {"centre", "center"}},
    {&settings::block_cursor, {"block-cursor", "/blockcursor", "-b"}},
    {&settings::thick_text, {"fs-thick-text", "/thicktext", "-t"}},
    {&settings::pgm_truecol, {"pgm-truecol", "/betterpgm", "-g"}},
    {&settings::no_delete_single_prompt, {"!delete-single-prompt", "/nodelprompt"}},
    {&settings::no_delete_tagged_prompt, {"!delete-tagged-prompt"}},
    {&settings::perfect_cols, {"fs-perfect-cols", "/perfectindex"}},
    {&settings::visual, {"visual"}},
    {&settings::onefile_progress, {"!avoid-single-progress", "/onefile_progress", "!-p"}},
    {&settings::clear_screen_on_exit, {"clear-screen-on-exit", "/cleartext"}},
    {&settings::force_fs_16col, {"force-fs-16col", "/force16fs"}},
    {&settings::revert_scale, {"revert-scale", "/revert"}},
    {&settings::revert_orient, {"revert-orient", "/revert_orient"}},
    {&settings::fake_cols, {"fake-cols", "/fakecols"}},
    {&settings::show_dimensions, {"--show-dimensions", "-s"}},
    {&settings::fs_16col_colour_thumbnails,
     {"fs-16col-color-thumbnails", "fs-16col-colour-thumbnails", "/fs16col"}},
    {&settings::viewer_16col_colour, {"viewer-16col-color", "viewer-16col-colour", "/viewer16col"}},
    {&settings::dither_16col_fast, {"dither-16col-fast", "/fastdither16col"}},
    {&settings::show_tagged, {"--show-tagged", "-T"}},
    {&settings::fs_ignore_old_pos, {"fs-ignore-old-pos", "/forgetoldpos"}},
    {&settings::line_text, {"line-text", "/linetext"}},
    {&settings::fs_small_text, {"fs-small-text", "/smallfstext"}},
    {&settings::write_ppm, {"--write-ppm", "-w"}},
    {&settings::fs_slow_thumbnail_update, {"fs-slow-thumbnail-update", "/slowupdate"}},
    {&settings::slideshow_randomise,
     {"slideshow-randomise", "slideshow-randomize", "/shuffleslideshow", "-R"}},
    {&settings::scrollbar, {"scrollbar"}},
    {&settings::mouse_kludge, {"/mouse-kludge", "/mousekludge"}},
    {&settings::gnulitically_correct, {"gnulitically-correct", "/gnulitically_correct"}},
    {&settings::reverse_bc_order, {"reverse-bc-order", "/bc_order_rev"}},
    {&settings::dunt_keys, {"dunt-keys", "/duntkeys"}},
    {&settings::auto_mode_fit, {"auto-mode-fit", "/automodefit"}},
    {&settings::fs_magic, {"fs-magic", "/fsmagic"}},
    {&settings::black_background, {"black-background"}},
    {&settings::auto_animate, {"auto-animate", "-A"}},
    {&settings::fullscreen, {"fullscreen"}},
    {&settings::dither_hicol, {"dither-hicol"}},
    {&settings::show_xvpics_dir, {"show-xvpics-dir", "/showxvpicdir"}},
    {&settings::slideshow_loop, {"slideshow-loop", "-l"}},
    {&settings::mouse, {"mouse", "-M"}},
    {&settings::ignore_errors, {"ignore-errors", "-i"}},
};

// Strips the prefix from the word if it is there, and tells whether it was: "!zoom" becomes "zoom"
// and gives true, while "zoom" is left alone and gives false. The erase happens inside the return
// expression, and the word must have more to it than the prefix, or the answer is false.
bool take_prefix(std::string& word, char prefix)
{
    return word.starts_with(prefix) && !word.erase(0, 1).empty();
}

TEST_F(config, every_spelling_of_a_flag_reaches_its_field)
{
    for (const auto& [field, spellings] : flags) {
        for (std::string key : spellings) {
            SCOPED_TRACE(key);
            // The marks are taken off from the outside in. "!-j" loses its "!" and is then an
            // option that turns jpeg24bit off. The "-" itself stays on, as it belongs to the word
            // that the parser is given.
            const bool when_on = !take_prefix(key, '!');
            const bool file_only = take_prefix(key, '/');
            const bool option_only = key.starts_with('-');
            if (!option_only) {
                // Both values are loaded, so a key that wrote nothing would fail one of the two
                // checks whatever the field held before.
                load(key + " on");
                EXPECT_EQ(cfg.*field, when_on);
                load(key + " off");
                EXPECT_EQ(cfg.*field, !when_on);
            }
            if (!file_only) {
                // Starting from the opposite value proves that the option wrote the field. For
                // "!-j" the field is set to true here and must come out false.
                cfg.*field = !when_on;
                parse({option_only ? key : "--" + key});
                EXPECT_EQ(cfg.*field, when_on);
            }
        }
    }
}

TEST_F(config, every_spelling_of_a_value_reaches_its_field)
{
    // The field is passed by reference, so each check reads cfg as it is after the latest load or
    // parse.
    const auto check = [](auto& field, auto expected, const std::string& value, const words& keys) {
        for (std::string key : keys) {
            const bool file_only = take_prefix(key, '/');
            if (!key.starts_with('-')) {
                load(key + " " + value);
                EXPECT_EQ(field, expected) << key;
            }
            // Clears away what the file has just set, which could otherwise pass for the work of
            // the option.
            config_set_defaults();
            if (!file_only) {
                // The value goes as a word of its own, blanks included, so the three numbers of a
                // mode or a colour are one argument.
                parse({key.starts_with('-') ? key : "--" + key, value});
                EXPECT_EQ(field, expected) << key;
            }
        }
    };
    check(cfg.viewer_start_mode, 24, "1024 768 16", {"viewer-start-mode", "/startmode", "-m"});
    // The depth is not taken as written here: the text that gives mode 24 for the viewer gives
    // mode 8 for this key.
    check(cfg.fs_start_mode, 8, "1024 768 16", {"fs-start-mode", "/fs_startmode"});
    check(cfg.jpeg_speed, 9, "9", {"jpeg-speed", "/jpegspeed", "-J"});
    // A style of 9 comes out as 3 at once, while the jpeg-speed above keeps its 9. That one is
    // brought into range only by config_check_values.
    check(cfg.jpeg_index_style, 3, "9", {"jpeg-index-style", "/jpegindexstyle"});
    check(cfg.jpeg_index_style, 1, "none", {"jpeg-index-style"});
    // Whatever follows the digits is ignored.
    check(cfg.reload_delay, 5, "5s", {"--reload-delay", "-r"});
    // Thirty nines do not fit an int, and must stop at the largest one instead of wrapping round.
    // The brightness below stops at the smallest in the same way.
    check(cfg.slideshow_delay, INT_MAX, std::string(30, '9'),
          {"slideshow-delay", "/tagtimeout", "-S"});
    check(cfg.mouse_scale, 7, "7", {"mouse-scale", "/mousescale"});
    check(cfg.auto_mode_fit_diff, 7, "+7", {"auto-mode-fit-diff"});
    check(cfg.brightness, INT_MIN, "-99999999999", {"brightness"});
    check(cfg.pcd_res, 7, "7", {"pcd-res", "/pcdres"});
    check(cfg.gamma, 2.5, "2.5", {"gamma", "-G"});
    // A word that is no number counts as zero and is not an error.
    check(cfg.contrast, 0.0, "much", {"contrast"});
    // A blank after the last number is allowed, and 99 is stored as it stands. The tagged colour
    // below shows that a tab separates as well as a blank.
    check(cfg.col_black, rgb6{99, 2, 3}, "99 2 3 ", {"col-black", "/black"});
    check(cfg.col_dark, rgb6{1, 2, 3}, "1 2 3", {"col-dark", "/dark"});
    check(cfg.col_medium, rgb6{1, 2, 3}, "1 2 3", {"col-medium", "/medium"});
    check(cfg.col_light, rgb6{1, 2, 3}, "1 2 3", {"col-light", "/light"});
    check(cfg.col_tagged, rgb6{1, 2, 3}, "1\t2 3", {"col-tagged", "/tagged"});
}

TEST_F(config, no_key_is_missing_or_listed_twice)
{
    std::set<std::string> names;
    int options = 0;
    for (const cfg_key& key : cfglookup) {
        // The set keeps one of each name, so a row overwritten by a copy of another would bring
        // the count down to 117.
        names.insert(key.name);
        options += key.form != option_form::not_an_option;
    }
    // Both totals have to be changed along with the table whenever a key or an option is added or
    // removed.
    EXPECT_EQ(names.size(), 118u);
    EXPECT_EQ(options, 66);
}

TEST_F(config, mode_lists_act_in_the_order_of_their_lines)
{
    // Everything is forbidden, two modes are allowed and one of those is forbidden again, which
    // leaves 800x600x8, number 7. In another order the count would differ. The second text says
    // the same in the older keys.
    for (const char* text :
         {"mode-all-bad\nmode-good 800 600 8\nmode-good 640 480 8\nmode-bad 640 480 8",
          "allmodesbad\ngoodmode 800 600 8\ngoodmode 640 480 8\nbadmode 640 480 8"}) {
        load(text);
        EXPECT_TRUE(cfg.mode_allowed[7]);
        EXPECT_EQ(std::ranges::count(cfg.mode_allowed, true), 1);
        EXPECT_FALSE(mode_available(7)) << "allowing a mode does not make it usable";
    }
    for (const char* text : {"mode-all-bad\nmode-all-good", "allmodesbad\nallmodesgood"}) {
        load(text);
        // The later line undoes the earlier one completely.
        EXPECT_EQ(std::ranges::count(cfg.mode_allowed, true), 43);
    }
}

TEST(find_mode, matches_size_and_depth)
{
    // Each row is a width, a height, a depth and the mode expected, with -1 for no match. A size
    // of -1 is left open, so {-1, 480, 16} finds 22 just as 640 by 480 does. A depth of 256 counts
    // as 8 bits and gives 6. Depths such as 2, 31 or -9 must find nothing, not the nearest mode.
    const int cases[][4] = {
        {640, 480, 4, 1},   {640, 480, 8, 6},      {640, 480, 15, 14}, {640, 480, 16, 22},
        {640, 480, 24, 38}, {640, 480, 32, 30},    {640, 480, 256, 6}, {-1, -1, 8, 2},
        {-1, 480, 16, 22},  {1152, 864, 8, 10},    {640, 480, 2, -1},  {640, 480, -9, -1},
        {640, 480, 31, -1}, {-1, -1, INT_MAX, -1}, {0, 0, 0, -1},
    };
    for (const auto& [width, height, depth, mode] : cases)
        EXPECT_EQ(find_mode(width, height, depth), mode) << width << ' ' << height << ' ' << depth;
}

TEST_F(config, comments_and_blanks_are_passed_over)
{
    // "nope" counts as no, even with a carriage return behind it, and "10" counts as yes. The last
    // line has no newline and must still be read.
    load("# a comment\n\n \t\n   # indented\n\tzoom\t on # fit\ncentre nope\r\nvisual 0\nvkludge "
         "10");
    EXPECT_TRUE(cfg.zoom && cfg.vkludge);
    EXPECT_FALSE(cfg.centre || cfg.visual);
}

TEST_F(config, a_bad_line_is_reported_with_its_number)
{
    const std::string bad_flag = "bad option-setting arg\n\t(use on/off, y/n, yes/no, or 1/0).";
    // "on" has to stand alone, so "only" and "on" with a carriage return are both refused. Quotes
    // do not group numbers in the file. reload-delay and help belong to the command line, and here
    // they are unknown names.
    const std::pair<std::string, std::string> cases[] = {
        {"zoom", "option-setting arg (on/off, yes/no, ...) missing."},
        {"zoom ON", bad_flag},
        {"zoom only", bad_flag},
        {"zoom on\r", bad_flag},
        {"gamma", "missing arg."},
        {"jpeg-index-style # none", "missing arg."},
        {"col-dark 1 2", "bad or missing arg."},
        {"col-dark \"1 2 3\"", "bad or missing arg."},
        {"mode-bad", "bad or missing arg."},
        {"startmode 1024 700 8", "bad or unsupported mode."},
        {"zoo on", "bad variable name."},
        {"reload-delay 5", "bad variable name."},
        {"help", "bad variable name."},
    };
    for (const auto& [line, message] : cases) {
        // The newline in front makes the faulty line the second, which shows that lines are
        // counted. The exit happens in a child process, so cfg is untouched here.
        EXPECT_EXIT(load("\n" + line + "\n"), ExitedWithCode(1),
                    Eq("tib:~/.tibrc:2: " + message + "\n"));
    }
    EXPECT_EXIT(load("#" + std::string(1500, 'x')), ExitedWithCode(1),
                Eq("tib:~/.tibrc:2: bad variable name.\n"));
}

TEST_F(config, an_obsolete_key_only_warns)
{
    testing::internal::CaptureStderr();
    load("hicolmodes yes\nzoom on");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tib:~/.tibrc:1: warning: the `hicolmodes' option is obsolete,\n"
              "\t\t\tand is being ignored.\n");
    // The line after the obsolete key must still be obeyed.
    EXPECT_TRUE(cfg.zoom);
}

TEST_F(config, later_options_win_and_the_rest_are_counted)
{
    load("zoom on\ncentre on");
    // "--zoom=off" beats both the file and the earlier "-z". "--cent" is short for centre and
    // center alike, and is accepted because they are one option. The two words left over are a.gif
    // and b, although options stand between them.
    EXPECT_EQ(parse({"-z", "a.gif", "--zoom=off", "--cent=no", "-S0", "-J", "5", "--mouse-scale=-1",
                     "b"}),
              2);
    // Parsing stores numbers as given; this step brings them into range. The delay goes from 0 to
    // 1, the speed from 5 to 3 and the mouse scale from -1 to 1.
    config_check_values();
    EXPECT_FALSE(cfg.zoom || cfg.centre);
    EXPECT_EQ(cfg.slideshow_delay, 1);
    EXPECT_EQ(cfg.jpeg_speed, 3);
    EXPECT_EQ(cfg.mouse_scale, 1);
}

TEST_F(config, a_bad_option_ends_the_program)
{
    load("");
    EXPECT_EXIT(parse({"--zoom="}), ExitedWithCode(1), "^tib: bad option-setting arg\n");
    EXPECT_EXIT(parse({"-m", "1 2"}), ExitedWithCode(1), Eq("tib: bad or missing arg.\n"));
    // This key exists only in the file, so getopt refuses it. Its wording is left open here and in
    // the next case, and only the name is looked for.
    EXPECT_EXIT(parse({"--mouse-kludge"}), ExitedWithCode(1), "mouse-kludge");
    EXPECT_EXIT(parse({"-S"}), ExitedWithCode(1), "S");
}

} // namespace
} // namespace tib
