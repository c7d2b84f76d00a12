// The LZW coding of a GIF image's pixels.
//
// Every string in the table has been decoded once already: it is some code's output and the pixel
// after that. So an entry only points back into the image, and decoding a code is one copy.
#include "readers/gif_lzw.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace tib {
namespace {

constexpr int MAX_CODE_WIDTH = 12;
constexpr int TABLE_SIZE = 1 << MAX_CODE_WIDTH;
constexpr int NO_CODE = -1;

struct lzw_string {
    const std::uint8_t* start;
    std::size_t length;
};

std::array<lzw_string, TABLE_SIZE> table;

// What the strings of a single pixel point to.
constexpr auto every_byte = [] {
    std::array<std::uint8_t, PALETTE_SIZE + LZW_CHUNK> bytes{};
    for (int i = 0; i < PALETTE_SIZE; ++i)
        bytes[i] = i;
    return bytes;
}();

constexpr lzw_string single_pixel(int value)
{
    return {&every_byte[value % PALETTE_SIZE], 1};
}

// The last sub-block read, after the few bits that were left of the one before.
std::array<std::uint8_t, 2 + UCHAR_MAX + sizeof(std::uint32_t)> block;

// Positions in that block, in bits.
struct code_reader {
    unsigned next = 0;
    unsigned end = 0;
};

// Moves on by a sub-block; `end` is 0 when there is none.
code_reader next_sub_block(byte_reader& in, code_reader codes)
{
    const unsigned kept = codes.end / 8 - codes.next / 8;
    std::memmove(block.data(), &block[codes.next / 8], kept);
    // Only the end code ends the data, so a length of 0 is passed over with the byte after it.
    const auto got = static_cast<unsigned>(in.read(&block[kept], std::max(in.get(), 1)));
    return got == 0 ? code_reader{} : code_reader{codes.next % 8, (kept + got) * 8};
}

// Codes are packed least significant bit first. NO_CODE at the end of the file.
int gif_read_code(byte_reader& in, code_reader& codes, unsigned width)
{
    while (codes.next + width > codes.end)
        [[unlikely]]
        {
            codes = next_sub_block(in, codes);
            if (codes.end == 0)
                return NO_CODE;
        }
    const std::uint32_t bits = little_endian_32(block.data() + codes.next / 8) >> codes.next % 8;
    codes.next += width;
    return static_cast<int>(bits & ((1U << width) - 1));
}

// How far the table has been filled since it was last cleared.
struct lzw_state {
    int next_slot;
    int code_width;
    int old_code = NO_CODE;
    lzw_string old_output = {};
};

lzw_state gif_lzw_init(int minimum_width)
{
    constexpr int CONTROL_CODES = 2;
    return {(1 << minimum_width) + CONTROL_CODES, minimum_width + 1};
}

// Makes the entry that comes with each code but the first: the last output and one pixel more.
// False when it would have to be its own beginning.
bool add_entry(lzw_state& state)
{
    if (state.old_code != NO_CODE && state.next_slot < TABLE_SIZE) {
        if (state.next_slot == state.old_code)
            return false;
        table[state.next_slot++] = {state.old_output.start, state.old_output.length + 1};
    }
    if (state.next_slot >> state.code_width && state.code_width < MAX_CODE_WIDTH)
        ++state.code_width;
    return true;
}

// A code beyond the table is taken for the newest entry, if there is one.
lzw_string string_of(int code, const lzw_state& state)
{
    if (code < state.next_slot) [[likely]]
        return table[code];
    return state.old_code == NO_CODE ? single_pixel(UCHAR_MAX) : table[state.next_slot - 1];
}

// Copies as much of the string as there is room for, and returns where it now stands.
lzw_string put_string(lzw_string string, std::uint8_t* to, std::size_t room)
{
    const std::size_t length = std::min(string.length, room);
    for (std::size_t i = 0; i < length; i += LZW_CHUNK)
        std::memmove(to + i, string.start + i, LZW_CHUNK);
    // The newest entry ends with the pixel that has only just been written as its first.
    if (length > 0 && string.start + length - 1 == to)
        to[length - 1] = *to;
    return {to, length};
}

} // namespace

bool gif_lzw_decode(byte_reader& in, const load_request& request, std::uint8_t* pixels, extent size)
{
    const int minimum_width = in.get();
    if (minimum_width < 1 || minimum_width >= MAX_CODE_WIDTH)
        return false;
    const int clear_code = 1 << minimum_width;
    const int end_code = clear_code + 1;
    for (int code = 0; code < clear_code; ++code)
        table[code] = single_pixel(code);

    const std::size_t total = area(size);
    std::size_t done = 0;
    std::size_t row_end = size.width;
    code_reader codes;
    lzw_state state = gif_lzw_init(minimum_width);
    for (int code; (code = gif_read_code(in, codes, state.code_width)) != end_code;) {
        if (code == clear_code) {
            state = gif_lzw_init(minimum_width);
            continue;
        }
        if (code == NO_CODE || !add_entry(state))
            return false;
        state.old_output = put_string(string_of(code, state), pixels + done, total - done);
        state.old_code = code;
        for (done += state.old_output.length; done >= row_end; row_end += size.width)
            report(request, static_cast<int>(row_end / size.width), size.height);
    }
    std::fill_n(pixels + done, LZW_CHUNK, 0); // what the last copy spilled
    gif_skip_sub_blocks(in);
    return true;
}

void gif_skip_sub_blocks(byte_reader& in)
{
    for (int length = in.get(); length > 0; length = in.get())
        in.skip(length);
}

} // namespace tib
