// Reading a file by bytes and by bits, and picking numbers out of headers.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

namespace tib {

// What a byte beyond the end of the file comes to when it is stored like any other.
constexpr auto EOF_BYTE = static_cast<std::uint8_t>(EOF);

// A buffer in front of a stream, which it does not own. A read error counts as the end of the file.
class byte_reader {
public:
    explicit byte_reader(std::FILE* stream) : stream_(stream) {}
    byte_reader(const byte_reader&) = delete;

    // For a library that does its own reading, in place of everything below.
    std::FILE* stream() const { return stream_; }

    // The next byte, or EOF.
    int get() { return next_ < end_ || refill() ? buffer_[next_++] : EOF; }
    int peek() { return next_ < end_ || refill() ? buffer_[next_] : EOF; }

    // Returns how many bytes the file had; the rest of the `count` are set to `filler`.
    std::size_t read(std::uint8_t* bytes, std::size_t count, std::uint8_t filler = 0);

    // False when the file ends first, which leaves the rest 0.
    bool read_all(std::span<std::uint8_t> bytes)
    {
        return read(bytes.data(), bytes.size()) == bytes.size();
    }

    // As fgets: up to and including a newline, as much as fits with a NUL. False at the end.
    bool read_line(std::span<char> line);

    void skip(std::size_t count)
    {
        if (count <= end_ - next_)
            next_ += count;
        else
            seek(position() + count);
    }

    std::uint64_t position() const { return stream_position_ - (end_ - next_); }
    void seek(std::uint64_t offset);

private:
    bool refill();
    std::size_t read_stream(std::uint8_t* bytes, std::size_t count);

    std::FILE* stream_;
    std::uint64_t stream_position_ = 0;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    std::array<std::uint8_t, 64 * 1024> buffer_;
};

// Takes the bits of each byte from the most significant down. Beyond the end they are all 1.
class bit_reader {
public:
    explicit bit_reader(byte_reader& in) : in_(in) {}

    // Up to eight bits, as a number.
    int get(int count)
    {
        if (left_ < count) {
            const int byte = in_.get();
            overran_ |= byte == EOF;
            bits_ = bits_ << 8 | static_cast<std::uint8_t>(byte);
            left_ += 8;
        }
        left_ -= count;
        return static_cast<int>(bits_ >> left_ & ((1U << count) - 1));
    }

    // Whether a bit has been taken from beyond the end.
    bool overran() const { return overran_; }

private:
    byte_reader& in_;
    unsigned bits_ = 0;
    int left_ = 0;
    bool overran_ = false;
};

constexpr int little_endian_16(const std::uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8;
}

constexpr std::uint32_t little_endian_32(const std::uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

constexpr int big_endian_16(const std::uint8_t* bytes)
{
    return bytes[0] << 8 | bytes[1];
}

constexpr std::uint32_t big_endian_32(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

inline bool begins_with(std::span<const std::uint8_t> bytes, std::string_view signature)
{
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())
        .starts_with(signature);
}

} // namespace tib
