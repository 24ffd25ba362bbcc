// Writes hand-built records files of every size class into the folder given:
// a table with real records (exactly 1,203,840 bytes and longer), a damaged
// one, the old 3,680-byte layout, one between the sizes, and one too short.
// The small ones are also kept under fuzz/seeds/records; the large ones are
// made here so the repository does not carry megabytes of zeros.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "RecordsImage.h"

namespace {

void Write(const std::string& folder, const char* name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name);
}

storage::RecordsTable& Filled(storage::RecordsTable& table) {
    const char* names[] = {"\xC8\xE2\xE0\xED", "Anna", "", "\xCF\xE5\xF2\xF0", "x"};
    for (int s = 0; s < 5; ++s) {
        storage::RecordEntry& e = table.Entries[static_cast<std::size_t>(s)];
        e.Name.Assign(names[s]);
        e.Difficulty = s % 8;
        e.LastIndex = 10 * (s + 1);
        for (int i = 0; i <= e.LastIndex; ++i) {
            engine::Snapshot& snap = e.GameHistory[static_cast<std::size_t>(i)];
            snap.Moves = i;
            snap.Elapsed = i / 86400.0;
            snap.ClockTime = 0.5 + i / 86400.0;
            for (int c = 0; c < 9; ++c)
                for (int r = 0; r < 9; ++r) snap.Board(c, r) = static_cast<std::uint8_t>((c + r + i) % 9);
        }
    }
    return table;
}

std::vector<std::uint8_t> OldLayout(std::size_t size) {
    std::vector<std::uint8_t> bytes(size, 0);
    for (std::size_t s = 0; s < 10 && (s + 1) * 368 <= size; s += 3) {
        std::uint8_t* at = bytes.data() + s * 368;
        at[0] = 3;
        std::memcpy(at + 1, "Old", 3);
        const double elapsed = (60.0 + s) / 86400.0;
        const std::int32_t moves = 40 + static_cast<std::int32_t>(s);
        std::memcpy(at + 256, &elapsed, 8);
        std::memcpy(at + 264, &moves, 4);
        for (int i = 0; i < 100; ++i) at[268 + i] = static_cast<std::uint8_t>(i % 9);
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    auto table = storage::NewRecordsTable();
    std::vector<std::uint8_t> current = storage::EncodeRecordsImage(Filled(*table));
    Write(folder, "current-1203840.bin", current);

    std::vector<std::uint8_t> longer = current;
    longer.resize(current.size() + 37, 0x5A);
    Write(folder, "longer-1203877.bin", longer);

    // Indexes out of the history's range in several slots.
    std::vector<std::uint8_t> damaged = current;
    const std::int32_t bad[] = {-1, 1001, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000)};
    for (std::size_t k = 0; k < 4; ++k) std::memcpy(damaged.data() + k * 120384 + 260, &bad[k], 4);
    Write(folder, "damaged-index-1203840.bin", damaged);

    std::vector<std::uint8_t> cut = current;
    cut.resize(current.size() - 1);
    Write(folder, "cut-1203839.bin", cut);

    Write(folder, "old-3680.bin", OldLayout(3680));
    Write(folder, "between-5000.bin", OldLayout(5000));
    Write(folder, "short-3679.bin", OldLayout(3679));
    Write(folder, "tiny-1.bin", std::vector<std::uint8_t>(1, 0x01));
    return 0;
}
