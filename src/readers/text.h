// Numbers in the formats that are written as text.
#pragma once

#include "readers/byte_reader.h"

namespace tib {

// The value of a hexadecimal digit, or -1.
constexpr int hex_digit(int character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

// Reads up to and including the next newline. False when the file ends first.
bool pnm_skip_line(byte_reader& in);

// The next decimal number, whatever text or "#" comments come before it; 0 at the end of the file.
// Exactly one character after the number is read with it.
int pnm_read_number(byte_reader& in);

} // namespace tib
