// Makes the tables of the five bitmap fonts from Liberation Sans, while the program is built.
//
//   make_fonts <folder of the typeface> <C++ file to write>
//
// src/ui/bitmap_font.h describes the tables.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr char INK = '#';
constexpr char PAPER = ' ';

// The interface is laid out around these numbers, so they hold whatever the typeface would like.
struct fixed_advance {
    std::string_view characters;
    int advance;
};

struct font_design {
    std::string_view name;
    std::string_view file;
    int pixel_size;
    int line_gap;
    int line_height;
    int descent;
    std::vector<fixed_advance> advances;

    int rows_above_baseline() const { return line_height + descent - line_gap; }
};

constexpr std::string_view REGULAR = "LiberationSans-Regular.ttf";
constexpr std::string_view BOLD = "LiberationSans-Bold.ttf";
constexpr std::string_view DIGITS = "0123456789";

const font_design designs[] = {
    {"bitmap_font_0", REGULAR, 11, 2, 15, -3, {{" .", 3}, {"m", 9}, {DIGITS, 6}}},
    {"bitmap_font_2", REGULAR, 10, 2, 13, -2, {{" .", 3}, {"m", 8}, {DIGITS, 6}}},
    {"bitmap_font_3",
     REGULAR,
     16,
     3,
     20,
     -4,
     {{" !", 5}, {".", 4}, {"m", 14}, {"b", 9}, {DIGITS, 9}}},
    {"bitmap_font_3_bold",
     BOLD,
     16,
     3,
     20,
     -4,
     {{" ", 5}, {"!", 6}, {".", 4}, {"m", 14}, {"b", 10}, {DIGITS, 9}}},
    {"bitmap_font_5", REGULAR, 24, 4, 29, -5, {{" .", 6}, {"m", 20}, {DIGITS, 13}}},
};

struct glyph {
    int xoff;
    int yoff;
    int advance;
    std::vector<std::string> rows;

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "make_fonts: %s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

// The glyph as FreeType hints it at that width and height of the em, cropped to its ink.
glyph render(FT_Face face, char character, int em_width, int em_height)
{
    if (FT_Set_Pixel_Sizes(face, em_width, em_height) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        fail(std::string("cannot render ") + character);
    const FT_GlyphSlotRec& slot = *face->glyph;
    const auto is_ink = [&](int x, int y) {
        return slot.bitmap.buffer[y * slot.bitmap.pitch + x / 8] >> (7 - x % 8) & 1;
    };
    const int width = static_cast<int>(slot.bitmap.width);
    const int height = static_cast<int>(slot.bitmap.rows);
    const int advance = static_cast<int>(slot.advance.x / 64);

    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (is_ink(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0)
        return {0, 0, advance, {{PAPER}}};

    glyph shape = {slot.bitmap_left + left, slot.bitmap_top - bottom - 1, advance, {}};
    for (int y = top; y <= bottom; ++y) {
        std::string& row = shape.rows.emplace_back();
        for (int x = left; x <= right; ++x)
            row += is_ink(x, y) ? INK : PAPER;
    }
    return shape;
}

std::optional<int> advance_fixed_for(const font_design& font, char character)
{
    for (const auto& [characters, advance] : font.advances) {
        if (characters.find(character) != std::string_view::npos)
            return advance;
    }
    return std::nullopt;
}

glyph make_glyph(FT_Face face, const font_design& font, char character)
{
    const std::optional<int> fixed = advance_fixed_for(font, character);
    const int line_rows = font.rows_above_baseline() - font.descent;

    int em_width = font.pixel_size;
    int em_height = font.pixel_size;
    glyph shape = render(face, character, em_width, em_height);
    while (shape.height() > line_rows)
        shape = render(face, character, em_width, --em_height);
    while (fixed && shape.width() >= *fixed)
        shape = render(face, character, --em_width, em_height);

    shape.yoff = std::clamp(shape.yoff, font.descent, font.rows_above_baseline() - shape.height());
    shape.advance = fixed.value_or(std::max(shape.advance, shape.width() + 1));
    shape.xoff = std::clamp(shape.xoff, 0, shape.advance - shape.width() - 1);
    return shape;
}

void write_font(std::ostream& out, FT_Face face, const font_design& font)
{
    std::ostringstream offsets;
    int offset = 0;
    out << "\nconstexpr std::int8_t " << font.name << "_data[] = {\n";
    for (char character = ' '; character <= '~'; ++character) {
        const glyph shape = make_glyph(face, font, character);
        const int numbers[] = {shape.xoff, shape.yoff, shape.width(), shape.height(),
                               shape.advance};
        for (const int number : numbers)
            out << number << ", ";
        out << "// '" << character << "'\n";
        for (const std::string& row : shape.rows) {
            for (const char pixel : row)
                out << (pixel == INK) << ',';
            out << '\n';
        }
        offsets << offset << ", ";
        offset += std::ssize(numbers) + shape.width() * shape.height();
    }
    out << "};\n\nconst bitmap_font " << font.name << " = {\n"
        << font.name << "_data, {" << offsets.str() << "},\n0, " << font.line_gap << ", "
        << font.line_height << ", " << font.descent << "};\n";
}

std::string font_tables(const std::string& folder)
{
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0)
        fail("cannot start FreeType");

    std::ostringstream out;
    out << "// Made from Liberation Sans by tools/make_fonts.cpp. Do not edit.\n"
           "#include \"ui/bitmap_font.h\"\n\nnamespace tib {\n";
    for (const font_design& font : designs) {
        const std::string path = folder + '/' + std::string(font.file);
        FT_Face face;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
            fail("cannot read " + path);
        write_font(out, face, font);
    }
    out << "\n} // namespace tib\n";
    FT_Done_FreeType(library);
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        fail("usage: make_fonts <folder of the typeface> <C++ file to write>");
    const std::string tables = font_tables(argv[1]);
    std::ofstream file(argv[2]);
    if (!(file << tables << std::flush))
        fail(std::string("cannot write ") + argv[2]);
}
