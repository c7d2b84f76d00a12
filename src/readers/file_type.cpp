// Telling a picture's format from its first bytes.
#include "readers/file_type.h"

#include "base/files.h"

#include <algorithm>
#include <string_view>

#include <unistd.h>

namespace tib {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t MAGIC_BYTES = 6;
constexpr char ANY_BYTE = '?';

struct signature {
    picture_format type;
    std::string_view pattern;
};

// The first match decides.
constexpr signature signatures[] = {
    {PICTYPE_XVPIC, "P7 "},
    {PICTYPE_PNM, "P1"},
    {PICTYPE_PNM, "P2"},
    {PICTYPE_PNM, "P3"},
    {PICTYPE_PNM, "P4"},
    {PICTYPE_PNM, "P5"},
    {PICTYPE_PNM, "P6"},
    {PICTYPE_GIF, "GIF"},
    {PICTYPE_JPEG, "\xff\xd8"},
    {PICTYPE_BMP, "BM"},
    {PICTYPE_PNG, "\x89PN"},
    {PICTYPE_PCX, "\x0a?\x01"},
    {PICTYPE_MRF, "MRF"},
    {PICTYPE_PRF, "PRF"},
    {PICTYPE_XBM, "#defin"},
    {PICTYPE_XPM, "/* XPM"},
    {PICTYPE_TIFF, "II*\0"sv},
    {PICTYPE_TIFF, "MM\0*"sv},
    // TGA has no signature, only a likely pair of colour-map type and image type.
    {PICTYPE_TGA, "?\x01\x01"},
    {PICTYPE_TGA, "?\x01\x09"},
    {PICTYPE_TGA, "?\x00\x02"sv},
    {PICTYPE_TGA, "?\x00\x0a"sv},
    {PICTYPE_TGA, "?\x01\x02"},
    {PICTYPE_TGA, "?\x01\x0a"},
};

} // namespace

picture_format file_type_from_magic(const char* name)
{
    char magic[MAGIC_BYTES] = {}; // a shorter file reads as if zeros followed
    const unique_fd file(open_regular_file(name));
    if (!file || read(file.get(), magic, sizeof magic) < 0)
        return PICTYPE_UNKNOWN;

    const auto matches = [](char wanted, char byte) {
        return wanted == ANY_BYTE || wanted == byte;
    };
    for (const auto& [type, pattern] : signatures) {
        if (std::equal(pattern.begin(), pattern.end(), magic, matches))
            return type;
    }
    return PICTYPE_UNKNOWN;
}

} // namespace tib
