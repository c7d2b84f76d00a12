// Odd, short and unsound files of the formats that tib decodes itself, and telling formats apart.
#include "loading.h"

#include "config/settings.h"
#include "readers/colour_names.h"
#include "readers/file_type.h"
#include "readers/xvpic.h"

#include <sys/stat.h>

namespace tib {
namespace {

using testing::ElementsAre;

using formats = reader_test;

// `gap` is what lies between the header and the pixels.
std::string bmp(extent size, int bits, int compression = 0, const std::string& gap = "")
{
    // The two headers take 14 + 40 = 54 bytes, so the pixels are said to start at 54 plus the gap.
    // The count of colours is left at 0; a gap lies where a colour map would, which the case of
    // 257 colours uses.
    return "BM" + le32(0) + le32(0) + le32(54 + gap.size()) + le32(40) + le32(size.width) +
           le32(size.height) + le16(1) + le16(bits) + le32(compression) + std::string(20, 0) + gap;
}

std::string tga(int type, extent size, int depth, int map_first = 0, int map_length = 0,
                int map_bits = 24)
{
    // These are 18 bytes. 0x20 says that the top row comes first, so expected pixels can be read
    // in file order. A map is announced only if its length is above 0, and its bytes are for the
    // caller to add.
    return raw({0, map_length > 0, type}) + le16(map_first) + le16(map_length) + raw({map_bits}) +
           le32(0) + le16(size.width) + le16(size.height) + raw({depth, 0x20});
}

std::string pcx(extent size, int bits, int planes, int line_bytes)
{
    // The picture starts at (5, 5) and its far edges are inclusive, hence width + 4: a width of 1
    // ends at 5, and a width of 0 ends before it starts. The parts add up to 128 bytes.
    return raw({10, 5, 1, bits}) + le16(5) + le16(5) + le16(size.width + 4) +
           le16(size.height + 4) + std::string(53, 0) + raw({planes}) + le16(line_bytes) +
           std::string(60, 0);
}

std::string quadtree(const char* signature, extent size, int type)
{
    const auto [w, h] = size;
    // The sizes have their most significant byte first, unlike the le16 and le32 fields above. The
    // header is 4 + 8 + 1 = 13 bytes long.
    return signature + raw({w >> 24, w >> 16, w >> 8, w, h >> 24, h >> 16, h >> 8, h, type});
}

std::string xbm(const std::string& width, const std::string& numbers)
{
    // The array is left open, so that each case decides how, or whether, it ends. The height is
    // always 2, so two rows are expected.
    return "#define a_width " + width +
           "\n#define a_height 2\n#define a_x_hot 1\nstatic char a_bits[] = {" + numbers;
}

std::string xpm(std::initializer_list<std::string> strings)
{
    std::string file = "/* XPM */\n";
    for (const std::string& string : strings)
        file += "/*/ a \"comment\" **/\"" + string + "\",\n";
    return file;
}

TEST_F(formats, are_told_by_their_first_bytes)
{
    const std::pair<std::string, picture_format> cases[] = {
        {"", PICTYPE_UNKNOWN},          {"GIF", PICTYPE_GIF},
        {"P7 ", PICTYPE_XVPIC},         {"P7\n", PICTYPE_UNKNOWN},
        {"PRF", PICTYPE_PRF},           {"II*", PICTYPE_TIFF},
        {"II*x", PICTYPE_UNKNOWN},      {raw({10, 1, 1}), PICTYPE_PCX},
        {raw({11, 1, 1}), PICTYPE_TGA}, {raw({0, 0, 1}), PICTYPE_UNKNOWN},
    };
    // The name says PNG throughout, so only the contents can decide. The three bytes II* are
    // enough for a TIFF, but a fourth byte of x rules it out.
    for (const auto& [start, type] : cases) {
        write_file("a.png", start);
        EXPECT_EQ(file_type_from_magic("a.png"), type) << testing::PrintToString(start);
    }
    // Opening a pipe for reading normally waits for a writer. There is none here, so a load that
    // simply opened it would hang the test.
    ASSERT_EQ(mkfifo("fifo", 0666), 0);
    for (const char* name : {"fifo", ".", "missing"})
        EXPECT_EQ(load_file(name).result, PICERR_BADFORMAT) << name;
}

// Limits are tried in pairs, a size that passes and the next one, which fails. BMP rows are padded
// to 4 bytes: 10921 * 3 = 32763 becomes 32764, but 10922 * 3 = 32766 becomes 32768, more than
// 32767. MRF sizes round up to squares of 64: 32704 is 511 squares, and 32705 would need 32768.
TEST_F(formats, give_the_result_that_fits)
{
    // Some sizes look harmless after wrapping at 32 bits: 4294967297 would become 1, and
    // 0x55555556 * 3 would become 2. They must be refused by their true size. A TGA map has to end
    // within 256 entries, so 240 + 16 passes and 241 + 16 does not, even in a true colour file.
    const struct {
        const char* what;
        // Several files that load are headers with no pixels at all: for PNM, BMP, TGA and MRF,
        // missing pixels are not an error. A PRF or a thumbnail cut short is corrupt.
        std::string file;
        load_result result;
        // Indexed loads allow ten columns fewer: 32757 passes and 32758 fails, where 32767 passes
        // in BGR.
        int pixel_size = PIXEL_BGR;
    } cases[] = {
        {"PNM without maxval", "P5 1 1", PICERR_CORRUPT},
        {"PNM at the width limit", "P6 32767 1 255 ", PICERR_OK},
        {"PNM over it", "P6 32768 1 255 ", PICERR_NOMEM},
        {"PNM at the height limit", "P4 1 32765 ", PICERR_OK},
        {"PNM over that", "P4 1 32766 ", PICERR_NOMEM},
        {"PNM just fit to dither", "P6 32757 1 255 ", PICERR_OK, PIXEL_INDEXED},
        {"PNM too wide to dither", "P6 32758 1 255 ", PICERR_NOMEM, PIXEL_INDEXED},
        {"PNM whose width would wrap to 1", "P5 4294967297 1 255 ", PICERR_NOMEM},

        {"BMP header cut short", bmp({1, 1}, 8).substr(0, 40), PICERR_CORRUPT},
        {"BMP of 16 bits", bmp({1, 1}, 16), PICERR_CORRUPT},
        {"BMP of 257 colours", bmp({1, 1}, 8, 0, std::string(257 * 4, 0)), PICERR_CORRUPT},
        {"BMP from the top down", bmp({1, -1}, 8), PICERR_NOMEM},
        {"BMP at the width limit", bmp({10921, 1}, 24), PICERR_OK},
        {"BMP over it", bmp({10922, 1}, 24), PICERR_NOMEM},
        {"BMP whose row would wrap", bmp({0x55555556, 1}, 24), PICERR_NOMEM},
        {"BMP runs without an end", bmp({4, 1}, 8, 1) + raw({4, 7, 0, 0}), PICERR_CORRUPT},
        {"BMP run too long", bmp({4, 1}, 8, 1) + raw({5, 7, 0, 1}), PICERR_CORRUPT},
        {"BMP move too far", bmp({4, 1}, 8, 1) + raw({0, 2, 0, 2, 0, 1}), PICERR_CORRUPT},
        {"BMP spare ends of lines", bmp({4, 1}, 8, 1) + raw({0, 0, 0, 0, 0, 1}), PICERR_OK},

        {"TGA header cut short", tga(2, {1, 1}, 24).substr(0, 17), PICERR_BADFORMAT},
        {"TGA true colour of 8 bits", tga(2, {1, 1}, 8), PICERR_SUBTYPE},
        {"TGA map up to the last entry", tga(1, {1, 1}, 8, 240, 16), PICERR_OK},
        {"TGA map beyond it", tga(2, {1, 1}, 24, 241, 16), PICERR_CORRUPT},
        {"TGA map of 15 bits", tga(1, {1, 1}, 8, 0, 1, 15), PICERR_CORRUPT},
        {"TGA of no width", tga(2, {0, 1}, 24), PICERR_CORRUPT},

        {"PCX header cut short", pcx({1, 1}, 8, 1, 1).substr(0, 127), PICERR_CORRUPT},
        {"PCX of 4 bits in a plane", pcx({1, 1}, 4, 1, 1), PICERR_SUBTYPE},
        {"PCX of no width", pcx({0, 1}, 8, 1, 1), PICERR_CORRUPT},
        {"PCX of less", pcx({-1, 1}, 8, 1, 1), PICERR_NOMEM},
        {"PCX lines too short", pcx({9, 1}, 1, 4, 1), PICERR_CORRUPT},

        {"MRF header cut short", quadtree("MRF1", {1, 1}, 0).substr(0, 12), PICERR_CORRUPT},
        {"MRF of another version", quadtree("MRF2", {1, 1}, 0), PICERR_CORRUPT},
        {"MRF of another type", quadtree("MRF1", {1, 1}, 1), PICERR_SUBTYPE},
        {"MRF at the width limit", quadtree("MRF1", {32704, 1}, 0), PICERR_OK},
        {"MRF over it", quadtree("MRF1", {32705, 1}, 0), PICERR_NOMEM},
        {"MRF of negative height", quadtree("MRF1", {1, -1}, 0), PICERR_NOMEM},

        {"PRF of another version", quadtree("PRF2", {1, 1}, 0), PICERR_BADFORMAT},
        {"PRF of negative height", quadtree("PRF1", {1, -1}, 0), PICERR_CORRUPT},
        {"PRF of 9 bits", quadtree("PRF1", {1, 1}, 0x08), PICERR_TOOMANYCOLS},
        {"PRF of two planes", quadtree("PRF1", {1, 1}, 0x27), PICERR_SUBTYPE},
        {"PRF of one flat square", quadtree("PRF1", {9, 9}, 7) + raw({0x81, 0x20}), PICERR_OK},
        {"PRF cut short", quadtree("PRF1", {9, 9}, 7) + raw({0x81}), PICERR_CORRUPT},
        {"PRF sharing 9 bits of 8", quadtree("PRF1", {9, 9}, 7) + raw({0x91, 0, 0}),
         PICERR_CORRUPT},

        {"XBM without a height", "#define a_width 1\nchar a_bits[] = {0", PICERR_CORRUPT},
        {"XBM without an array", "#define a_width 1\n#define a_height 1\n{0", PICERR_CORRUPT},
        {"XBM of negative width", xbm("-8", "0,0"), PICERR_NOMEM},
        {"XBM of blank lines alone", "#define a_width 1\n#define a_height 1\n\n \t\n",
         PICERR_CORRUPT},

        {"XPM of three values", xpm({"1 1 1"}), PICERR_CORRUPT},
        {"XPM of negative colours", xpm({"1 1 -1 1", "a"}), PICERR_CORRUPT},
        {"XPM of no colours and long keys", xpm({"1 1 0 3", "abc"}), PICERR_CORRUPT},
        {"XPM with keys too long", xpm({"1 1 1 17"}), PICERR_TOOMANYCOLS},
        {"XPM of too many colours", xpm({"1 1 16777217 4"}), PICERR_NOMEM},
        {"XPM with no colour value", xpm({"1 1 1 1", "a m white", "a"}), PICERR_SUBTYPE},
        {"XPM colour shorter than a key", xpm({"1 1 1 3", "a", "a  "}), PICERR_SUBTYPE},
        {"XPM of five digits", xpm({"1 1 1 1", "a c #12345", "a"}), PICERR_BADCOLNAME},
        {"XPM of an unknown name", xpm({"1 1 1 1", "a c blurple", "a"}), PICERR_BADCOLNAME},
        {"XPM row too short", xpm({"2 1 1 2", "aa c #000", "aaa"}), PICERR_CORRUPT},
        {"XPM row missing", xpm({"1 2 1 1", "a c #000", "a"}), PICERR_CORRUPT},
        {"XPM long key unknown", xpm({"1 1 1 3", "aaa c #000", "aab"}), PICERR_CORRUPT},

        {"thumbnail with more on its first line", "P7 332 \n1 1 255\nx", PICERR_BADFORMAT},
        {"thumbnail too wide", "P7 332\n81 1 255\n" + std::string(81, 0), PICERR_CORRUPT},
        {"thumbnail of another maxval", "P7 332\n1 1 254\nx", PICERR_CORRUPT},
        {"thumbnail cut short", "P7 332\n2 1 255\nx", PICERR_CORRUPT},

        {"TIFF of a signature alone", raw({'I', 'I', '*', 0}), PICERR_CORRUPT},
    };
    // The last byte of a PRF header holds two counts, each less one: 7 is 8 bits in one plane,
    // 0x08 is 9 bits, and 0x27 is 8 bits in two planes. An XPM row needs width times key length
    // characters, so two pixels with keys of 2 need 4, and "aaa" is too short.
    for (const auto& [what, file, result, pixel_size] : cases)
        EXPECT_EQ(load_contents(file, pixel_size).result, result) << what;
}

// What a short file lacks is filled in by format: 1, white, in PBM, XBM and MRF; 0 in a text PGM;
// 255 in a binary PGM and in 8-bit BMP and PCX; black in TGA, where a pixel cut in the middle
// counts as missing too.
TEST_F(formats, give_the_right_pixels_for_odd_and_short_files)
{
    // Samples are scaled to 255 and rounded down: the bytes 1, 244 make 500, and 500 * 255 / 1000
    // gives 127. The 15-bit TGA pixel is 0x821f: blue 31 gives 255, green 16 gives 16 * 255 / 31 =
    // 131, red is 0, and the top bit is ignored.
    const struct {
        const char* what;
        std::string file;
        // Rows run from the top, and true colour is blue, green, red. A BMP stores its bottom row
        // first, so in the one cut short 1, 2 and two bytes of padding are the lower row, and 3
        // begins the upper one.
        bytes pixels;
    } cases[] = {
        {"PBM text with a comment, cut short", "P1 4 1 1#1\n01", {0, 1, 0, 1}},
        {"PGM number around a comment", "P2 2 1 255 1#x\n2", {12, 0}},
        {"PGM sample above maxval", "P5 2 1 15 " + raw({15, 16}), {255, 16}},
        {"PGM cut short", "P5 2 1 255 " + raw({7}), {7, 255}},
        {"PGM of two bytes a sample", "P5 1 1 1000 " + raw({1, 244}), {127}},

        {"BMP with a gap before its pixels", bmp({1, 1}, 24, 0, "ab") + raw({1, 2, 3}), {1, 2, 3}},
        {"BMP cut short", bmp({2, 2}, 8) + raw({1, 2, 0, 0, 3}), {3, 255, 1, 2}},
        {"BMP 8-bit runs, short line and move",
         bmp({3, 3}, 8, 1) + raw({0, 3, 1, 2, 3, 0, 0, 0, 1, 4, 0, 2, 0, 1, 2, 5, 0, 1}),
         {0, 5, 5, 4, 0, 0, 1, 2, 3}},
        {"BMP 4-bit runs",
         bmp({8, 1}, 4, 2) + raw({0, 5, 0x12, 0x34, 0x50, 0, 3, 0x67, 0, 1}),
         {1, 2, 3, 4, 5, 6, 7, 6}},
        {"BMP run into the padding", bmp({1, 1}, 4, 2) + raw({8, 0x12, 0, 1}), {1}},

        {"TGA packets across rows",
         tga(9, {2, 3}, 8, 0, 1) + raw({0, 0, 0, 0x82, 7, 2, 1, 2, 3}),
         {7, 7, 7, 1, 2, 3}},
        {"TGA run of 15 bits",
         tga(10, {2, 1}, 15) + raw({0x81, 0x1f, 0x82}),
         {255, 131, 0, 255, 131, 0}},
        {"TGA map that is not used",
         tga(2, {1, 1}, 24, 0, 1, 32) + raw({9, 9, 9, 9, 1, 2, 3}),
         {1, 2, 3}},
        {"TGA cut short", tga(10, {1, 2}, 24) + raw({1, 1, 2, 3, 4}), {1, 2, 3, 0, 0, 0}},

        {"PCX empty run, and one cut at the row's end",
         pcx({3, 2}, 8, 1, 4) + raw({0xc0, 9, 1, 0xc9, 2, 3, 4, 5, 6}),
         {1, 2, 2, 3, 4, 5}},
        {"PCX run across planes", pcx({1, 1}, 8, 3, 2) + raw({1, 0xc2, 2, 0, 3, 0}), {3, 2, 1}},
        {"PCX cut short", pcx({2, 1}, 8, 1, 2) + raw({1}), {1, 255}},

        {"MRF of a header alone", quadtree("MRF1", {2, 1}, 0), {1, 1}},
        {"MRF of one black square", quadtree("MRF1", {2, 1}, 0) + raw({0x80}), {0, 0}},

        {"XBM numbers of any form", xbm("3", "\n 0X1231, e};"), {0, 1, 1, 1, 0, 0}},
        {"XBM stopped by a blank", xbm("2", "0x03 , 0x03"), {0, 0, 1, 1}},
        {"XBM with an empty line before its array, as X writes it",
         "#define a_width 2\n#define a_height 1\n\n \t\r\n"
         "#define a_x_hot 0\nchar a_bits[] = {0x01};",
         {0, 1}},

        {"XPM short key unknown", xpm({"3 1 2 1", "/ c #000", "* c #fff", "/*?"}), {1, 2, 0}},
        {"XPM of no colours", xpm({"2 1 0 1", "ab"}), {0, 0}},
    };
    // In the 8-bit BMP runs, 0, 3 copies three bytes and skips one of padding, 0, 0 ends the row,
    // and 0, 2, 0, 1 moves up a row but stays in column 1, so the two fives leave a 0 before them.
    // XBM numbers are hexadecimal even without 0x, and only the low byte counts: 0X1231 gives
    // 0x31, whose lowest bits 1, 0, 0 become the pixels 0, 1, 1.
    for (const auto& [what, file, pixels] : cases)
        EXPECT_EQ(load_contents(file).pixels, pixels) << what;
}

TEST_F(formats, a_short_tga_goes_black_even_if_its_map_has_no_black)
{
    // The only entry of the map is 0x7c00, pure red, and the second of the two pixels is missing.
    // Filling it with index 0 would make it red.
    const loaded picture = load_contents(tga(1, {1, 2}, 8, 0, 1, 16) + raw({0x00, 0x7c, 0}));
    EXPECT_EQ(picture.colour(0), rgb8(255, 0, 0));
    EXPECT_EQ(picture.colour(1), grey(0));
}

TEST_F(formats, a_greymap_is_true_colour_only_if_all_agree)
{
    const std::string file = "P2 1 1 255 9";
    // Three things have to agree: this setting, jpeg24bit and a caller that asks for BGR. The last
    // two checks each take one of them away, and the grey stays a single byte.
    cfg.pgm_truecol = true;
    EXPECT_THAT(load_contents(file, PIXEL_BGR).pixels, ElementsAre(9, 9, 9));
    EXPECT_THAT(load_contents(file, PIXEL_INDEXED).pixels, ElementsAre(9));
    cfg.jpeg24bit = false;
    EXPECT_THAT(load_contents(file, PIXEL_BGR).pixels, ElementsAre(9));
}

TEST_F(formats, xpm_colours_come_as_digits_or_names)
{
    // The table tries the reader's rules: a line starting with ! is a comment, blank lines are
    // skipped, values are clamped to 0 to 255, so 300 -4 5 is {255, 0, 5}, and the first of two
    // equal names wins whatever its case.
    write_file("rgb.txt", "! 1 1 1 red\n\n 1  2 3\t\tlight grey\n300 -4 5 Red\n9 9 9 red\n");
    rgb_load_table("rgb.txt");
    const std::pair<std::string, rgb8> cases[] = {
        {"c #1aF", {0x11, 0xaa, 0xff}},
        {"c #123456789", {0x12, 0x45, 0x78}},
        {"c #123456789abc", {0x12, 0x56, 0x9a}},
        {"c nOnE", grey(128)},
        {"c #transparent", grey(128)},
        {"c RED", {255, 0, 5}},
        {"s background\tc light \t grey m white", {1, 2, 3}},
    };
    // The pixel's own key is c as well, so the reader must not take it for the c that announces a
    // colour. Longer digit groups keep their first two digits: 123 456 789 gives 12 45 78. A name
    // ends at the next key, and blanks inside it shrink to one.
    for (const auto& [value, colour] : cases)
        EXPECT_EQ(load_contents(xpm({"1 1 1 1", "c " + value, "c"})).colour(0), colour) << value;

    // A loaded file replaces the whole table instead of adding to it, so white is unknown here,
    // and red is unknown after the next load.
    EXPECT_FALSE(rgb_lookup_name("white"));
    rgb_load_table("");
    EXPECT_EQ(rgb_lookup_name("WHITE"), grey(255));
    EXPECT_FALSE(rgb_lookup_name("red"));
}

TEST_F(formats, a_thumbnail_file_can_be_read_by_itself)
{
    small_picture thumbnail;
    // Just one newline ends the header. The newline and the # after it are the two pixels, and
    // must not be skipped as blanks or as a comment.
    write_file("a", "P7 332\n#IMGINFO:640x480 RGB\n#END_OF_COMMENTS\n1 2 255\n\n#");
    ASSERT_EQ(read_xvpic_file("a", thumbnail), PICERR_OK);
    EXPECT_EQ(thumbnail.size, extent(1, 2));
    EXPECT_THAT(thumbnail.pixels, ElementsAre('\n', '#'));

    // Two pixels are announced and one is there. The picture still holds pixels from the first
    // read, so the check for empty shows that a failure clears them.
    write_file("a", "P7 332\n1 2 255\nx");
    EXPECT_EQ(read_xvpic_file("a", thumbnail), PICERR_CORRUPT);
    EXPECT_TRUE(thumbnail.pixels.empty());
    EXPECT_EQ(read_xvpic_file("missing", thumbnail), PICERR_NOFILE);
}

} // namespace
} // namespace tib
