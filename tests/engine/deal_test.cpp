// Dealing: the colour quotas, the cell order the board fills in, and the
// rejection drawing that enforces the quotas.

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <tuple>
#include <vector>

#include "Board.h"
#include "Deal.h"
#include "TestSupport.h"

namespace {

using namespace engine;

using SeededRandom = testsupport::ScriptedRandom;
using testsupport::ScriptedRandom;
using testsupport::CountColours;

// Appends at the end, so successive calls spell out the draws in the order the dealing code will
// receive them. The count is converted to an unsigned size, so `times` must not be negative.
void Append(std::vector<int>& script, int colour, int times) { script.insert(script.end(), static_cast<std::size_t>(times), colour); }

// Cell k of the dealing order: column k / 9, row k % 9.
ColourIndex DealtAt(const Board& board, int k) { return board(k / 9, k % 9); }

TEST(ColourQuotaOf, Table) {
    // level, quota of the last colour
    const int lastQuota[][2] = {{9, 9}, {8, 18}, {7, 27}, {6, 36}, {5, 45}, {4, 54}, {3, 63}, {2, 72}};
    // The last colour takes what the others leave of the 81 cells: at level 7, six colours use 6 *
    // 9 = 54, so colour 6 gets 27.
    for (const auto& row : lastQuota) {
        const int level = row[0];
        SCOPED_TRACE(::testing::Message() << "level " << level);
        int total = 0;
        for (int colour = 0; colour < level - 1; ++colour) EXPECT_EQ(ColourQuota(level, colour), 9) << colour;
        EXPECT_EQ(ColourQuota(level, level - 1), row[1]);
        // Indices from `level` up, and -1 below, must give zero rather than a stray quota, because
        // such a colour may not be dealt at all.
        for (int colour = level; colour < 12; ++colour) EXPECT_EQ(ColourQuota(level, colour), 0) << colour;
        EXPECT_EQ(ColourQuota(level, -1), 0);
        // The quotas must add up to the 81 cells exactly. With a smaller sum the deal would run
        // out of permitted colours; with a larger one the counts could vary from deal to deal.
        for (int colour = 0; colour < 9; ++colour) total += ColourQuota(level, colour);
        EXPECT_EQ(total, 81);
    }
}

TEST(ClampLevelOf, Table) {
    const int cases[][2] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {5, 5}, {9, 9}, {10, 9}, {100, 9}};
    for (const auto& c : cases) EXPECT_EQ(ClampLevel(c[0]), c[1]) << c[0];
}

class DealAtLevel : public ::testing::TestWithParam<std::tuple<int, unsigned>> {};

TEST_P(DealAtLevel, HoldsExactlyTheQuotas) {
    const auto [level, seed] = GetParam();
    SeededRandom random(seed);
    Board board{};
    DealBoard(board, level, random);
    // The counts cover all 256 values a cell can hold, so a cell with a colour outside the level
    // shows up as a non-zero count where 0 is expected.
    const auto counts = CountColours(board);
    for (int colour = 0; colour < 256; ++colour) {
        // The quota is worked out here instead of calling ColourQuota, so an error there cannot
        // hide itself. At level 4, colours 0 to 2 get 9 each and colour 3 gets 90 - 36 = 54.
        const int expected = colour < level - 1 ? 9 : colour == level - 1 ? 90 - 9 * level : 0;
        EXPECT_EQ(counts[static_cast<std::size_t>(colour)], expected) << "colour " << colour;
    }
    // Each draw is over [0, level).
    EXPECT_GE(random.Used(), 81u);
    // Lowest and highest bound being equal shows that the range never narrowed, not even after
    // some colours were used up.
    EXPECT_EQ(random.lowestBound, level);
    EXPECT_EQ(random.highestBound, level);
}

// Range leaves out its end, so this runs levels 2 to 9, each with four seeds: 32 deals.
INSTANTIATE_TEST_SUITE_P(AllLevels, DealAtLevel,
                         ::testing::Combine(::testing::Range(2, 10), ::testing::Values(1u, 2u, 3u, 12345u)));

TEST(DealOrder, ColumnByColumnFromTheTopReportingEachCellAsDealt) {
    SeededRandom random(99);
    Board board{};
    // 0xEE is no colour of any level, so a cell that still holds it has not been dealt yet.
    board.bytes.fill(0xEE);
    std::vector<std::pair<int, int>> order;
    // The callback runs while the deal is in progress and looks at the live board. The size of
    // `order` before the new entry is added is the number k of the cell being reported.
    DealBoard(board, 9, random, [&](int col, int row, ColourIndex colour) {
        const int k = static_cast<int>(order.size());
        order.emplace_back(col, row);
        // The board already holds the colour reported, and nothing later yet.
        EXPECT_EQ(board(col, row), colour);
        EXPECT_LT(colour, 9);
        // A failed ASSERT leaves only this callback, not the test, so the deal carries on and one
        // early cell does not produce a failure for each cell after it.
        for (int later = k + 1; later < 81; ++later) ASSERT_EQ(DealtAt(board, later), 0xEE) << "cell " << later << " early";
    });
    // Must stop the test on a wrong size, since the loop below indexes 81 entries.
    ASSERT_EQ(order.size(), 81u);
    for (int k = 0; k < 81; ++k) {
        EXPECT_EQ(order[static_cast<std::size_t>(k)].first, k / 9) << k;
        EXPECT_EQ(order[static_cast<std::size_t>(k)].second, k % 9) << k;
    }
    EXPECT_EQ(order[1], std::make_pair(0, 1));
    EXPECT_EQ(order[9], std::make_pair(1, 0));
}

TEST(DealOrder, CellsTakeTheDrawsInOrder) {
    // Level 9 with the colours offered column by column: column c gets colour c.
    std::vector<int> script;
    // Each colour reaches its quota of 9 just as its column ends, so no draw is refused and 81
    // draws fill 81 cells.
    for (int c = 0; c < 9; ++c) Append(script, c, 9);
    ScriptedRandom random(script);
    Board board{};
    DealBoard(board, 9, random);
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) EXPECT_EQ(board(c, r), c) << c << "," << r;
    EXPECT_EQ(random.Used(), 81u);
}

TEST(DealRejection, FullColourIsRedrawnUntilAnotherComes) {
    // Level 3: colours 0 and 1 nine times, colour 2 sixty-three times.
    std::vector<int> script;
    Append(script, 0, 9);   // column 0: colour 0 is now full
    Append(script, 0, 3);   // offered again for (1,0): rejected three times
    Append(script, 1, 9);   // (1,0) .. (1,8): colour 1 now full
    script.insert(script.end(), {1, 0, 1, 0});  // both full: rejected
    Append(script, 2, 63);  // the rest
    ScriptedRandom random(script);
    Board board{};
    std::vector<ColourIndex> reported;
    DealBoard(board, 3, random, [&](int, int, ColourIndex colour) { reported.push_back(colour); });

    // The script holds 9 + 3 + 9 + 4 + 63 = 88 draws for 81 cells, so 7 are refused. Using all of
    // them, and no more, shows that each refusal costs exactly one draw.
    EXPECT_EQ(random.Used(), script.size());
    ASSERT_EQ(reported.size(), 81u);  // rejected draws are never reported
    for (int k = 0; k < 81; ++k) {
        // Cell 9 is (1,0), the one refused three times. It still gets colour 1, so a refusal
        // neither skips a cell nor leaves one unfilled.
        const int expected = k < 9 ? 0 : k < 18 ? 1 : 2;
        EXPECT_EQ(DealtAt(board, k), expected) << "cell " << k;
        EXPECT_EQ(reported[static_cast<std::size_t>(k)], expected) << "cell " << k;
    }
}

TEST(DealRejection, LastColourStopsAtItsOwnQuota) {
    struct Case {
        int level;
        std::vector<std::pair<int, int>> runs;  // colour, times offered
        int extraDraws;                          // rejected offers among them
    };
    // Some rows offer the last colour first, so its limit is tested directly and not just as what
    // remains at the end. The first row offers 72 + 5 + 9 = 86 draws, 5 of them surplus.
    const Case cases[] = {
        // Level 2: the last colour fills 72 cells and then is refused.
        {2, {{1, 72}, {1, 5}, {0, 9}}, 5},
        {2, {{0, 9}, {0, 2}, {1, 72}}, 2},
        // Level 9: the last colour is capped at 9 like the others.
        {9, {{8, 9}, {8, 1}, {7, 9}, {6, 9}, {5, 9}, {4, 9}, {3, 9}, {2, 9}, {1, 9}, {0, 9}}, 1},
        // Level 8: the last colour takes 18.
        {8, {{7, 18}, {7, 4}, {0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        std::vector<int> script;
        for (auto [colour, times] : c.runs) Append(script, colour, times);
        ScriptedRandom random(script);
        Board board{};
        DealBoard(board, c.level, random);
        EXPECT_EQ(random.Used(), script.size());
        // Checks the table row itself: with the whole script used and 81 cells filled, the surplus
        // must be exactly the refused offers.
        EXPECT_EQ(static_cast<int>(script.size()), 81 + c.extraDraws);
        const auto counts = CountColours(board);
        for (int colour = 0; colour < c.level; ++colour)
            EXPECT_EQ(counts[static_cast<std::size_t>(colour)], ColourQuota(c.level, colour)) << colour;
    }
}

TEST(DealRejection, ValuesOutsideTheRangeAreDrawnAgain) {
    // At level 3 the valid draws are 0 to 2, so these are one below, one just past and one far
    // past the range. All three are spent on cell (0,0), which then takes the first 0.
    std::vector<int> script = {-1, 3, 99};
    Append(script, 0, 9);
    Append(script, 1, 9);
    Append(script, 2, 63);
    ScriptedRandom random(script);
    Board board{};
    DealBoard(board, 3, random);
    EXPECT_EQ(random.Used(), script.size());
    EXPECT_EQ(board(0, 0), 0);
    const auto counts = CountColours(board);
    EXPECT_EQ(counts[0], 9);
    EXPECT_EQ(counts[1], 9);
    EXPECT_EQ(counts[2], 63);
}

TEST(DealLevel, OutOfRangeLevelsAreClamped) {
    const int cases[][2] = {{-3, 2}, {0, 2}, {1, 2}, {10, 9}, {255, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c[0]);
        // Adding 1000 keeps the seed positive for negative levels, for example 997 for -3.
        SeededRandom random(static_cast<unsigned>(c[0] + 1000));
        Board board{};
        DealBoard(board, c[0], random);
        const int level = c[1];
        EXPECT_EQ(random.lowestBound, level);
        EXPECT_EQ(random.highestBound, level);
        const auto counts = CountColours(board);
        for (int colour = 0; colour < 256; ++colour)
            EXPECT_EQ(counts[static_cast<std::size_t>(colour)], ColourQuota(level, colour)) << colour;
    }
}

// The seeds are fixed, so the result is the same on every run and cannot fail by chance.
TEST(DealRandomness, DifferentSeedsDealDifferentBoards) {
    SeededRandom a(1), b(2);
    Board first{}, second{};
    DealBoard(first, 9, a);
    DealBoard(second, 9, b);
    EXPECT_NE(first, second);
}

TEST(DealBound, ABrokenSourceEndsTheDealWithAnError) {
    struct Case { const char* name; int level; int value; int dealtBeforeFailing; };
    // A constant 0 at level 9 is accepted for the nine cells of column 0 and refused from then on.
    // The other two values lie outside the range, so not even the first cell is dealt.
    const Case cases[] = {
        {"always out of range", 9, -1, 0},
        {"always a used-up colour", 9, 0, 9},
        {"always beyond the level", 2, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ConstantRandom broken(c.value);
        Board board{};
        int dealt = 0;
        EXPECT_THROW(DealBoard(board, c.level, broken, [&](int, int, ColourIndex) { ++dealt; }), DealError);
        EXPECT_EQ(dealt, c.dealtBeforeFailing);
        // Each dealt cell took one draw, and the failing cell used up the whole allowance. The
        // limit therefore counts per cell: draws spent on earlier cells do not reduce it.
        EXPECT_EQ(broken.draws, c.dealtBeforeFailing + MaxDrawsPerCell);
    }
}

}  // namespace
