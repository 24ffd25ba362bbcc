// Deal codes and the deal of the day: every deal comes back exactly, codes
// and daily deals are pinned (they are shared between players and must never
// change), and every kind of mistyped or foreign text is refused.

#include <gtest/gtest.h>

#include <string>

#include "DailyDeal.h"
#include "DealCode.h"
#include "TestSupport.h"

namespace {

using namespace engine;

// Builds a new random source on each call, so a board depends only on level and seed, not on which
// tests ran before.
Board DealAt(int level, unsigned seed) {
    testsupport::ScriptedRandom random(seed);
    Board board{};
    DealBoard(board, level, random);
    return board;
}

// Takes the text by value, so the caller's string keeps its dashes.
std::string Without(std::string text, char c) {
    std::erase(text, c);
    return text;
}

TEST(DealCode, EveryDealComesBackExactlyAtEveryLevel) {
    for (int level = MinLevel; level <= MaxLevel; ++level)
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            const Board deal = DealAt(level, seed);
            ASSERT_TRUE(IsDealAtLevel(level, deal));
            EXPECT_EQ(DealLevelOf(deal), level) << "a deal's colours name its level and no other";
            const std::string code = EncodeDealCode(level, deal);
            // The 58 symbols are one for the version, one for the level, 54 for the 81 cells (two
            // symbols per three cells) and two for the check.
            EXPECT_EQ(Without(code, '-').size(), 58u);
            const DealCodeReading read = DecodeDealCode(code);
            // Must stop here when nothing was read, because the lines below look inside the
            // optional.
            ASSERT_TRUE(read.deal.has_value());
            EXPECT_EQ(read.deal->level, level);
            EXPECT_EQ(read.deal->board, deal);
        }
}

TEST(DealCode, APositionPlayedOnFromADealIsADealNoLonger) {
    Board board = DealAt(5, 3);
    // One cell repainted in another cell's colour: the counts are no deal's.
    for (int row = 1; row < BoardSide; ++row)
        if (board(0, row) != board(0, 0)) {
            // One colour gains a cell and another loses one, so the total stays 81 and only the
            // counts give it away. If column 0 held a single colour nothing would change and the
            // test would fail.
            board(0, row) = board(0, 0);
            break;
        }
    EXPECT_FALSE(DealLevelOf(board).has_value());
}

TEST(DealCode, AFixedDealHasAFixedCode) {
    // Column c holds colour c in every cell: level 9, nine of each colour.
    Board columns{};
    for (int col = 0; col < BoardSide; ++col)
        for (int row = 0; row < BoardSide; ++row) columns(col, row) = static_cast<ColourIndex>(col);
    // Three cells form a base 9 number written as two base 32 symbols. Three cells of colour 1
    // give 81 + 9 + 1 = 91 = 2 * 32 + 27, which is "2V", and each column repeats its pair three
    // times.
    EXPECT_EQ(EncodeDealCode(9, columns), "A90000-002V2V-2V5P5P-5P8H8H-8HBCBC-BCE7E7-E7H2H2-H2KXKX-KXPRPR-PRKM");
}

TEST(DealCode, IsReadAsPeopleTypeIt) {
    const Board deal = DealAt(6, 42);
    const std::string code = EncodeDealCode(6, deal);
    std::string lower = code;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string spaced;
    for (char c : Without(code, '-')) {
        spaced += c;
        spaced += ' ';
    }
    std::string lookAlikes = code;  // Crockford's reading of O, I and L
    for (char& c : lookAlikes) c = c == '0' ? 'O' : c == '1' ? (&c - lookAlikes.data()) % 2 ? 'I' : 'l' : c;
    for (const std::string& text : {lower, spaced, Without(code, '-'), "  " + code + "\n", lookAlikes}) {
        SCOPED_TRACE(text);
        const DealCodeReading read = DecodeDealCode(text);
        ASSERT_TRUE(read.deal.has_value());
        EXPECT_EQ(read.deal->board, deal);
    }
}

TEST(DealCode, MistakesAndForeignTextAreRefused) {
    const Board deal = DealAt(9, 7);
    const std::string code = Without(EncodeDealCode(9, deal), '-');
    // Positions count without dashes: 0 is the version, 1 the level, 2 to 55 the cells, 56 and 57
    // the check.
    const auto at = [&](std::size_t i, char c) {
        std::string s = code;
        s[i] = c;
        return s;
    };
    // The result differs from its argument and is itself a valid symbol, so the change is caught
    // by the check and not as a bad character.
    const auto other = [](char c) { return c == 'Z' ? 'Y' : 'Z'; };
    // A code whose level says 8 but whose cells are a level 9 deal, with a correct check.
    Board levelNine = deal;
    // Relies on the encoder writing the level it is given without comparing it with the board.
    const std::string wrongLevel = Without(EncodeDealCode(8, levelNine), '-');
    Board tooManyNines = deal;
    // Relies on these two cells having different colours in this deal; if they were equal, the
    // counts would still be right.
    tooManyNines(0, 0) = tooManyNines(0, 1);
    const std::string notADeal = EncodeDealCode(9, tooManyNines);

    // The expected problems also fix the order of the tests. A changed version or level spoils the
    // check too, yet the first must be reported as BadVersion and the second as BadCheck.
    const struct {
        const char* name;
        std::string text;
        DealCodeProblem problem;
    } cases[] = {
        {"empty", "", DealCodeProblem::BadLength},
        {"one short", code.substr(1), DealCodeProblem::BadLength},
        {"one more", code + "0", DealCodeProblem::BadLength},
        {"U is no symbol", at(10, 'U'), DealCodeProblem::BadCharacter},
        {"punctuation", at(5, '.'), DealCodeProblem::BadCharacter},
        {"Cyrillic", "А9" + code.substr(2), DealCodeProblem::BadCharacter},
        {"another version", at(0, 'B'), DealCodeProblem::BadVersion},
        {"level mistyped", at(1, '7'), DealCodeProblem::BadCheck},
        {"cell mistyped", at(20, other(code[20])), DealCodeProblem::BadCheck},
        {"last check mistyped", at(57, other(code[57])), DealCodeProblem::BadCheck},
        {"neighbours swapped", [&] {
             std::string s = code;
             std::size_t i = 2;
             while (s[i] == s[i + 1]) ++i;
             // Swapping equal neighbours would change nothing, hence the search for an unequal
             // pair. Their weights differ by one, so the sum moves by the difference of the two
             // symbols, at most 31, which modulo 1021 cannot vanish.
             std::swap(s[i], s[i + 1]);
             return s;
         }(), DealCodeProblem::BadCheck},
        {"level 8 of a level 9 board", wrongLevel, DealCodeProblem::NotADeal},
        {"colour counts off", notADeal, DealCodeProblem::NotADeal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DealCodeReading read = DecodeDealCode(c.text);
        EXPECT_FALSE(read.deal.has_value());
        EXPECT_EQ(read.problem, c.problem);
    }
}

TEST(DealCode, LevelsAndCellsOutOfRangeAreRefusedEvenWithACorrectCheck) {
    // Built by hand, with the check worked out as the format describes.
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    const auto withCheck = [&](std::string body) {
        long sum = 0;
        for (std::size_t i = 0; i < body.size(); ++i)
            sum += static_cast<long>(i + 1) * static_cast<long>(alphabet.find(body[i]));
        // For "A1" and 54 zeros the sum is 1 * 10 + 2 * 1 = 12, so the check is "0C". A remainder
        // below 1021 fits two symbols, which can hold up to 1023.
        const int check = static_cast<int>(sum % 1021);
        return body + alphabet[static_cast<std::size_t>(check / 32)] + alphabet[static_cast<std::size_t>(check % 32)];
    };
    // Levels 1 and 10 (A stands for 10) lie just outside the valid 2 to 9. The correct check makes
    // sure that the level itself is what gets refused.
    EXPECT_EQ(DecodeDealCode(withCheck("A1" + std::string(54, '0'))).problem, DealCodeProblem::BadLevel);
    EXPECT_EQ(DecodeDealCode(withCheck("AA" + std::string(54, '0'))).problem, DealCodeProblem::BadLevel);
    // "ZZ" is 31 * 32 + 31 = 1023, while three cells of colours 0 to 8 reach at most 728.
    EXPECT_EQ(DecodeDealCode(withCheck("A9ZZ" + std::string(52, '0'))).problem, DealCodeProblem::BadCell);
}

TEST(DailyDeal, IsFixedByTheDateAlone) {
    // Pinned: a change to the procedure would give every player another deal.
    EXPECT_EQ(DailySeed(2026, 12, 15), 20261215u);
    // These texts depend on seed, generator, dealing and code format together. If the fixed code
    // of the column board still passes, the change lies in one of the first three.
    EXPECT_EQ(EncodeDealCode(DailyLevel, DailyDeal(2026, 12, 15)), "A943AZ-68KYN5-BX2DH5-CKJQH8-CGF80J-KRJEP2-6M602M-F72D3H-NJH43P-2VTX");
    EXPECT_EQ(EncodeDealCode(DailyLevel, DailyDeal(2027, 2, 28)), "A9FV97-4DKDJQ-AKJ9B4-1686NP-HFJ00W-NG7M3C-HB6HDJ-6FCJ56-K2CKPN-PNBX");
    EXPECT_EQ(DailyDeal(2026, 12, 15), DailyDeal(2026, 12, 15));
    EXPECT_NE(DailyDeal(2026, 12, 15), DailyDeal(2026, 12, 16));
    EXPECT_TRUE(IsDealAtLevel(9, DailyDeal(2026, 12, 16)));
}

TEST(DailyDeal, TheGeneratorIsSplitMix64) {
    // The first outputs for seed 0, as published with the generator.
    SplitMix64 random(0);
    // The three calls must stay in this order, since each one advances the generator. Later
    // outputs check the step between states as well as the mixing.
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(random.Next(), 0x06C45D188009454FULL);
}

}  // namespace
