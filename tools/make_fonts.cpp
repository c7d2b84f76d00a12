// Makes the tables of the five bitmap fonts from Liberation Sans, while the program is built.
//
//   make_fonts <folder of the typeface> <C++ file to write>
//
// src/ui/bitmap_font.h describes the tables.
#include <algorithm>
#include <cctype>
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

// FreeType's automatic hinter keeps thin stems even, where the typeface's own hints make some one
// pixel wide and some two. The typeface's are better at diagonals, and at heavier strokes.
enum class hinter { automatic, typeface };

struct fixed_advance {
    std::string_view characters;
    int advance;
};

struct font_design {
    std::string_view name;
    std::string_view file;
    int pixel_size;
    int letters_across; // their size from side to side, reduced where the menus need it
    hinter hints;
    std::string_view hinted_by_typeface; // whatever `hints` says
    int letter_gap;                      // blank columns between the stems of two letters

    // The interface is laid out around these, so they hold whatever the typeface would like.
    int line_gap;
    int line_height;
    int descent;
    std::vector<fixed_advance> advances;

    int baseline() const { return line_height + descent - line_gap; }
};

constexpr std::string_view REGULAR = "LiberationSans-Regular.ttf";
constexpr std::string_view BOLD = "LiberationSans-Bold.ttf";
constexpr std::string_view DIGITS = "0123456789";

// clang-format off
const font_design designs[] = {
    {"bitmap_font_0", REGULAR, 11, 11, hinter::automatic, "", 1,
     2, 15, -3, {{" .", 3}, {"m", 9}, {DIGITS, 6}}},
    {"bitmap_font_2", REGULAR, 10, 10, hinter::automatic, "", 1,
     2, 13, -2, {{" .", 3}, {"m", 8}, {DIGITS, 6}}},
    {"bitmap_font_3", REGULAR, 16, 15, hinter::automatic, "AVWXvwxyz.,:;", 2,
     3, 20, -4, {{" !", 5}, {".", 4}, {"m", 14}, {"b", 9}, {DIGITS, 9}}},
    {"bitmap_font_3_bold", BOLD, 16, 15, hinter::typeface, "", 1,
     3, 20, -4, {{" ", 5}, {"!", 6}, {".", 4}, {"m", 14}, {"b", 10}, {DIGITS, 9}}},
    {"bitmap_font_5", REGULAR, 24, 24, hinter::typeface, "", 3,
     4, 29, -5, {{" .", 6}, {"m", 20}, {"W", 23}, {DIGITS, 13}}},
};
// clang-format on

using pixel_row = std::vector<bool>; // true is ink

struct glyph {
    int xoff;
    int yoff;
    int advance;
    std::vector<pixel_row> rows;

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    int ink_in_row(int y) const { return static_cast<int>(std::ranges::count(rows[y], true)); }
    int ink_in_column(int x) const
    {
        return static_cast<int>(std::ranges::count_if(rows, [=](auto& row) { return row[x]; }));
    }
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "make_fonts: %s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

bool is_among(std::string_view characters, char character)
{
    return characters.find(character) != std::string_view::npos;
}

glyph unpack(const FT_GlyphSlotRec& slot)
{
    const FT_Bitmap& bitmap = slot.bitmap;
    glyph shape = {slot.bitmap_left, slot.bitmap_top - static_cast<int>(bitmap.rows),
                   static_cast<int>(slot.advance.x / 64)};
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        pixel_row& row = shape.rows.emplace_back();
        for (unsigned x = 0; x < bitmap.width; ++x)
            row.push_back(bitmap.buffer[y * bitmap.pitch + x / 8] >> (7 - x % 8) & 1);
    }
    return shape;
}

// Takes off the blank rows and columns around the ink. Of a space, one blank pixel is left.
void crop(glyph& shape)
{
    while (shape.height() > 0 && shape.ink_in_row(0) == 0)
        shape.rows.erase(shape.rows.begin());
    if (shape.rows.empty()) {
        shape.rows = {pixel_row(1)};
        return;
    }
    for (; shape.ink_in_row(shape.height() - 1) == 0; ++shape.yoff)
        shape.rows.pop_back();
    for (; shape.ink_in_column(0) == 0; ++shape.xoff) {
        for (pixel_row& row : shape.rows)
            row.erase(row.begin());
    }
    while (shape.ink_in_column(shape.width() - 1) == 0) {
        for (pixel_row& row : shape.rows)
            row.pop_back();
    }
}

glyph render(FT_Face face, char character, hinter hints, int em_width, int em_height)
{
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP |
                           (hints == hinter::automatic ? FT_LOAD_FORCE_AUTOHINT : 0);
    if (em_width < 1 || em_height < 1 || FT_Set_Pixel_Sizes(face, em_width, em_height) != 0 ||
        FT_Load_Char(face, character, flags) != 0)
        fail(std::string("cannot render ") + character);
    glyph shape = unpack(*face->glyph);
    crop(shape);
    return shape;
}

std::optional<int> advance_fixed_for(const font_design& font, char character)
{
    for (const auto& [characters, advance] : font.advances) {
        if (is_among(characters, character))
            return advance;
    }
    return std::nullopt;
}

// A glyph that is too tall for the line or too wide for its fixed advance is hinted anew, smaller.
glyph render_to_fit(FT_Face face, const font_design& font, char character)
{
    const hinter hints =
        is_among(font.hinted_by_typeface, character) ? hinter::typeface : font.hints;
    const std::optional<int> advance = advance_fixed_for(font, character);
    int em_width = std::isalpha(character) && !advance ? font.letters_across : font.pixel_size;
    int em_height = font.pixel_size;
    for (;;) {
        const glyph shape = render(face, character, hints, em_width, em_height);
        if (shape.height() > font.baseline() - font.descent)
            --em_height;
        else if (advance && shape.width() >= *advance)
            --em_width;
        else
            return shape;
    }
}

// Rounded to whole pixels, the typeface's side bearings are uneven. These come from the ink: a
// side that ends in a mere tip, as those of v do, has white of its own and gets a column less.
void space_letter(glyph& shape, int letter_gap)
{
    constexpr int LEAST_STEM = 3;
    const auto bearing = [&](int column, int full) {
        return shape.ink_in_column(column) < LEAST_STEM ? full - 1 : full;
    };
    const int right = bearing(shape.width() - 1, letter_gap - letter_gap / 2);
    shape.xoff = std::max(bearing(0, letter_gap / 2), 0);
    shape.advance = shape.xoff + shape.width() + std::max(right, 1);
}

// No two glyphs touch, since each keeps its ink within its advance and leaves the last column free.
glyph make_glyph(FT_Face face, const font_design& font, char character)
{
    glyph shape = render_to_fit(face, font, character);
    shape.yoff = std::clamp(shape.yoff, font.descent, font.baseline() - shape.height());
    if (const std::optional<int> advance = advance_fixed_for(font, character)) {
        shape.advance = *advance;
        shape.xoff = (*advance - shape.width()) / 2;
    } else if (std::isalpha(character)) {
        space_letter(shape, font.letter_gap);
    } else {
        shape.advance = std::max(shape.advance, shape.width() + 1);
        shape.xoff = std::clamp(shape.xoff, 0, shape.advance - shape.width() - 1);
    }
    return shape;
}

// Returns how many bytes it wrote.
int write_glyph(std::ostream& out, const glyph& shape)
{
    const int numbers[] = {shape.xoff, shape.yoff, shape.width(), shape.height(), shape.advance};
    for (const int number : numbers)
        out << number << ", ";
    for (const pixel_row& row : shape.rows) {
        out << '\n';
        for (const bool ink : row)
            out << ink << ',';
    }
    out << '\n';
    return static_cast<int>(std::size(numbers)) + shape.width() * shape.height();
}

void write_font(std::ostream& out, FT_Face face, const font_design& font)
{
    std::ostringstream offsets;
    int offset = 0;
    out << "\nconstexpr std::int8_t " << font.name << "_data[] = {\n";
    for (char character = ' '; character <= '~'; ++character) {
        out << "// '" << character << "'\n";
        offsets << offset << ", ";
        offset += write_glyph(out, make_glyph(face, font, character));
    }
    out << "};\n\nconstinit const bitmap_font " << font.name << " = {\n"
        << font.name << "_data,\n{" << offsets.str() << "},\n0, " << font.line_gap << ", "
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
