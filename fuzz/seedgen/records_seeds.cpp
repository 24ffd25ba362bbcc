// Writes the seeds of records_fuzz into the folder given, in its compact
// input form (see records_fuzz.cpp): whole files with real records, one with
// indexes outside the history, files cut short at several lengths, a longer
// one, one whose reading fails, and, as they stand, the old 3,680-byte
// layout, one between the sizes, an implausible old one and short ones.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "RecordsImage.h"

namespace {

constexpr std::size_t SlotInput = 256 + 4 + 4 + 120 + 120;

void Write(const std::string& folder, const char* name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name);
}

std::vector<std::uint8_t> HeaderOf(int mode, std::size_t length) {
    return {static_cast<std::uint8_t>(mode), static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16)};
}

engine::Snapshot SnapshotAt(int i) {
    engine::Snapshot snap{};
    snap.Moves = i;
    snap.Elapsed = i / 86400.0;
    snap.ClockTime = 0.5 + i / 86400.0;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) snap.Board(c, r) = static_cast<std::uint8_t>((c + r + i) % 9);
    return snap;
}

// Five slots of real records, the rest free; `indexes` replaces LastIndex.
std::vector<std::uint8_t> Compact(int mode, std::size_t length, const std::vector<std::int32_t>& indexes = {}) {
    std::vector<std::uint8_t> bytes = HeaderOf(mode, length);
    const char* names[] = {"\xC8\xE2\xE0\xED", "Anna", "", "\xCF\xE5\xF2\xF0", "x"};
    for (std::size_t s = 0; s < 5; ++s) {
        std::vector<std::uint8_t> slot(SlotInput, 0);
        storage::ShortString255 name;
        name.Assign(names[s]);
        std::memcpy(slot.data(), &name, 256);
        const std::int32_t difficulty = static_cast<std::int32_t>(s % 8);
        const std::int32_t last = s < indexes.size() ? indexes[s] : static_cast<std::int32_t>(10 * (s + 1));
        std::memcpy(slot.data() + 256, &difficulty, 4);
        std::memcpy(slot.data() + 260, &last, 4);
        const engine::Snapshot first = SnapshotAt(0), final = SnapshotAt(last);
        std::memcpy(slot.data() + 264, &first, 120);
        std::memcpy(slot.data() + 384, &final, 120);
        bytes.insert(bytes.end(), slot.begin(), slot.end());
    }
    return bytes;
}

// The old layout as it stands, behind a raw-file header.
std::vector<std::uint8_t> OldLayout(std::size_t size, std::int32_t firstMoves = 40) {
    std::vector<std::uint8_t> bytes(size, 0);
    for (std::size_t s = 0; s < 10 && (s + 1) * 368 <= size; s += 3) {
        std::uint8_t* at = bytes.data() + s * 368;
        at[0] = 3;
        std::memcpy(at + 1, "Old", 3);
        const double elapsed = (60.0 + s) / 86400.0;
        const std::int32_t moves = s == 0 ? firstMoves : 40 + static_cast<std::int32_t>(s);
        std::memcpy(at + 256, &elapsed, 8);
        std::memcpy(at + 264, &moves, 4);
        for (int i = 0; i < 100; ++i) at[268 + i] = static_cast<std::uint8_t>(i % 9);
    }
    bytes.insert(bytes.begin(), {0, 0, 0, 0});
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    Write(folder, "whole.bin", Compact(1, 0));
    Write(folder, "whole-bad-indexes.bin", Compact(1, 0, {-1, 1001, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000)}));
    Write(folder, "cut-600000.bin", Compact(2, 600000));
    Write(folder, "cut-1203839.bin", Compact(2, 1203839));
    Write(folder, "cut-3680.bin", Compact(2, 3680));
    Write(folder, "longer.bin", Compact(3, 0));
    Write(folder, "failing-70000.bin", Compact(1 | 4, 70000));
    Write(folder, "old-3680.bin", OldLayout(3680));
    Write(folder, "old-between-5000.bin", OldLayout(5000));
    Write(folder, "old-implausible-moves.bin", OldLayout(3680, 526549603));
    Write(folder, "short-3679.bin", OldLayout(3679));
    Write(folder, "tiny-1.bin", {0, 0, 0, 0, 1});
    return 0;
}
