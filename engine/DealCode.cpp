/*
 * Turns a deal into a 58-symbol code and back. Encoding packs each three cells into one number,
 * writes it as two base-32 symbols and ends with a weighted check. Decoding first reads the text
 * into symbol values, then tests length, version, check and level in that order before it unpacks
 * the cells, and finally compares the colour counts with the level's quotas. Both directions share
 * ValueOf and CheckOf, so a change to either affects codes already given out.
 */
#include "DealCode.h"

#include <array>
#include <cctype>
#include <vector>

#include "Deal.h"
#include "Localized.h"

namespace engine {

namespace {

// A symbol's position is its value, so the order is part of the format.
constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr char Version = 'A';
constexpr int CellPairs = CellCount / 3;          // 27 groups of three cells
constexpr int Length = 2 + 2 * CellPairs + 2;     // version, level, cells, check
// The largest remainder, 1020, is 31 * 32 + 28 and so fits two symbols.
constexpr int CheckModulus = 1021;                // prime, below 32 * 32
constexpr int GroupSize = 6;

// Crockford's reading: O as 0, I and L as 1; U is not a symbol.
int ValueOf(char c) {
    // toupper needs a non-negative argument, and bytes of UTF-8 text can be negative as plain
    // char.
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (up == 'O') return 0;
    if (up == 'I' || up == 'L') return 1;
    const std::size_t at = Alphabet.find(up);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The weighted sum of the values before the check, position 1 first.
int CheckOf(const std::vector<int>& values, std::size_t count) {
    long sum = 0;
    // Weighting by position lets the sum notice swaps: exchanging neighbours 3 and 7 changes it by
    // 4.
    for (std::size_t i = 0; i < count; ++i) sum += static_cast<long>(i + 1) * values[i];
    return static_cast<int>(sum % CheckModulus);
}

int CellAt(const Board& board, int index) { return board(index / BoardSide, index % BoardSide); }

}  // namespace

bool IsDealAtLevel(int level, const Board& board) {
    if (level < MinLevel || level > MaxLevel) return false;
    std::array<int, MaxLevel> counts{};
    for (int i = 0; i < CellCount; ++i) {
        const int colour = CellAt(board, i);
        // Tested before the count, as it keeps the index within counts.
        if (colour >= level) return false;
        ++counts[static_cast<std::size_t>(colour)];
    }
    for (int colour = 0; colour < level; ++colour)
        if (counts[static_cast<std::size_t>(colour)] != ColourQuota(level, colour)) return false;
    return true;
}

std::string DealCodeProblemText(DealCodeProblem problem) {
    switch (problem) {
        case DealCodeProblem::None: return {};
        case DealCodeProblem::BadCharacter:
            return Localized("engine", "В коде расклада есть знаки, которых в кодах не бывает.");
        case DealCodeProblem::BadLength:
            return Localized("engine", "Код расклада должен состоять из 58 знаков (не считая пробелов и черточек).");
        case DealCodeProblem::BadVersion:
            return Localized("engine", "Это код расклада другой версии игры.");
        case DealCodeProblem::BadLevel:
            return Localized("engine", "В коде расклада указана сложность, которой в игре нет.");
        case DealCodeProblem::BadCheck:
            return Localized("engine", "Код расклада не сходится с контрольными знаками: вероятно, в нем опечатка.");
        case DealCodeProblem::BadCell:
        case DealCodeProblem::NotADeal:
            return Localized("engine", "Код расклада описывает доску, которая не может быть раскладом.");
    }
    return Localized("engine", "Это не код расклада.");
}

std::optional<int> DealLevelOf(const Board& board) {
    // A match needs colour level - 1 present and none above it, so at most one level passes.
    for (int level = MinLevel; level <= MaxLevel; ++level)
        if (IsDealAtLevel(level, board)) return level;
    return std::nullopt;
}

std::string EncodeDealCode(int level, const Board& board) {
    std::vector<int> values;
    values.reserve(Length);
    values.push_back(ValueOf(Version));
    values.push_back(level);
    for (int group = 0; group < CellPairs; ++group) {
        // Colours 1, 2, 3 make 81 + 18 + 3 = 102, written as 3 and 6.
        const int cells = CellAt(board, 3 * group) * 81 + CellAt(board, 3 * group + 1) * 9 + CellAt(board, 3 * group + 2);
        values.push_back(cells / 32);
        values.push_back(cells % 32);
    }
    const int check = CheckOf(values, values.size());
    values.push_back(check / 32);
    values.push_back(check % 32);

    std::string code;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && i % GroupSize == 0) code += '-';
        code += Alphabet[static_cast<std::size_t>(values[i])];
    }
    return code;
}

DealCodeReading DecodeDealCode(std::string_view text) {
    std::vector<int> values;
    for (const char c : text) {
        if (c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r') continue;
        const int value = ValueOf(c);
        if (value < 0) return {std::nullopt, DealCodeProblem::BadCharacter};
        values.push_back(value);
        // Stops at the 59th symbol, so a long text is not collected to its end.
        if (values.size() > static_cast<std::size_t>(Length)) return {std::nullopt, DealCodeProblem::BadLength};
    }
    if (values.size() != static_cast<std::size_t>(Length)) return {std::nullopt, DealCodeProblem::BadLength};
    // Compared before the check, so a code of another version is not called a typing mistake.
    if (values[0] != ValueOf(Version)) return {std::nullopt, DealCodeProblem::BadVersion};
    const int check = values[Length - 2] * 32 + values[Length - 1];
    if (check != CheckOf(values, Length - 2)) return {std::nullopt, DealCodeProblem::BadCheck};
    const int level = values[1];
    // Reached only with a matching check, so a mistyped level is normally reported as BadCheck.
    if (level < MinLevel || level > MaxLevel) return {std::nullopt, DealCodeProblem::BadLevel};

    CodedDeal deal;
    deal.level = level;
    for (int group = 0; group < CellPairs; ++group) {
        const int cells = values[static_cast<std::size_t>(2 + 2 * group)] * 32 + values[static_cast<std::size_t>(3 + 2 * group)];
        // Two symbols reach 1023, but colours 8, 8, 8 make 728; 729 would give a first colour of
        // 9.
        if (cells > 728) return {std::nullopt, DealCodeProblem::BadCell};
        for (int k = 0; k < 3; ++k) {
            const int index = 3 * group + k;
            // 102 gives back 102 / 81 = 1, 11 % 9 = 2 and 102 % 9 = 3.
            const int digit = k == 0 ? cells / 81 : k == 1 ? cells / 9 % 9 : cells % 9;
            deal.board(index / BoardSide, index % BoardSide) = static_cast<ColourIndex>(digit);
        }
    }
    if (!IsDealAtLevel(level, deal.board)) return {std::nullopt, DealCodeProblem::NotADeal};
    return {deal, DealCodeProblem::None};
}

}  // namespace engine
