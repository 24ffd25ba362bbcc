// The move tables: every move applied once to a board of labelled cells,
// and the three-cell cycles their commutators make.

#include "SolverDetail.h"

namespace engine::solver {

namespace {

int MoveIndexOf(const Move& move) {
    const auto& all = AllMoves();
    for (int i = 0; i < MoveCount; ++i)
        if (all[static_cast<std::size_t>(i)] == move) return i;
    return -1;
}

}  // namespace

MoveTables::MoveTables() {
    Board labels{};
    for (int col = 0; col < BoardSide; ++col)
        for (int row = 0; row < BoardSide; ++row) labels(col, row) = static_cast<std::uint8_t>(CellOf(col, row));
    for (int m = 0; m < MoveCount; ++m) {
        ReadMove(m, labels);
        ReadGenerator(m);
    }
    FindDistances();
    FindCycles();
}

// Where move m takes each cell, read off a board of labelled cells, and which
// cells and triples it changes.
void MoveTables::ReadMove(int m, const Board& labels) {
    const Board moved = Applied(labels, AllMoves()[static_cast<std::size_t>(m)]);
    std::uint8_t n = 0;
    for (int col = 0; col < BoardSide; ++col)
        for (int row = 0; row < BoardSide; ++row) {
            const int q = CellOf(col, row);
            const std::uint8_t from = moved(col, row);
            src[m][q] = from;
            dst[m][from] = static_cast<std::uint8_t>(q);
            if (from != q) {
                changed[m][n++] = static_cast<std::uint8_t>(q);
                support[m].set(static_cast<std::size_t>(q));
            }
        }
    changedCount[m] = n;
    std::uint8_t t = 0;
    for (std::uint8_t i = 0; i < n; ++i) {
        const auto triple = static_cast<std::uint8_t>(changed[m][i] / 3);
        if (std::find(triples[m].begin(), triples[m].begin() + t, triple) == triples[m].begin() + t)
            triples[m][t++] = triple;
    }
    tripleCount[m] = t;
    bool whole = true;
    for (std::uint8_t i = 0; i < t; ++i)
        for (int k = 1; k < 3; ++k) whole = whole && src[m][triples[m][i] * 3 + k] / 3 == src[m][triples[m][i] * 3] / 3;
    carriesWholeTriples[m] = whole;
    if (whole) tripleCount[m] = 0;  // the searches need not look
}

// Move m as a power of its generator, and its inverse.
void MoveTables::ReadGenerator(int m) {
    const Move move = AllMoves()[static_cast<std::size_t>(m)];
    const int ring = ShiftGenerators + (move.col - 1) * (BoardSide - 2) + (move.row - 1);
    Move back = move;
    int gen = 0;
    bool positive = true;
    switch (move.kind) {
        case MoveKind::ShiftRowRight: back = Move::RowLeft(move.row); gen = move.row; break;
        case MoveKind::ShiftRowLeft: back = Move::RowRight(move.row); gen = move.row; positive = false; break;
        case MoveKind::ShiftColumnDown: back = Move::ColumnUp(move.col); gen = BoardSide + move.col; break;
        case MoveKind::ShiftColumnUp:
            back = Move::ColumnDown(move.col), gen = BoardSide + move.col, positive = false;
            break;
        case MoveKind::RotateClockwise: back = Move::CounterClockwise(move.col, move.row); gen = ring; break;
        case MoveKind::RotateCounterClockwise:
            back = Move::Clockwise(move.col, move.row), gen = ring, positive = false;
            break;
    }
    inverse[m] = static_cast<std::uint8_t>(MoveIndexOf(back));
    generator[m] = static_cast<std::uint8_t>(gen);
    order[gen] = move.IsRotation() ? 4 : 3;
    power[m] = static_cast<std::uint8_t>(positive ? 1 : order[gen] - 1);
    (positive ? forward : backward)[gen] = static_cast<std::uint8_t>(m);
}

// One piece's fewest moves between any two cells: a breadth-first walk from
// each cell.
void MoveTables::FindDistances() {
    for (int from = 0; from < Cells; ++from) {
        auto& d = distance[static_cast<std::size_t>(from)];
        d.fill(0xff);
        d[static_cast<std::size_t>(from)] = 0;
        std::vector<int> layer{from}, next;
        for (std::uint8_t k = 1; !layer.empty(); ++k, layer.swap(next)) {
            next.clear();
            for (const int p : layer)
                for (int m = 0; m < MoveCount; ++m) {
                    const int q = dst[m][p];
                    if (d[q] == 0xff) d[q] = k, next.push_back(q);
                }
        }
    }
    for (int q = 0; q < Cells; ++q)
        for (int p = 0; p < Cells; ++p)
            for (int k = 0; k < 3; ++k)
                if (distance[p][q] <= k + 1) within[k][q][p / 64] |= std::uint64_t{1} << (p % 64);
}

// Commutators that move exactly three cells. Only moves whose cells overlap
// can give one; each cycle is filed under all three of its cells.
void MoveTables::FindCycles() {
    for (int a = 0; a < MoveCount; ++a)
        for (int b = 0; b < MoveCount; ++b) {
            if (generator[a] == generator[b] || (support[a] & support[b]).none()) continue;
            // Piece at p goes through a, b, a', b'; only cells of a or b can move.
            const auto go = [&](int p) { return dst[inverse[b]][dst[inverse[a]][dst[b][dst[a][p]]]]; };
            int moved[3];
            int count = 0;
            const Mask both = support[a] | support[b];
            for (int p = 0; p < Cells && count <= 3; ++p) {
                if (!both.test(static_cast<std::size_t>(p)) || go(p) == p) continue;
                if (count < 3) moved[count] = p;
                ++count;
            }
            if (count != 3) continue;
            const int x = moved[0], y = go(x), z = go(y);
            const auto ua = static_cast<std::uint8_t>(a), ub = static_cast<std::uint8_t>(b);
            cyclesInto[y].push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(z), ua, ub});
            cyclesInto[z].push_back({static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x), ua, ub});
            cyclesInto[x].push_back({static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(y), ua, ub});
        }
}

}  // namespace engine::solver
