#pragma once
// The random sources the tests, the benchmarks and the fuzz targets deal
// with. Plain C++ without the test framework, so a benchmark or a fuzz
// target can include it too.

#include <deque>
#include <random>
#include <vector>

#include "Deal.h"

namespace testsupport {

// Scripted values first, then a seeded generator. Counts the draws and keeps
// the lowest and highest bound asked for. A test of a script checks Used()
// to see that the deal drew the whole script and nothing past it.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(unsigned seed = 2024) : generator_(seed) {}
    explicit ScriptedRandom(const std::vector<int>& values) : script(values.begin(), values.end()) {}
    void Reseed(unsigned seed) { generator_.seed(seed); }
    int Uniform(int bound) override {
        ++draws;
        if (draws == 1 || bound < lowestBound) lowestBound = bound;
        if (draws == 1 || bound > highestBound) highestBound = bound;
        if (!script.empty()) {
            const int value = script.front();
            script.pop_front();
            return value;
        }
        return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
    }
    std::size_t Used() const { return static_cast<std::size_t>(draws); }
    std::deque<int> script;
    long long draws = 0;
    int lowestBound = 0;
    int highestBound = 0;

private:
    std::mt19937 generator_;
};

// A source that always answers the same value (a broken one, when it is out
// of range or its colour is used up).
class ConstantRandom : public engine::RandomSource {
public:
    explicit ConstantRandom(int value) : value_(value) {}
    int Uniform(int) override {
        ++draws;
        return value_;
    }
    long long draws = 0;

private:
    int value_;
};

}  // namespace testsupport
