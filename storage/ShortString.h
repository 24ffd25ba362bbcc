#pragma once
// The 256-byte string field of every game file: a length byte 0..255, then up
// to 255 characters in code page 1251. Bytes after the length mean nothing but
// are kept as they stand, so a file read and written again is unchanged.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace storage {

#pragma pack(push, 1)
struct ShortString255 {
    std::uint8_t length = 0;
    std::array<std::uint8_t, 255> chars{};

    // The characters in use, as code-page bytes.
    std::string Bytes() const { return std::string(reinterpret_cast<const char*>(chars.data()), length); }
    // Stores the first 255 bytes; the bytes after them are left as they were.
    void Assign(std::string_view bytes) {
        const std::size_t n = bytes.size() < chars.size() ? bytes.size() : chars.size();
        for (std::size_t i = 0; i < n; ++i) chars[i] = static_cast<std::uint8_t>(bytes[i]);
        length = static_cast<std::uint8_t>(n);
    }
    bool Empty() const { return length == 0; }
    friend bool operator==(const ShortString255&, const ShortString255&) = default;
};
#pragma pack(pop)
static_assert(sizeof(ShortString255) == 256);

}  // namespace storage
