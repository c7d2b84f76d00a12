// XBM: a bitmap written as C source, two "#define" lines for its size and then an array of bytes.
#include "base/strings.h"
#include "readers/formats.h"
#include "readers/text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tib {
namespace {

using line_buffer = char[1024];

bool is_definition(std::string_view line)
{
    return line.starts_with("#define ");
}

// The number that the next line defines for a name with this ending; 0 when it does not.
int read_dimension(byte_reader& in, const char* ending)
{
    line_buffer line;
    in.read_line(line);
    const char* text = is_definition(line) ? std::strstr(line, ending) : nullptr;
    if (!text)
        return 0;
    text += std::strlen(ending);
    return take_number(text).value_or(0);
}

// Hot-spot definitions, and the empty lines that X's own bitmaps have before the array.
bool comes_before_array(std::string_view line)
{
    return is_definition(line) || (!line.empty() && line.find_first_not_of(" \t\r\n") == line.npos);
}

bool skip_to_array(byte_reader& in)
{
    line_buffer line;
    std::uint64_t line_start = 0;
    do {
        line_start = in.position();
        in.read_line(line);
    } while (comes_before_array(line));

    const char* const brace = std::strrchr(line, '{');
    if (!brace || !std::strstr(line, "_bits["))
        return false;
    in.seek(line_start + (brace + 1 - line));
    return true;
}

// The low byte of the next number. The one character after it, normally a comma, goes with it.
std::optional<std::uint8_t> read_hex_byte(byte_reader& in)
{
    int character = in.get();
    while (std::isspace(character))
        character = in.get();
    if (hex_digit(character) < 0)
        return std::nullopt;
    if (character == '0' && std::tolower(in.peek()) == 'x')
        in.skip(1);

    std::uint8_t value = 0;
    for (; hex_digit(character) >= 0; character = in.get())
        value = value << 4 | hex_digit(character);
    return value;
}

// Returns how many pixels the file had numbers for. The least significant bit is leftmost.
int read_row(byte_reader& in, std::uint8_t* row, int width)
{
    for (int x = 0; x < width; x += 8) {
        const auto bits = read_hex_byte(in);
        if (!bits)
            return x;
        for (int i = 0; i < std::min(8, width - x); ++i)
            row[x + i] = *bits >> i & 1 ? BLACK_INDEX : WHITE_INDEX;
    }
    return width;
}

} // namespace

load_result read_xbm(byte_reader& in, const load_request& request, decoded_picture& picture)
{
    const int width = picture.info.width = read_dimension(in, "_width");
    const int height = picture.info.height = read_dimension(in, "_height");
    if (width == 0 || height == 0 || !skip_to_array(in))
        return PICERR_CORRUPT;
    if (!allocate_black_and_white(picture))
        return PICERR_NOMEM;

    for (int y = 0; y < height; ++y) {
        if (const int got = read_row(in, picture.row(y), width); got < width) {
            std::fill(picture.row(y) + got, picture.row(height), WHITE_INDEX);
            report(request, height, height);
            break;
        }
        report(request, y, height);
    }
    return PICERR_OK;
}

} // namespace tib
