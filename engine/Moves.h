#pragma once
// The two kinds of move: a row or column shifted cyclically by three cells,
// and a quarter turn of the ring of eight cells around an interior cell.

#include <cstdint>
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

// The press rule of the board: the cell is x div 25, y div 25 (truncating);
// border cells and points outside the board give nothing. Clockwise when the
// left button is among the buttons held at the press.
inline constexpr int CellPixels = 25;
std::optional<Move> RotationForPress(int x, int y, bool leftButtonHeld);

}  // namespace engine
