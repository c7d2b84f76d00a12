// Stands between the pixel allocator and calloc, and refuses large blocks.
//
// A few bytes can claim a gigabyte of pixels. Refusing those keeps the runs short, and tries the
// paths that are taken when memory runs out.
#include <cstddef>

extern "C" void* __real_calloc(std::size_t count, std::size_t size);

extern "C" void* __wrap_calloc(std::size_t count, std::size_t size)
{
    constexpr std::size_t LIMIT = 400 * 1000; // still room for one row of the greatest width
    return size != 0 && count > LIMIT / size ? nullptr : __real_calloc(count, size);
}
