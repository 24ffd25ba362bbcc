/*
 * Fills a board cell by cell, drawing again whenever the colour's quota is used up, so the
 * finished counts are exact.
 */
#include "Deal.h"

#include <algorithm>

#include "Localized.h"

namespace engine {

int ClampLevel(int level) { return std::clamp(level, MinLevel, MaxLevel); }

int ColourQuota(int level, int colour) {
    level = ClampLevel(level);
    if (colour < 0 || colour >= level) return 0;
    return colour == level - 1 ? 90 - 9 * level : 9;
}

void DealBoard(Board& board, int level, RandomSource& random, const DrawTileFn& drawTile) {
    level = ClampLevel(level);
    int counters[MaxLevel] = {};
    // The quotas add up to 81, 9 * (level - 1) + 90 - 9 * level, so every cell still has a colour
    // with room.
    const int lastQuota = 90 - 9 * level;
    for (int col = 0; col < BoardSide; ++col) {
        for (int row = 0; row < BoardSide; ++row) {
            int c = -1;
            for (int draws = 0;; ++draws) {
                if (draws == MaxDrawsPerCell) throw DealError(Localized("engine", "Генератор случайных чисел не дает допустимых значений"));
                c = random.Uniform(level);
                if (c < 0 || c >= level) continue;  // a broken source must not corrupt the board
                // At level 2 the last quota is 72, so colour 1 is still accepted after its ninth
                // cell while colour 0 is not.
                if (counters[c] < 9 || (c == level - 1 && counters[c] < lastQuota)) break;
            }
            ++counters[c];
            board(col, row) = static_cast<ColourIndex>(c);
            if (drawTile) drawTile(col, row, static_cast<ColourIndex>(c));
        }
    }
}

}  // namespace engine
