/*
 * Turns a date into a seed and deals a whole board from it, so equal dates give equal boards.
 */
#include "DailyDeal.h"

namespace engine {

std::uint64_t SplitMix64::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A bound of 1 or less gives 0 without calling Next, so the generator's state stays where it was.
int SplitMix64::Uniform(int bound) { return bound <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

std::uint64_t DailySeed(int year, int month, int day) {
    return static_cast<std::uint64_t>(year) * 10000 + static_cast<std::uint64_t>(month) * 100 +
           static_cast<std::uint64_t>(day);
}

Board DailyDeal(int year, int month, int day) {
    SplitMix64 random(DailySeed(year, month, day));
    Board board{};
    DealBoard(board, DailyLevel, random);
    return board;
}

}  // namespace engine
