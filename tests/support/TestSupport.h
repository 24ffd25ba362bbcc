#pragma once
// What every test suite shares: a settable clock, the random sources of
// FakeRandom.h, time helpers and a solved board. Plain C++, so the engine's tests
// can use it as well as the storage and window tests.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <ostream>
#include <vector>

#include "Board.h"
#include "DayFraction.h"
#include "Deal.h"
#include "FakeRandom.h"
#include "GameSession.h"

namespace engine {
inline void PrintTo(const Board& board, std::ostream* os) {
    for (int row = 0; row < BoardSide; ++row) {
        *os << "\n  ";
        for (int col = 0; col < BoardSide; ++col) *os << static_cast<int>(board(col, row));
    }
}
}  // namespace engine

namespace testsupport {

inline constexpr engine::DayFraction kSecond = 1.0 / 86400.0;

inline constexpr engine::DayFraction Hms(int h, int m, int s) {
    return engine::SecondsToDayFraction(h * 3600 + m * 60 + s);
}

// A clock that stands still until told to move; counts how often it is read.
class FakeClock : public engine::Clock {
public:
    explicit FakeClock(engine::DayFraction start = Hms(12, 0, 0)) : now(start) {}
    engine::DayFraction now;
    int reads = 0;
    engine::DayFraction TimeOfDay() override {
        ++reads;
        return now;
    }
    // Wraps at midnight like a real time of day.
    void Advance(double seconds) {
        now += seconds * kSecond;
        while (now >= 1.0) now -= 1.0;
    }
};

// Level 3: columns 0..2 read 0 0 0 1 1 1 2 2 2 from the top, the rest all 2.
// As a deal script it deals exactly this board.
inline std::deque<int> SolvedDealScript() {
    std::deque<int> script;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 9; ++r) script.push_back(r / 3);
    for (int k = 27; k < 81; ++k) script.push_back(2);
    return script;
}

// How many cells of each colour the nine-by-nine area holds.
inline std::array<int, 256> CountColours(const engine::Board& board) {
    std::array<int, 256> counts{};
    for (int col = 0; col < engine::BoardSide; ++col)
        for (int row = 0; row < engine::BoardSide; ++row) ++counts[board(col, row)];
    return counts;
}

inline engine::Board SolvedBoard() {
    engine::Board board{};
    for (int col = 0; col < engine::BoardSide; ++col)
        for (int row = 0; row < engine::BoardSide; ++row)
            board(col, row) = static_cast<engine::ColourIndex>(col < 3 ? row / 3 : 2);
    return board;
}

// The raw bytes of a fixed-size record, for byte-exact comparisons.
template <class T>
std::vector<std::uint8_t> BytesOf(const T& value) {
    std::vector<std::uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

}  // namespace testsupport
