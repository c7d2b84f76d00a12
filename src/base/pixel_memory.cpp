// The one allocator for memory whose size a picture decides.
#include "base/pixel_memory.h"

#include <cstdlib>

#include <sys/mman.h>

namespace tib {
namespace {

// Faulting in a photograph's worth of small pages takes longer than decoding the photograph.
void ask_for_huge_pages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t HUGE_PAGE = 2 << 20;
    if (std::align(HUGE_PAGE, HUGE_PAGE, memory, bytes))
        madvise(memory, bytes / HUGE_PAGE * HUGE_PAGE, MADV_HUGEPAGE);
#endif
}

} // namespace

std::uint8_t* alloc_pixels(std::size_t rows, std::size_t row_bytes)
{
    if (row_bytes != 0 && rows > PTRDIFF_MAX / row_bytes)
        return nullptr;
    void* memory = std::calloc(rows, row_bytes);
    if (memory)
        ask_for_huge_pages(memory, rows * row_bytes);
    return static_cast<std::uint8_t*>(memory);
}

std::uint8_t* shrink_pixels(std::uint8_t* pixels, std::size_t bytes)
{
    void* smaller = std::realloc(pixels, bytes);
    return smaller ? static_cast<std::uint8_t*>(smaller) : pixels;
}

void free_pixels(std::uint8_t* pixels)
{
    std::free(pixels);
}

} // namespace tib
