#pragma once
// Deal codes: a short text that holds a deal exactly - its level and the 81
// colours - so a deal can be passed to another player. The format is
// described in docs/deal-codes.md and must stay stable: codes are shared.
//
//   version 'A', the level '2'..'9', 54 characters for the cells (each pair
//   of characters is a number 0..728 holding three cells as base-9 digits,
//   cells in column order), then two check characters; Crockford's base 32
//   alphabet, read case-insensitively with spaces and dashes ignored.

#include <optional>
#include <string>
#include <string_view>

#include "Board.h"

namespace engine {

struct CodedDeal {
    int level = MaxLevel;
    Board board{};  // only the 81 cells are set
};

// The code of a deal, in groups of six characters joined by dashes.
// `board` must hold a deal at `level` (see IsDealAtLevel).
std::string EncodeDealCode(int level, const Board& board);

enum class DealCodeProblem {
    None,
    BadCharacter,  // a character outside the alphabet
    BadLength,     // not 58 characters once spaces and dashes are dropped
    BadVersion,    // not a code of this version
    BadLevel,      // a level outside 2..9
    BadCheck,      // the check characters do not match: mistyped
    BadCell,       // a pair of characters above 728
    NotADeal,      // the colour counts are not those of a deal at its level
};

struct DealCodeReading {
    std::optional<CodedDeal> deal;
    DealCodeProblem problem = DealCodeProblem::None;
};

DealCodeReading DecodeDealCode(std::string_view text);
// Why a text is not a code, in the player's words (UTF-8); empty for None.
std::string DealCodeProblemText(DealCodeProblem problem);

// Whether the 81 cells hold exactly the colours a deal at `level` holds:
// nine of each colour 0..level-2, the rest of colour level-1.
bool IsDealAtLevel(int level, const Board& board);
// The level whose deals have exactly this board's colour counts, if any (the
// counts of two levels always differ).
std::optional<int> DealLevelOf(const Board& board);

}  // namespace engine
