// Writes hand-built saved games into the folder given: a sound game, one
// saved before any move, one at the last position, longer than the layout,
// ones with a position, level, move count or colours no game has, and
// freshly dealt ones. The short ones are also
// kept under fuzz/seeds/savedgame; these full-size ones are made here so the
// repository does not carry their bytes.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Deal.h"
#include "FakeRandom.h"
#include "SavedGameImage.h"

namespace {

void Write(const std::string& folder, const char* name, std::vector<std::uint8_t> bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name);
}

std::vector<std::uint8_t> Game(std::int32_t lastIndex, std::int32_t level, int played) {
    auto game = storage::NewSavedGame();
    for (int i = 0; i <= played; ++i) {
        engine::Snapshot& snap = game->GameHistory[static_cast<std::size_t>(i)];
        snap.Moves = i;
        snap.Elapsed = i * 2 / 86400.0;
        snap.ClockTime = 0.4 + i * 2 / 86400.0;
        // The deal's colours, nine of each but the last, turned by i places.
        const int dealt = level < 2 || level > 9 ? 9 : level;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r)
                snap.Board(c, r) = static_cast<std::uint8_t>(std::min((c * 9 + r + i) % 81 / 9, dealt - 1));
    }
    game->LastIndex = lastIndex;
    game->Level = level;
    return storage::EncodeSavedGameImage(*game);
}

// A game saved right after its deal, as the game deals it.
std::vector<std::uint8_t> Dealt(int level, unsigned seed) {
    testsupport::ScriptedRandom random(seed);
    auto game = storage::NewSavedGame();
    engine::DealBoard(game->GameHistory[0].Board, level, random);
    game->GameHistory[0].ClockTime = 0.4;
    game->LastIndex = 0;
    game->Level = level;
    return storage::EncodeSavedGameImage(*game);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    Write(folder, "sound-12.svg2", Game(12, 7, 20));
    Write(folder, "deal-only.svg2", Game(0, 9, 0));
    Write(folder, "last-1000.svg2", Game(1000, 2, 1000));
    std::vector<std::uint8_t> longer = Game(5, 4, 5);
    longer.insert(longer.end(), 300, 0xEE);
    Write(folder, "longer.svg2", longer);
    Write(folder, "index-1001.svg2", Game(1001, 5, 10));
    Write(folder, "index-negative.svg2", Game(-1, 5, 10));
    Write(folder, "level-1.svg2", Game(3, 1, 3));
    Write(folder, "level-10.svg2", Game(3, 10, 3));
    // Positions no game has: each must be refused.
    const auto changed = [](std::vector<std::uint8_t> bytes, std::size_t at, std::vector<std::uint8_t> with) {
        std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return bytes;
    };
    const std::vector<std::uint8_t> sound = Game(12, 7, 20);
    const std::size_t moves12 = 12 * sizeof(engine::Snapshot) + 16, board12 = moves12 + 4;
    Write(folder, "moves-max.svg2", changed(sound, moves12, {0xFF, 0xFF, 0xFF, 0x7F}));
    Write(folder, "moves-negative.svg2", changed(sound, moves12, {0xFF, 0xFF, 0xFF, 0xFF}));
    Write(folder, "colour-255.svg2", changed(sound, board12, {0xFF}));
    Write(folder, "colour-count.svg2", changed(sound, board12, {static_cast<std::uint8_t>(sound[board12] ^ 1)}));
    Write(folder, "dealt-2.svg2", Dealt(2, 7));
    Write(folder, "dealt-5.svg2", Dealt(5, 8));
    Write(folder, "dealt-9.svg2", Dealt(9, 9));
    return 0;
}
