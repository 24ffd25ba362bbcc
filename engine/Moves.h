#pragma once
// The two kinds of move: a row or column shifted cyclically by three cells,
// and a quarter turn of the ring of eight cells around an interior cell.

#include <cstdint>
#include <array>
#include <optional>

#include "Board.h"

namespace engine {

enum class MoveKind : std::uint8_t {
    ShiftRowRight,
    ShiftRowLeft,
    ShiftColumnDown,
    ShiftColumnUp,
    RotateClockwise,
    RotateCounterClockwise,
};

// For a shift `line` is the row or column (0..8); for a rotation col/row is
// the centre (1..7).
struct Move {
    MoveKind kind;
    std::int8_t col;
    std::int8_t row;

    static constexpr Move RowRight(int row) { return {MoveKind::ShiftRowRight, 0, static_cast<std::int8_t>(row)}; }
    static constexpr Move RowLeft(int row) { return {MoveKind::ShiftRowLeft, 0, static_cast<std::int8_t>(row)}; }
    static constexpr Move ColumnDown(int col) { return {MoveKind::ShiftColumnDown, static_cast<std::int8_t>(col), 0}; }
    static constexpr Move ColumnUp(int col) { return {MoveKind::ShiftColumnUp, static_cast<std::int8_t>(col), 0}; }
    static constexpr Move Clockwise(int col, int row) {
        return {MoveKind::RotateClockwise, static_cast<std::int8_t>(col), static_cast<std::int8_t>(row)};
    }
    static constexpr Move CounterClockwise(int col, int row) {
        return {MoveKind::RotateCounterClockwise, static_cast<std::int8_t>(col), static_cast<std::int8_t>(row)};
    }

    constexpr bool IsRotation() const {
        return kind == MoveKind::RotateClockwise || kind == MoveKind::RotateCounterClockwise;
    }
    constexpr bool IsRowShift() const { return kind == MoveKind::ShiftRowRight || kind == MoveKind::ShiftRowLeft; }
    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// In place; lines outside 0..8 and centres outside 1..7 leave the board alone.
void ShiftRowRight(Board& board, int row);
void ShiftRowLeft(Board& board, int row);
void ShiftColumnDown(Board& board, int col);
void ShiftColumnUp(Board& board, int col);
void RotateClockwise(Board& board, int col, int row);
void RotateCounterClockwise(Board& board, int col, int row);

void ApplyMove(Board& board, Move move);
[[nodiscard]] Board Applied(Board board, Move move);

// Which way a ring turns.
enum class Turn : std::uint8_t { Clockwise, CounterClockwise };

// The cells a ring can turn around: columns and rows 1..7.
constexpr bool IsInteriorCell(int col, int row) { return col >= 1 && col <= 7 && row >= 1 && row <= 7; }

// The turn a press on a cell makes: the ring around an interior cell in the
// given direction; border cells and cells off the board give nothing.
std::optional<Move> RotationAt(int col, int row, Turn turn);

// Every move once: 36 shifts (four per line), then the 98 quarter turns
// (both directions around each of the 49 interior cells).
inline constexpr int MoveCount = 36 + 98;
const std::array<Move, MoveCount>& AllMoves();

}  // namespace engine
