/*
 * Permutes the board's bytes in place, with a cell at col * 10 + row, so a step of 10 walks along
 * a row and a step of 1 down a column. The public functions check the line or centre, then hand
 * over to one shared routine for shifts and one for ring turns. ApplyMove picks among them by the
 * move's kind, and AllMoves gives each move a fixed index that the solver uses as its number.
 */
#include "Moves.h"

namespace engine {

namespace {

constexpr bool ValidLine(int line) { return line >= 0 && line < BoardSide; }

// Moves the nine cells first, first+step, ... by three places: towards larger
// positions when `forward`, wrapping the three that fall off the end.
void ShiftLine(Board& board, int first, int step, bool forward) {
    // Copied out first, since the writes below would overwrite cells still to be read.
    std::uint8_t line[BoardSide];
    for (int i = 0; i < BoardSide; ++i) line[i] = board.bytes[static_cast<std::size_t>(first + i * step)];
    // Forward, cell 0 takes old cell 6 and cell 3 takes old cell 0; backward, cell 0 takes old
    // cell 3.
    const int from = forward ? 6 : 3;  // new(i) = old((i + from) mod 9)
    for (int i = 0; i < BoardSide; ++i)
        board.bytes[static_cast<std::size_t>(first + i * step)] = line[(i + from) % BoardSide];
}

// Ring indices relative to the centre m, clockwise from the top-left.
constexpr int Ring[8] = {-11, -1, 9, 10, 11, 1, -9, -10};

void Rotate(Board& board, int col, int row, bool clockwise) {
    // Keeps all eight ring offsets on the board: a centre at column 0 would index before its
    // start.
    if (!IsInteriorCell(col, row)) return;
    const int m = Board::Index(col, row);
    std::uint8_t old[8];
    for (int i = 0; i < 8; ++i) old[i] = board.bytes[static_cast<std::size_t>(m + Ring[i])];
    // A quarter turn moves every ring cell two places along the ring.
    for (int i = 0; i < 8; ++i) {
        // Clockwise, the top-right cell (i = 2) takes index 0, the top-left; counter-clockwise,
        // the top-left takes index 2.
        const int source = clockwise ? (i + 6) % 8 : (i + 2) % 8;
        board.bytes[static_cast<std::size_t>(m + Ring[i])] = old[source];
    }
}

}  // namespace

void ShiftRowRight(Board& board, int row) {
    if (ValidLine(row)) ShiftLine(board, row, 10, true);
}
void ShiftRowLeft(Board& board, int row) {
    if (ValidLine(row)) ShiftLine(board, row, 10, false);
}
void ShiftColumnDown(Board& board, int col) {
    if (ValidLine(col)) ShiftLine(board, col * 10, 1, true);
}
void ShiftColumnUp(Board& board, int col) {
    if (ValidLine(col)) ShiftLine(board, col * 10, 1, false);
}
void RotateClockwise(Board& board, int col, int row) { Rotate(board, col, row, true); }
void RotateCounterClockwise(Board& board, int col, int row) { Rotate(board, col, row, false); }

void ApplyMove(Board& board, Move move) {
    switch (move.kind) {
        case MoveKind::ShiftRowRight: ShiftRowRight(board, move.row); break;
        case MoveKind::ShiftRowLeft: ShiftRowLeft(board, move.row); break;
        case MoveKind::ShiftColumnDown: ShiftColumnDown(board, move.col); break;
        case MoveKind::ShiftColumnUp: ShiftColumnUp(board, move.col); break;
        case MoveKind::RotateClockwise: RotateClockwise(board, move.col, move.row); break;
        case MoveKind::RotateCounterClockwise: RotateCounterClockwise(board, move.col, move.row); break;
    }
}

// The board is taken by value, so the caller's own stays unchanged.
Board Applied(Board board, Move move) {
    ApplyMove(board, move);
    return board;
}

std::optional<Move> RotationAt(int col, int row, Turn turn) {
    if (!IsInteriorCell(col, row)) return std::nullopt;
    return turn == Turn::Clockwise ? Move::Clockwise(col, row) : Move::CounterClockwise(col, row);
}

const std::array<Move, MoveCount>& AllMoves() {
    // Built on the first call, which the language makes thread-safe for a local static.
    static const std::array<Move, MoveCount> moves = [] {
        std::array<Move, MoveCount> all{};
        std::size_t n = 0;
        for (int line = 0; line < BoardSide; ++line) {
            all[n++] = Move::RowRight(line);
            all[n++] = Move::RowLeft(line);
            all[n++] = Move::ColumnDown(line);
            all[n++] = Move::ColumnUp(line);
        }
        // Rotations start at index 36: centre (2, 3) gives 36 + (7 + 2) * 2 = 54 clockwise and 55
        // counter-clockwise.
        for (int col = 1; col <= 7; ++col)
            for (int row = 1; row <= 7; ++row) {
                all[n++] = Move::Clockwise(col, row);
                all[n++] = Move::CounterClockwise(col, row);
            }
        return all;
    }();
    return moves;
}

}  // namespace engine
