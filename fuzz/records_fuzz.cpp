// The records file's one reader (the start-up's own, conversion included) on
// any records file, then the leaderboard rules on what it gave. Whatever it
// takes for a table (as it stands or converted) keeps the rules of a table
// the game wrote and reads back the same.
//
// A whole file is 1.2 MB, nearly all of it histories no reader looks into, so
// the input is compact and expanded into a file here:
//   byte 0      bits 0-1: 0 the rest of the input is the file as it stands
//                         (the old layout, short and cut files);
//                         1 a whole file; 2 a whole file cut to the length in
//                         bytes 1-3; 3 a whole file with more bytes after it
//               bit 2:    reading fails after the number of bytes in 1-3
//   bytes 1-3   a length (little-endian)
//   then, per slot: Name (256), Difficulty (4), LastIndex (4), snapshot 0
//   (120), the snapshot at LastIndex (120); missing bytes and everything
//   else of the file are zero.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "DealCode.h"
#include "FileRead.h"
#include "Leaderboard.h"
#include "RecordsImage.h"

namespace {

constexpr std::size_t Header = 4;
constexpr std::size_t SlotInput = 256 + 4 + 4 + 120 + 120;
constexpr std::size_t MoreBytes = 4096;

// A source that fails at byte `limit`, as a disk error would; the end of
// the bytes before it is an end, not a failure.
class FailingSource final : public storage::ByteSource {
public:
    FailingSource(std::span<const std::uint8_t> bytes, std::size_t limit) : bytes_(bytes), limit_(limit) {}
    std::ptrdiff_t ReadSome(std::uint8_t* into, std::size_t size) override {
        if (at_ == bytes_.size()) return 0;
        if (at_ >= limit_) {
            error = 5;
            return -1;
        }
        const std::size_t n = std::min({size, limit_ - at_, bytes_.size() - at_});
        std::memcpy(into, bytes_.data() + at_, n);
        at_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t limit_;
    std::size_t at_ = 0;
};

// The compact slots laid out at their offsets in a whole file of zeros.
// Only what the last input wrote is zeroed again: a memset of the whole
// 1.2 MB for every input would cost a third of the time.
void Expand(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& file) {
    static std::vector<std::pair<std::size_t, std::size_t>> written;
    for (const auto& [at, n] : written) std::memset(file.data() + at, 0, n);
    written.clear();
    const auto put = [&](std::size_t at, const std::uint8_t* from, std::size_t n) {
        std::memcpy(file.data() + at, from, n);
        written.emplace_back(at, n);
    };
    for (std::size_t s = 0; s < storage::RecordSlots && input.size() > s * SlotInput; ++s) {
        std::array<std::uint8_t, SlotInput> slot{};
        const auto part = input.subspan(s * SlotInput, std::min(SlotInput, input.size() - s * SlotInput));
        std::copy(part.begin(), part.end(), slot.begin());
        const std::size_t entry = s * sizeof(storage::RecordEntry);
        put(entry, slot.data(), 264 + 120);  // name, difficulty, index, snapshot 0
        std::int32_t last = 0;
        std::memcpy(&last, slot.data() + 260, 4);
        if (last >= 0 && last <= engine::MaxMoveIndex)
            put(entry + 264 + 120 * static_cast<std::size_t>(last), slot.data() + 384, 120);
    }
}

// What a table must be to be taken for one, said here apart from the
// reader: every named entry a printable name, Difficulty 0..7, LastIndex
// 0..1000, and up to it move counts 0..1000 that never fall, finite times of
// at least 0, colours 0..8, and a deal of some level to start from.
bool LooksWritten(const storage::RecordsTable& table) {
    for (const storage::RecordEntry& entry : table.Entries) {
        if (entry.Name.length == 0) continue;
        for (std::size_t i = 0; i < entry.Name.length; ++i) {
            const std::uint8_t c = entry.Name.chars[i];
            if (c < 0x20 || c == 0x7F || c == 0x98) return false;
        }
        if (entry.Difficulty < 0 || entry.Difficulty > 7 || entry.LastIndex < 0 || entry.LastIndex > engine::MaxMoveIndex)
            return false;
        std::int32_t moves = 0;
        for (std::int32_t i = 0; i <= entry.LastIndex; ++i) {
            const engine::Snapshot& snap = entry.GameHistory[static_cast<std::size_t>(i)];
            if (snap.Moves < moves || snap.Moves > engine::MaxMoveIndex) return false;
            moves = snap.Moves;
            if (!(snap.ClockTime >= 0.0 && snap.ClockTime < HUGE_VAL && snap.Elapsed >= 0.0 && snap.Elapsed < HUGE_VAL))
                return false;
            for (int col = 0; col < engine::BoardSide; ++col)
                for (int row = 0; row < engine::BoardSide; ++row)
                    if (snap.Board(col, row) > 8) return false;
        }
        if (!engine::DealLevelOf(entry.GameHistory[0].Board)) return false;
    }
    return true;
}

// The table written and read again is the same table, taken as it stands.
// The game writes the table's own bytes (EncodeRecordsImage is their copy),
// so they are read back from where they lie: no 1.2 MB copy per input.
void RoundTrips(const storage::RecordsTable& table) {
    static auto* again = static_cast<storage::RecordsTable*>(std::calloc(1, sizeof(storage::RecordsTable)));
    storage::MemorySource source(std::span(reinterpret_cast<const std::uint8_t*>(&table), storage::RecordsImageSize));
    const storage::RecordsRead read = storage::ReadRecordsFrom(source, *again, storage::TableContents::Any);
    if (read.kind != storage::RecordsRead::Current || std::memcmp(again, &table, sizeof(storage::RecordsTable)) != 0)
        std::abort();
}

bool AllZero(const storage::RecordsTable& table) {
    static const std::vector<std::uint8_t> zeros(sizeof(storage::RecordsTable), 0);
    return std::memcmp(&table, zeros.data(), zeros.size()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < Header) return 0;
    static std::vector<std::uint8_t> file(storage::RecordsImageSize + MoreBytes);
    // As the game holds it: zeros from calloc, the reader told so.
    static auto* table = static_cast<storage::RecordsTable*>(std::calloc(1, sizeof(storage::RecordsTable)));
    std::memset(static_cast<void*>(table), 0, sizeof(storage::RecordsTable));

    const std::span<const std::uint8_t> input(data, size);
    const int mode = data[0] & 3;
    const bool failing = (data[0] & 4) != 0;
    const std::size_t length = data[1] | data[2] << 8 | static_cast<std::size_t>(data[3]) << 16;
    std::span<const std::uint8_t> image;
    if (mode == 0) {
        image = input.subspan(Header);
    } else {
        Expand(input.subspan(Header), file);
        image = std::span<const std::uint8_t>(file).first(storage::RecordsImageSize);
        if (mode == 2) image = image.first(length % storage::RecordsImageSize);
        if (mode == 3) image = std::span<const std::uint8_t>(file);
    }

    storage::MemorySource memory(image);
    FailingSource broken(image, length);
    storage::ByteSource& source = failing ? static_cast<storage::ByteSource&>(broken) : memory;
    const storage::RecordsRead read = storage::ReadRecordsFrom(source, *table, storage::TableContents::Zeros);
    const bool failed = failing && length < std::min(image.size(), storage::RecordsImageSize);

    switch (read.kind) {
        case storage::RecordsRead::Current:
            if (failed || read.size != storage::RecordsImageSize) std::abort();
            if (std::memcmp(table, image.data(), storage::RecordsImageSize) != 0) std::abort();
            if (!LooksWritten(*table)) std::abort();
            RoundTrips(*table);
            break;
        case storage::RecordsRead::Converted:
            if (failed || read.size < storage::OldRecordsImageSize || read.size >= storage::RecordsImageSize)
                std::abort();
            if (!storage::PlausibleOldRecords(image) || read.original.size() != read.size ||
                !std::equal(read.original.begin(), read.original.end(), image.begin()))
                std::abort();
            for (const storage::RecordEntry& entry : table->Entries) {
                const std::int32_t moves = storage::RecordMoves(entry);
                if (entry.LastIndex != 0 || entry.Difficulty != 0 || moves < 0 || moves > engine::MaxMoveIndex ||
                    !(storage::RecordTime(entry) >= 0.0))
                    std::abort();
            }
            // What a conversion writes loads as a table at the next start.
            if (!LooksWritten(*table)) std::abort();
            RoundTrips(*table);
            break;
        case storage::RecordsRead::Damaged: {
            if (failed) std::abort();
            // A whole table is refused only for a rule it breaks; a shorter
            // file only when it is no old layout either.
            if (read.size >= storage::RecordsImageSize) {
                static auto* whole = static_cast<storage::RecordsTable*>(std::calloc(1, sizeof(storage::RecordsTable)));
                std::memcpy(static_cast<void*>(whole), image.data(), storage::RecordsImageSize);
                if (LooksWritten(*whole) || read.implausibleSlot < 0) std::abort();
            } else if (read.size >= storage::OldRecordsImageSize && storage::PlausibleOldRecords(image)) {
                std::abort();
            }
            if (!AllZero(*table) || storage::DescribeRecordsRead(read).empty()) std::abort();
            break;
        }
        case storage::RecordsRead::Unreadable:
            if (!failed || !AllZero(*table) || storage::DescribeRecordsRead(read).empty()) std::abort();
            break;
        case storage::RecordsRead::Missing: std::abort();  // a source is never missing
    }

    // The rules on whatever was read: place a game, challenge every slot.
    const std::int32_t moves = static_cast<std::int32_t>(data[size - 1] | data[size - 2] << 8);
    const int place = storage::FindPlace(*table, moves);
    if (place < 0 || place > storage::NoPlace) std::abort();
    // No slot outside the table is ever beaten; a game that beats a record
    // still beats it with one move fewer.
    if (storage::BeatsRecord(*table, -1, moves) || storage::BeatsRecord(*table, storage::RecordSlots, moves))
        std::abort();
    for (int slot = 0; slot < storage::RecordSlots; ++slot)
        if (storage::BeatsRecord(*table, slot, moves) && !storage::BeatsRecord(*table, slot, moves - 1)) std::abort();
    if (place < storage::NoPlace) {
        storage::MoveDown(*table, place);
        storage::RecordEntry& entry = table->Entries[static_cast<std::size_t>(place)];
        storage::FillSlot(entry, entry.Name, 0, moves, entry.GameHistory);
        if (!storage::HasValidIndex(entry)) std::abort();
    }
    return 0;
}
