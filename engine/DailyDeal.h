#pragma once
// The deal of the day: the same board on every copy of the game on a given
// local date, from the date alone. The procedure is described in
// docs/deal-codes.md and must stay stable: players compare their games.
//
//   seed = year * 10000 + month * 100 + day          (2026-12-15: 20261215)
//   SplitMix64 from that seed; a draw in [0, n) is the next output mod n
//   the deal at level 9 by the game's own dealing rules (DealBoard)

#include <cstdint>

#include "Board.h"
#include "Deal.h"

namespace engine {

// SplitMix64 (Steele, Lea and Flood), as a random source for dealing.
class SplitMix64 final : public RandomSource {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    int Uniform(int bound) override;

private:
    std::uint64_t state_;
};

inline constexpr int DailyLevel = MaxLevel;

std::uint64_t DailySeed(int year, int month, int day);
Board DailyDeal(int year, int month, int day);

}  // namespace engine
