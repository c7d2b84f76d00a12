// XPM: C source whose strings give the size, then a key for each colour, then the rows as keys.
#include "base/strings.h"
#include "readers/colour_names.h"
#include "readers/formats.h"
#include "readers/rows.h"
#include "readers/text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <strings.h>

namespace tib {
namespace {

constexpr std::size_t MAX_FIRST_LINE = 127;
// Also limits the width: a row that needs more characters is cut here, and read_row then refuses
// it as too short. With two-character keys that allows 8191 pixels.
constexpr std::size_t MAX_STRING = 16383;
constexpr std::size_t MAX_COLOUR_VALUE = 255;
constexpr int MAX_KEY_LENGTH = 16;
constexpr int MAX_COLOURS = 1 << 24;
constexpr rgb8 TRANSPARENT_GREY = grey(128);
constexpr char BLANKS[] = " \t";

struct xpm_colour {
    // Wider than a byte because it counts on past 255 in pictures with more colours than the
    // palette holds.
    int index;
    rgb8 rgb;
    char key[MAX_KEY_LENGTH + 1];
};

// Refers to scratch memory that read_values allocates and does not own it. The number of colours
// and the key length decide between them how pixels are stored and how keys are looked up.
struct colour_table {
    std::span<xpm_colour> colours;
    std::size_t key_length;

    bool indexed() const { return colours.size() <= PALETTE_SIZE; }
    bool has_short_keys() const { return indexed() && key_length <= 2; }
    // Turns a key of one or two characters into an index below 65536. A dot and a blank, 0x2E and
    // 0x20, give 0x202E.
    int short_key(const char* key) const
    {
        const auto* const bytes = reinterpret_cast<const std::uint8_t*>(key);
        return key_length == 1 ? bytes[0] : little_endian_16(bytes);
    }
};

// Shared by all pictures, so prepare_lookup has to refill it for each one with short keys. A byte
// is enough, as such pictures have at most 256 colours.
std::array<std::uint8_t, 1 << 16> index_of_short_key;

void skip_comment(byte_reader& in)
{
    int character = in.get();
    // Peeking leaves the slash unread, so a comment that ends in several asterisks is still closed
    // by the last of them.
    while (character != EOF && !(character == '*' && in.peek() == '/'))
        character = in.get();
    in.skip(1);
}

// The contents of the next string, which last until the next call; null when there is none.
const char* xpm_next_string(byte_reader& in)
{
    for (int character = in.get(); character != '"'; character = in.get()) {
        if (character == EOF)
            return nullptr;
        // Comments are passed over whole, or a quotation mark inside one would be taken for the
        // start of a string.
        if (character == '/' && in.peek() == '*') {
            in.skip(1);
            skip_comment(in);
        }
    }
    static char text[MAX_STRING + 1];
    std::size_t length = 0;
    for (int character = in.get(); character != '"' && length < MAX_STRING; character = in.get()) {
        if (character == EOF)
            return nullptr;
        text[length++] = static_cast<char>(character);
    }
    text[length] = '\0';
    return text;
}

// The result points into the text. It is empty at a blank or at the end, which the loops over
// words rely on to stop.
std::string_view word_at(const char* text)
{
    return {text, std::strcspn(text, BLANKS)};
}

// Where the next word starts, or else the end.
const char* xpm_skip_word(const char* text)
{
    text += word_at(text).size();
    return text + std::strspn(text, BLANKS);
}

// A name may have several words. One as short as "m" or "g4" starts the next kind of value.
std::string colour_value(const char* text)
{
    constexpr std::size_t LONGEST_KIND = 2;
    std::string value(word_at(text));
    for (;;) {
        // In "light blue m white" this adds "blue" and stops at "m", giving "light blue". At the
        // end of the text the word is empty and stops the loop too.
        const std::string_view word = word_at(text = xpm_skip_word(text));
        if (word.size() <= LONGEST_KIND || value.size() + 1 + word.size() > MAX_COLOUR_VALUE)
            return value;
        value.append(" ").append(word);
    }
}

// From one to four digits for each of red, green and blue, of which the first two count.
std::optional<rgb8> hex_colour(std::string_view digits)
{
    // The digits are split evenly: "ff8000" has groups of two, and "ffff80000000" groups of four
    // that give ff, 80 and 00.
    const std::size_t group = digits.size() / 3;
    if (digits.size() % 3 != 0 || group > 4)
        return std::nullopt;
    const auto component = [&](std::size_t place) -> std::uint8_t {
        const int high = hex_digit(digits[place * group]);
        // A single digit is doubled, so that "f" becomes ff and full brightness stays full.
        const int low = group == 1 ? high : hex_digit(digits[place * group + 1]);
        return high < 0 ? 0 : low < 0 ? high : high << 4 | low;
    };
    return rgb8{component(0), component(1), component(2)};
}

std::optional<rgb8> parse_colour(const std::string& value)
{
    const char* const text = value.c_str();
    // The second character is tested because "#Transparent" starts with the same sign but is a
    // name.
    if (text[0] == '#' && hex_digit(text[1]) >= 0)
        return hex_colour(text + 1);
    if (strcasecmp(text, "None") == 0 || strcasecmp(text, "#Transparent") == 0)
        return TRANSPARENT_GREY;
    return rgb_lookup_name(text);
}

load_result read_colour(byte_reader& in, std::size_t key_length, xpm_colour& colour)
{
    const char* text = xpm_next_string(in);
    if (!text)
        return PICERR_CORRUPT;
    // The key is taken by length, not as a word, since blanks may be part of it. strnlen keeps a
    // string shorter than a key from being read past its end.
    const std::size_t length = strnlen(text, key_length);
    std::memcpy(colour.key, text, length);
    // Steps over the values for other kinds of display, as in "m white c red". Reaching the end
    // means that there is no colour value.
    for (text += length; word_at(text) != "c"; text = xpm_skip_word(text)) {
        if (*text == '\0')
            return PICERR_SUBTYPE;
    }
    const std::optional<rgb8> rgb = parse_colour(colour_value(xpm_skip_word(text)));
    if (!rgb)
        return PICERR_BADCOLNAME;
    colour.rgb = *rgb;
    return PICERR_OK;
}

load_result read_colours(byte_reader& in, const colour_table& table, planar_palette& palette)
{
    // Where there is room, index 0 is kept for the keys that no colour has.
    int index = 0;
    // With 255 colours they get the indexes 1 to 255. With 256 nothing is left over, and they
    // start at 0.
    if (table.colours.size() < PALETTE_SIZE)
        set_colour(palette, index++, TRANSPARENT_GREY);
    for (xpm_colour& colour : table.colours) {
        if (const load_result error = read_colour(in, table.key_length, colour))
            return error;
        colour.index = index++;
        if (table.indexed())
            set_colour(palette, colour.index, colour.rgb);
    }
    return PICERR_OK;
}

int xpm_cmp_key(const char* key, const xpm_colour& colour, std::size_t key_length)
{
    return std::memcmp(key, colour.key, key_length);
}

// Comparing whole key fields still orders the colours by their first key_length bytes, which is
// the order that find_colour searches in.
bool xpm_cmp_entries(const xpm_colour& a, const xpm_colour& b)
{
    return xpm_cmp_key(a.key, b, MAX_KEY_LENGTH) < 0;
}

// Must follow read_colours, which fills in the keys and indexes. Sorting moves the colours
// themselves, even though the table is const, because the span only refers to them; each takes its
// index along.
void prepare_lookup(const colour_table& table)
{
    if (!table.has_short_keys()) {
        std::ranges::sort(table.colours, xpm_cmp_entries);
        return;
    }
    // Clears the last picture's keys. Those that no colour defines then give index 0, and if a key
    // is defined twice the later colour wins.
    index_of_short_key.fill(0);
    for (const xpm_colour& colour : table.colours)
        index_of_short_key[table.short_key(colour.key)] = colour.index;
}

const xpm_colour* find_colour(const colour_table& table, const char* key)
{
    // A binary search for the first colour whose key is not less than the wanted one. It needs the
    // order that prepare_lookup made.
    const auto found = std::ranges::partition_point(table.colours, [&](const xpm_colour& colour) {
        return xpm_cmp_key(key, colour, table.key_length) > 0;
    });
    const bool equal =
        found != table.colours.end() && xpm_cmp_key(key, *found, table.key_length) == 0;
    return equal ? &*found : nullptr;
}

bool read_row(byte_reader& in, const colour_table& table, std::uint8_t* row, int width)
{
    const char* key = xpm_next_string(in);
    // Checked once here, so the loops below can step through the keys without looking for the end.
    // Extra characters are ignored.
    if (!key || std::strlen(key) < width * table.key_length)
        return false;
    if (table.has_short_keys()) {
        for (int x = 0; x < width; ++x, key += table.key_length)
            row[x] = index_of_short_key[table.short_key(key)];
        return true;
    }
    // Unlike a short key, a long one that no colour has fails the row.
    for (int x = 0; x < width; ++x, key += table.key_length) {
        const xpm_colour* const colour = find_colour(table, key);
        if (!colour)
            return false;
        if (table.indexed())
            row[x] = colour->index;
        else
            store_bgr(row + x * PIXEL_BGR, colour->rgb);
    }
    return true;
}

// Reads the size, and makes room for as many colours as the file says it has.
load_result read_values(byte_reader& in, picture_info& info, colour_table& table)
{
    const char* text = xpm_next_string(in);
    int count = 0;
    int key_length = 0;
    // The numbers stand in this order in the string. Whatever follows the fourth is not looked at.
    for (int* value : {&info.width, &info.height, &count, &key_length}) {
        const std::optional<int> number = text ? take_number(text) : std::nullopt;
        if (!number)
            return PICERR_CORRUPT;
        *value = *number;
    }
    // A picture of no colours is all of the colour that undefined keys get.
    if (info.width <= 0 || info.height <= 0 || count < 0 || key_length <= 0)
        return PICERR_CORRUPT;
    if (key_length > MAX_KEY_LENGTH)
        return PICERR_TOOMANYCOLS;
    void* const memory =
        count <= MAX_COLOURS ? allocate_scratch(count, sizeof(xpm_colour)) : nullptr;
    // No memory is needed for no colours, so null is an error only when there are some.
    if (!memory && count > 0)
        return PICERR_NOMEM;
    table.colours = std::span(static_cast<xpm_colour*>(memory), count);
    table.key_length = key_length;
    return PICERR_OK;
}

} // namespace

load_result read_xpm(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    char first_line[MAX_FIRST_LINE + 1];
    in.read_line(first_line);
    if (!std::string_view(first_line).starts_with("/* XPM"))
        return PICERR_BADFORMAT;

    colour_table table;
    // This test works because success is zero. The colours' strings come straight after the sizes,
    // and the rows after the colours, so each step has to leave the file where the next begins.
    if (const load_result error = read_values(in, picture.info, table))
        return error;
    if (const load_result error = read_colours(in, table, picture.palette))
        return error;
    prepare_lookup(table);
    if (!(table.indexed() ? allocate_picture(picture, PIXEL_INDEXED)
                          : allocate_true_colour(picture, request)))
        return PICERR_NOMEM;

    // Each row is converted before the next is read, because xpm_next_string reuses its buffer.
    for (int y = 0; y < picture.info.height; ++y) {
        if (!read_row(in, table, picture.row(y), picture.info.width))
            return PICERR_CORRUPT;
        finish_row(picture, y);
        report(request, y, picture.info.height);
    }
    return PICERR_OK;
}

} // namespace tib
