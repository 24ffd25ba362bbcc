// Any bytes as the records file: the loader's decision, every derived value
// of every entry, the leaderboard rules on the result, and the new layout
// written back byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Leaderboard.h"
#include "RecordsImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto table = storage::NewRecordsTable();
    const storage::RecordsImageKind kind = storage::ReadRecordsImage(bytes, *table);

    long long sum = 0;
    for (const storage::RecordEntry& entry : table->Entries) {
        sum += storage::RecordMoves(entry);
        sum += static_cast<long long>(storage::RecordTime(entry) != 0.0);
        sum += storage::RecordDeal(entry).bytes[0];
        sum += storage::IsFree(entry) ? 1 : 0;
        sum += static_cast<long long>(entry.Name.Bytes().size());
    }

    if (kind == storage::RecordsImageKind::Current) {
        const std::vector<std::uint8_t> again = storage::EncodeRecordsImage(*table);
        for (std::size_t i = 0; i < again.size(); ++i)
            if (again[i] != data[i]) std::abort();  // the layout must read and write back unchanged
    }

    // The rules on whatever was read: place a game, challenge every slot.
    const std::int32_t moves = size >= 4 ? static_cast<std::int32_t>(data[size - 1] | data[size - 2] << 8) : 0;
    const int place = storage::FindPlace(*table, moves);
    if (place < 0 || place > storage::NoPlace) std::abort();
    for (int slot = -1; slot <= storage::RecordSlots; ++slot) sum += storage::BeatsRecord(*table, slot, moves);
    if (place < storage::NoPlace) {
        storage::MoveDown(*table, place);
        const storage::RecordEntry& above = table->Entries[static_cast<std::size_t>(place)];
        storage::FillSlot(table->Entries[static_cast<std::size_t>(place)], above.Name, 0, moves, above.GameHistory);
        if (!storage::HasValidIndex(table->Entries[static_cast<std::size_t>(place)])) std::abort();
    }
    return sum == -1 ? 1 : 0;
}
