// Positions no game can have are refused by the one reader of saved games,
// with the snapshot named; every position a game of the program saves loads.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FileRead.h"
#include "SavedGameImage.h"
#include "SavedGameSamples.h"

namespace {

using storage::SavedGame;
using storage::SavedGameProblem;

// Sends the game through the same steps a file takes: encoded to its image, then parsed by
// ReadSavedGameFrom, so a spoiled value is judged from its bytes. Each call also checks that a
// game comes back exactly when no problem is reported.
SavedGameProblem Check(const SavedGame& game, std::string* text = nullptr) {
    const std::vector<std::uint8_t> bytes = storage::EncodeSavedGameImage(game);
    storage::MemorySource source(bytes);
    const storage::SavedGameRead read = storage::ReadSavedGameFrom(source);
    EXPECT_EQ(read.game != nullptr, read.problem == SavedGameProblem::None);
    if (text) *text = storage::DescribeSavedGameRead(read);
    return read.problem;
}

// Each case makes one change to a game that otherwise loads, so the refusal can come only from
// that change. The games end at position 12, which puts 900 and 1000 in the part that only redo
// could reach.
TEST(ImpossibleSavedGame, EachImpossiblePositionIsRefusedAndNamed) {
    const struct {
        const char* what;
        std::function<void(SavedGame&)> spoil;
        SavedGameProblem problem;
        const char* named;  // part of the message
    } cases[] = {
        {"the largest move count", [](SavedGame& g) { g.GameHistory[7].Moves = 2147483647; },
         SavedGameProblem::BadMoves, "в позиции 7"},
        {"a negative move count", [](SavedGame& g) { g.GameHistory[0].Moves = -1; }, SavedGameProblem::BadMoves,
         "в позиции 0"},
        {"1001 moves", [](SavedGame& g) { g.GameHistory[3].Moves = 1001; }, SavedGameProblem::BadMoves, "0..1000"},
        {"a move count past the position, which redo reaches",
         [](SavedGame& g) { g.GameHistory[1000].Moves = -5; }, SavedGameProblem::BadMoves, "в позиции 1000"},
        {"colour 255", [](SavedGame& g) { g.GameHistory[7].Board(4, 4) = 255; }, SavedGameProblem::BadColour,
         "0..8"},
        {"colour 9 past the position", [](SavedGame& g) { g.GameHistory[900].Board(0, 8) = 9; },
         SavedGameProblem::BadColour, "в позиции 900"},
        {"one colour too many of a kind",
         [](SavedGame& g) { g.GameHistory[10].Board(0, 0) = static_cast<std::uint8_t>((g.GameHistory[10].Board(0, 0) + 1) % 9); },
         SavedGameProblem::NotADeal, "в позиции 10"},
        {"27 distinct colours in a deal",
         [](SavedGame& g) {
             // Yields colours 0 to 26, three cells of each. Cell 9 is the first to hold a 9,
             // outside 0..8, so the colour is reported before the make-up of the deal.
             for (int cell = 0; cell < 81; ++cell) g.GameHistory[0].Board(cell / 9, cell % 9) = static_cast<std::uint8_t>(cell % 27);
         },
         SavedGameProblem::BadColour, "в позиции 0"},
        {"the deal of another level later on",
         [](SavedGame& g) {
             // Nine cells of colour 0 and 72 of colour 1: each colour is within range, so only the
             // comparison with the game's deal can refuse this board.
             for (int cell = 0; cell < 81; ++cell) g.GameHistory[5].Board(cell / 9, cell % 9) = cell < 9 ? 0 : 1;
         },
         SavedGameProblem::NotADeal, "в позиции 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case, or an earlier case's damage would be reported instead.
        auto game = testsupport::DistinctGame(12, 9);
        c.spoil(*game);
        std::string text;
        EXPECT_EQ(Check(*game, &text), c.problem);
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
    }
}

// The accepting side of the same limits: 1000 moves load where 1001 are refused.
TEST(ImpossibleSavedGame, WhatAGameMayHoldLoads) {
    const struct {
        const char* what;
        std::function<void(SavedGame&)> change;
    } cases[] = {
        {"as saved", [](SavedGame&) {}},
        {"1000 moves", [](SavedGame& g) { g.GameHistory[12].Moves = 1000; }},
        {"a board of another deal past the position (an earlier game's)",
         [](SavedGame& g) {
             // The board refused at position 5 above. Position 13 is the first past the end, where
             // colours must still be in range but the deal may differ.
             for (int cell = 0; cell < 81; ++cell) g.GameHistory[13].Board(cell / 9, cell % 9) = cell < 9 ? 0 : 1;
         }},
        {"zeros past the position, as in a fresh history",
         [](SavedGame& g) {
             // The history runs to index 1000 inclusive, so this clears everything after position
             // 12.
             for (int k = 13; k <= 1000; ++k) g.GameHistory[static_cast<std::size_t>(k)] = {};
         }},
        {"the unused bytes of a board hold anything", [](SavedGame& g) { g.GameHistory[4].Board.bytes[99] = 0xFF; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = testsupport::DistinctGame(12, 9);
        c.change(*game);
        EXPECT_EQ(Check(*game), SavedGameProblem::None);
    }
}

}  // namespace
