// The table of colour names that XPM files use.
#include "readers/colour_names.h"

#include "base/files.h"
#include "base/strings.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <strings.h>

namespace tib {
namespace {

// Keeps colour names with their RGB values in one table, which every lookup in the program shares.
// A lookup that finds no table loads the default file first; an explicit load replaces whatever
// was there.
constexpr std::size_t MAX_LINE = 255;
constexpr std::size_t MAX_NAME = 64;

struct rgb_entry {
    rgb8 rgb;
    std::string colour_name;
};

std::optional<std::vector<rgb_entry>> table;

// Comments and empty lines fail like any other that does not start with three numbers.
std::optional<rgb_entry> parse_line(const char* text)
{
    rgb8 rgb{};
    for (std::uint8_t* component : {&rgb.red, &rgb.green, &rgb.blue}) {
        const std::optional<int> number = take_number(text);
        if (!number)
            return std::nullopt;
        *component = std::clamp<int>(*number, 0, FULL_LEVEL);
    }
    text += std::strspn(text, " \t");
    // The name runs to the newline, so inner spaces stay: "0 0 128 navy blue" gives "navy blue".
    return rgb_entry{rgb, std::string(text, std::min(std::strcspn(text, "\n"), MAX_NAME))};
}

} // namespace

void rgb_load_table(const char* path)
{
    const unique_file file = open_regular_stream(path);
    if (!file) {
        table = {{grey(0), "black"}, {grey(FULL_LEVEL), "white"}};
        return;
    }
    // Even a file without one usable line leaves a table, though an empty one, so lookups do not
    // load again.
    table.emplace();
    // A line of more than 255 characters arrives in pieces, each parsed as a line of its own.
    for (char line[MAX_LINE + 1]; std::fgets(line, sizeof line, file.get());) {
        if (std::optional<rgb_entry> entry = parse_line(line))
            table->push_back(std::move(*entry));
    }
}

std::optional<rgb8> rgb_lookup_name(const char* name)
{
    if (!table)
        rgb_load_table(TIB_RGB_FILE);
    for (const rgb_entry& entry : *table) {
        if (strcasecmp(entry.colour_name.c_str(), name) == 0)
            return entry.rgb;
    }
    return std::nullopt;
}

} // namespace tib
