// Numbers in the formats that are written as text.
#include "readers/text.h"

#include <algorithm>
#include <climits>

namespace tib {

// Reads numbers a character at a time, treating a "#" comment as text to pass over up to the end
// of its line.
bool pnm_skip_line(byte_reader& in)
{
    int character = in.get();
    while (character != '\n' && character != EOF)
        character = in.get();
    return character != EOF;
}

int pnm_read_number(byte_reader& in)
{
    std::int64_t value = 0;
    bool begun = false;
    for (;;) {
        const int character = in.get();
        if (character >= '0' && character <= '9') {
            // Stops at INT_MAX however many digits follow; 64 bits leave room for the
            // multiplication before the limit applies.
            value = std::min<std::int64_t>(value * 10 + (character - '0'), INT_MAX);
            begun = true;
        } else if (character == '#') {
            if (!pnm_skip_line(in))
                return 0;
        } else if (begun || character == EOF) {
            return static_cast<int>(value);
        }
    }
}

} // namespace tib
