#pragma once
// The clock and the random source of the running program.

#include <chrono>
#include <random>

#include "Deal.h"
#include "GameSession.h"

namespace ui {

class SystemClock final : public engine::Clock {
public:
    engine::DayFraction TimeOfDay() override;
    // The stopwatch counts this, so a change of the clock or of summer time
    // does not move a running game's time.
    std::chrono::steady_clock::time_point Steady() override { return std::chrono::steady_clock::now(); }
};

class SeededRandom final : public engine::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}
    int Uniform(int bound) override {
        return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
    }

private:
    std::mt19937_64 generator_;
};

// A seed from the clock, so that every run deals differently.
std::uint64_t ClockSeed();

}  // namespace ui
