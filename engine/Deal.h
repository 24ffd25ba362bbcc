#pragma once
// Dealing a fresh board at a level: exact colour quotas by rejection drawing.

#include <cstdint>
#include <functional>

#include "Board.h"

namespace engine {

// The program's one source of random integers. The game seeds it from the
// clock; tests give a fixed sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, bound), bound >= 1.
    virtual int Uniform(int bound) = 0;
};

// How many cells of `colour` a board of `level` colours holds: 9 for each of
// 0..level-2, 90 - 9*level for the last one, 0 above.
int ColourQuota(int level, int colour);

// Levels outside 2..9 are brought into range first, so a damaged level can
// never ask for impossible quotas.
int ClampLevel(int level);

using DrawTileFn = std::function<void(int col, int row, ColourIndex colour)>;

// Fills the 81 cells column by column, each column from the top, drawing a
// colour until one is accepted, and reports each cell the moment it is dealt.
// The unused bytes of the board are not touched.
void DealBoard(Board& board, int level, RandomSource& random, const DrawTileFn& drawTile = {});

}  // namespace engine
