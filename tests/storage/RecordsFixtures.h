#pragma once
// Hand-built records for the records tests: a table in a few lines, and the
// old 3,680-byte layout written field by field at its offsets.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Board.h"
#include "RecordsImage.h"

namespace recordsfixtures {

// A board whose bytes tell it apart from any other made with another seed;
// the unused bytes are set too, so copies that drop them show.
inline engine::Board MarkedBoard(int seed) {
    engine::Board board{};
    for (std::size_t i = 0; i < board.bytes.size(); ++i) board.bytes[i] = static_cast<std::uint8_t>((seed * 7 + i) % 9);
    board.bytes[99] = static_cast<std::uint8_t>(0xA0 + seed);
    return board;
}

// A record of `moves` moves in `lastIndex` steps, with a code-page name.
inline void PutRecord(storage::RecordsTable& table, int slot, const std::string& name, std::int32_t moves,
                      std::int32_t lastIndex = 5, std::int32_t difficulty = 0, double elapsed = 0.0) {
    storage::RecordEntry& entry = table.Entries[static_cast<std::size_t>(slot)];
    entry.Name.Assign(name);
    entry.Difficulty = difficulty;
    entry.LastIndex = lastIndex;
    entry.GameHistory[0].Board = MarkedBoard(slot + moves);
    if (lastIndex >= 0 && lastIndex <= engine::MaxMoveIndex) {
        entry.GameHistory[static_cast<std::size_t>(lastIndex)].Moves = moves;
        entry.GameHistory[static_cast<std::size_t>(lastIndex)].Elapsed = elapsed;
    }
}

struct OldEntry {
    std::string name;  // code page bytes
    double elapsed = 0.0;
    std::int32_t moves = 0;
    engine::Board board{};
};

// Ten old entries at s * 368: name at 0, Elapsed at 256, Moves at 264, Board at 268.
inline std::vector<std::uint8_t> OldImage(const std::vector<OldEntry>& entries, std::size_t size = 3680) {
    // Drawn on a whole old image, then cut or padded to the size asked for.
    std::vector<std::uint8_t> bytes(std::max<std::size_t>(size, 3680), 0);
    for (std::size_t s = 0; s < entries.size() && s < 10; ++s) {
        std::uint8_t* at = bytes.data() + s * 368;
        at[0] = static_cast<std::uint8_t>(entries[s].name.size());
        std::memcpy(at + 1, entries[s].name.data(), entries[s].name.size());
        std::memcpy(at + 256, &entries[s].elapsed, 8);
        std::memcpy(at + 264, &entries[s].moves, 4);
        std::memcpy(at + 268, entries[s].board.bytes.data(), 100);
    }
    bytes.resize(size);
    return bytes;
}

// Bytes that differ from position to position, for images whose every byte
// must survive.
inline std::vector<std::uint8_t> PatternBytes(std::size_t size, std::uint32_t seed = 1) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return bytes;
}

// Over any bytes of a whole records image: slot `slot` made a record a game
// could have written (a printable name of `nameLength` characters, a deal at
// nine colours, `lastIndex` moves with times), every byte it does not need
// (after the name, unused board bytes, snapshots after `lastIndex`) left as
// it was.
inline void MakePlausible(std::vector<std::uint8_t>& image, int slot, std::uint8_t nameLength, std::int32_t lastIndex) {
    std::uint8_t* entry = image.data() + static_cast<std::size_t>(slot) * sizeof(storage::RecordEntry);
    entry[0] = nameLength;
    for (std::size_t i = 1; i <= nameLength; ++i) entry[i] = static_cast<std::uint8_t>('a' + i % 26);
    const std::int32_t difficulty = slot % 8;
    std::memcpy(entry + 256, &difficulty, 4);
    std::memcpy(entry + 260, &lastIndex, 4);
    for (std::int32_t k = 0; k <= lastIndex; ++k) {
        std::uint8_t* snap = entry + 264 + 120 * static_cast<std::size_t>(k);
        const double clock = 0.5 + k / 86400.0, elapsed = k / 86400.0;
        std::memcpy(snap, &clock, 8);
        std::memcpy(snap + 8, &elapsed, 8);
        std::memcpy(snap + 16, &k, 4);
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) snap[20 + col * 10 + row] = static_cast<std::uint8_t>((col + row + k) % 9);
    }
}

// Pattern bytes made a table a game could have written: every other slot a
// record (see MakePlausible), the others free, every unneeded byte as drawn.
inline std::vector<std::uint8_t> PlausiblePattern(std::uint32_t seed) {
    std::vector<std::uint8_t> image = PatternBytes(sizeof(storage::RecordsTable), seed);
    for (int s = 0; s < storage::RecordSlots; ++s) {
        if (s % 2 == 0)
            MakePlausible(image, s, static_cast<std::uint8_t>(255 - 20 * s), 5 + 5 * s);
        else
            image[static_cast<std::size_t>(s) * sizeof(storage::RecordEntry)] = 0;
    }
    return image;
}

}  // namespace recordsfixtures
