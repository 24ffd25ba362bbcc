/*
 * Tests a board for the win by comparing the three cells of each vertical triple; neighbouring
 * triples may share a colour.
 */
#include "Board.h"

namespace engine {

bool IsSolved(const Board& board) {
    for (int col = 0; col < BoardSide; ++col) {
        for (int top = 0; top < BoardSide; top += 3) {
            const ColourIndex first = board(col, top);
            if (board(col, top + 1) != first || board(col, top + 2) != first) return false;
        }
    }
    return true;
}

}  // namespace engine
