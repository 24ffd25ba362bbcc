#pragma once
// Every game file is the raw little-endian image of one fixed-size record:
// these copy a record from the first bytes of a file's contents and back.

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace storage {

// False (and the record untouched) when there are fewer bytes than the
// record holds; bytes past it are ignored.
template <class Record>
bool DecodeImage(std::span<const std::uint8_t> bytes, Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    if (bytes.size() < sizeof(Record)) return false;
    std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof(Record));
    return true;
}

template <class Record>
std::vector<std::uint8_t> EncodeImage(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::vector<std::uint8_t> bytes(sizeof(Record));
    std::memcpy(bytes.data(), static_cast<const void*>(&record), sizeof(Record));
    return bytes;
}

}  // namespace storage
