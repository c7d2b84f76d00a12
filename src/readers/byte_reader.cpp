// Reading a file by bytes.
#include "readers/byte_reader.h"

#include <algorithm>
#include <cstring>

namespace tib {
namespace {

// From this size up, a system call costs less than a second copy of the bytes.
constexpr std::size_t DIRECT_READ = 8 * 1024;

} // namespace

std::size_t byte_reader::read_stream(std::uint8_t* bytes, std::size_t count)
{
    // Several readers go on past the end, and fread would ask the system again for every byte.
    if (std::feof(stream_) || std::ferror(stream_))
        return 0;
    const std::size_t got = std::fread(bytes, 1, count, stream_);
    stream_position_ += got;
    return got;
}

bool byte_reader::refill()
{
    const std::size_t kept = end_ - next_;
    std::memmove(buffer_.data(), buffer_.data() + next_, kept);
    next_ = 0;
    end_ = kept + read_stream(buffer_.data() + kept, buffer_.size() - kept);
    return end_ > 0;
}

std::size_t byte_reader::read(std::uint8_t* bytes, std::size_t count, std::uint8_t filler)
{
    const bool direct = count >= DIRECT_READ;
    if (!direct && end_ - next_ < count)
        refill();
    std::size_t got = std::min(count, end_ - next_);
    std::memcpy(bytes, buffer_.data() + next_, got);
    next_ += got;
    if (direct)
        got += read_stream(bytes + got, count - got);
    std::fill(bytes + got, bytes + count, filler);
    return got;
}

bool byte_reader::read_line(std::span<char> line)
{
    std::size_t length = 0;
    while (length + 1 < line.size() && peek() != EOF) {
        if ((line[length++] = static_cast<char>(get())) == '\n')
            break;
    }
    line[length] = '\0';
    return length > 0;
}

void byte_reader::seek(std::uint64_t offset)
{
    next_ = end_ = 0;
    stream_position_ = offset;
    if (fseeko(stream_, static_cast<off_t>(offset), SEEK_SET) != 0)
        fseeko(stream_, 0, SEEK_END);
}

} // namespace tib
