#pragma once
// Every game file is the raw little-endian image of one fixed-size record:
// these read a record from the first bytes of a file and write it back.

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "FileRead.h"

namespace storage {

// Reads the record's own bytes straight into it, never more; bytes after them
// are not read. `got` is how many arrived: fewer than the record holds means
// the file is short and the record holds a mix. False on a read failure.
template <class Record>
bool ReadImage(ByteSource& source, Record& record, std::size_t& got) {
    static_assert(std::is_trivially_copyable_v<Record>);
    return ReadUpTo(source, reinterpret_cast<std::uint8_t*>(&record), sizeof(Record), got);
}

template <class Record>
std::vector<std::uint8_t> EncodeImage(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::vector<std::uint8_t> bytes(sizeof(Record));
    std::memcpy(bytes.data(), static_cast<const void*>(&record), sizeof(Record));
    return bytes;
}

}  // namespace storage
