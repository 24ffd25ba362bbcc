#pragma once
// Dealing a fresh board at a level: exact colour quotas by rejection drawing.

#include <cstdint>
#include <functional>
#include <stdexcept>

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

// The difficulty index the files and the difficulty list use: 0 for nine
// colours ("Нормальная") up to 7 for two; the one place that relates the two.
constexpr int DifficultyIndexOf(int level) { return MaxLevel - level; }
constexpr int LevelOfDifficultyIndex(int index) { return MaxLevel - index; }

// A random source that keeps giving unusable values: the deal gives up
// instead of spinning for ever.
class DealError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How many draws one cell may take before the source counts as broken. A
// sound source needs more than a few hundred with a negligible chance.
inline constexpr int MaxDrawsPerCell = 100000;

using DrawTileFn = std::function<void(int col, int row, ColourIndex colour)>;

// Fills the 81 cells column by column, each column from the top, drawing a
// colour until one is accepted, and reports each cell the moment it is dealt.
// The unused bytes of the board are not touched. Throws DealError when a cell
// finds no acceptable colour within MaxDrawsPerCell draws; the board then holds
// the cells dealt so far.
void DealBoard(Board& board, int level, RandomSource& random, const DrawTileFn& drawTile = {});

}  // namespace engine
