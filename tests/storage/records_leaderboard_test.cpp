// Where a won game goes among the ten records, and when a challenge is won.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Leaderboard.h"
#include "RecordsFixtures.h"
#include "TestSupport.h"

using namespace storage;
using namespace recordsfixtures;

namespace {

// One row of a test table: what the ranking looks at, plus the difficulty, which it must ignore.
struct Slot {
    std::string name;
    int moves;
    int difficulty = 0;
};

// Fills the slots from 0 up in the given order without sorting, so a test can place gaps and empty
// names where it wants them. At most ten slots may be given; the rest stay zero and thus free.
// LastIndex is 4 throughout.
std::unique_ptr<RecordsTable> TableOf(const std::vector<Slot>& slots) {
    auto table = NewRecordsTable();
    for (std::size_t s = 0; s < slots.size(); ++s)
        PutRecord(*table, static_cast<int>(s), slots[s].name, slots[s].moves, 4, slots[s].difficulty);
    return table;
}

// Gives the ten names by position, with an empty string for a slot without a name, so one
// comparison checks both the order and the gaps.
std::vector<std::string> Names(const RecordsTable& table) {
    std::vector<std::string> names;
    for (const RecordEntry& e : table.Entries) names.push_back(e.Name.Bytes());
    return names;
}

// In each case the expected place is the slot after the last named record whose count is not above
// the new one, or 0 if there is none. With 10, 20, 30 and a new 20 that is slot 2. With ten
// records up to 19, a new 19 would come after slot 9 and gets NoPlace.
TEST(Leaderboard, PlacementTable) {
    const std::vector<Slot> full = {{"a", 10}, {"b", 11}, {"c", 12}, {"d", 13}, {"e", 14},
                                    {"f", 15}, {"g", 16}, {"h", 17}, {"i", 18}, {"j", 19}};
    struct Case {
        const char* what;
        std::vector<Slot> slots;
        int moves;
        int place;
        std::vector<std::string> namesAfter;  // with the new game as "NEW"
    };
    const std::vector<Case> cases = {
        {"empty table takes any count", {}, 500, 0, {"NEW", "", "", "", "", "", "", "", "", ""}},
        {"equal count goes below the older game",
         {{"ten", 10}, {"twenty", 20}, {"thirty", 30}},
         20,
         2,
         {"ten", "twenty", "NEW", "thirty", "", "", "", "", "", ""}},
        {"better than all moves everyone down",
         full,
         3,
         0,
         {"NEW", "a", "b", "c", "d", "e", "f", "g", "h", "i"}},
        {"full table, equal to slot 9, is lost", full, 19, NoPlace, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
        {"full table, one better than slot 9, replaces it",
         full,
         18,
         9,
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "NEW"}},
        {"free slots between records are passed over",
         {{"ten", 10}, {"", 5}, {"thirty", 30}},
         40,
         3,
         {"ten", "", "thirty", "NEW", "", "", "", "", "", ""}},
        {"a game under an empty name at the top does not count",
         {{"", 1}, {"twenty", 20}},
         15,
         0,
         {"NEW", "", "twenty", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = TableOf(c.slots);
        const int place = FindPlace(*table, c.moves);
        EXPECT_EQ(place, c.place);
        // NoPlace lies above every real slot, so this also keeps it from being used as an index.
        if (place < NoPlace) {
            // The order matters: moving down first frees the slot, while filling it first would
            // overwrite the record that stands there. At place 9 nothing can move further down and
            // the last record drops out.
            MoveDown(*table, place);
            ShortString255 name;
            name.Assign("NEW");
            // Only the names are compared afterwards, so any history will do as the source.
            FillSlot(table->Entries[static_cast<std::size_t>(place)], name, 1, 4, table->Entries[0].GameHistory);
        }
        EXPECT_EQ(Names(*table), c.namesAfter);
    }
}

TEST(Leaderboard, DifficultyPlaysNoPart) {
    // A 2-colour game (difficulty 7) of 15 moves ranks above a 9-colour one of 16.
    auto table = TableOf({{"nine colours", 16, 0}});
    EXPECT_EQ(FindPlace(*table, 15), 0);
    auto reverse = TableOf({{"two colours", 15, 7}});
    EXPECT_EQ(FindPlace(*reverse, 16), 1);
}

// Bytes that no accessor reads are marked, so a move that copied only the name and the snapshots
// in use would be caught.
TEST(Leaderboard, EntriesMoveDownWhole) {
    auto table = TableOf({{"a", 10}, {"b", 20}, {"c", 30}});
    table->Entries[1].Name.chars[200] = 0x5A;  // bytes after the name
    table->Entries[1].GameHistory[900].Moves = 12345;  // beyond LastIndex
    // Taken before the move, which overwrites slots 2 and 3.
    const std::vector<std::uint8_t> second = testsupport::BytesOf(table->Entries[1]);
    const std::vector<std::uint8_t> third = testsupport::BytesOf(table->Entries[2]);
    MoveDown(*table, 1);
    EXPECT_EQ(testsupport::BytesOf(table->Entries[2]), second);
    EXPECT_EQ(testsupport::BytesOf(table->Entries[3]), third);
}

TEST(Leaderboard, ADamagedEntryIsPassedOverAndMovedWhole) {
    auto table = TableOf({{"ten", 10}, {"broken", 20}, {"thirty", 30}});
    // An index above 1000 makes the entry count as free even though it has a name.
    table->Entries[1].LastIndex = 123456;
    // For 25 moves the 10 counts, the broken entry is skipped and 30 is higher, so the place is 1,
    // the broken entry's own slot. It must therefore move down whole and not be lost.
    EXPECT_EQ(FindPlace(*table, 25), 1);  // passed over like a free slot
    const std::vector<std::uint8_t> broken = testsupport::BytesOf(table->Entries[1]);
    MoveDown(*table, 1);
    EXPECT_EQ(testsupport::BytesOf(table->Entries[2]), broken);
}

// An index past the end is stored as 1000. Only snapshot 1000 has a move count here, so reading
// 1000 moves proves that the last snapshot was copied and is the one pointed to.
TEST(Leaderboard, FillSlotStoresTheGameAndKeepsTheIndexInsideTheHistory) {
    auto table = NewRecordsTable();
    engine::GameHistory history{};
    history[1000].Moves = 1000;
    history[0].Board = MarkedBoard(4);
    ShortString255 name;
    name.Assign("x");
    for (std::int32_t index : {1001, 123456}) {
        FillSlot(table->Entries[0], name, 3, index, history);
        EXPECT_EQ(table->Entries[0].LastIndex, 1000);
        EXPECT_EQ(RecordMoves(table->Entries[0]), 1000);
    }
    // Index 0 is stored as given and replaces the 1000 left in the slot by the loop.
    FillSlot(table->Entries[0], name, 3, 0, history);
    EXPECT_EQ(table->Entries[0].Difficulty, 3);
    EXPECT_EQ(RecordDeal(table->Entries[0]), MarkedBoard(4));
}

// Equal counts do not win: against 20 moves, 20 and 21 fail and 19 succeeds. Slots -1 and 10 are
// outside the table; the count of 0 given with them would beat any record, so the refusal must
// come from the slot.
TEST(Leaderboard, AChallengeIsWonOnlyWithFewerMoves) {
    auto table = TableOf({{"a", 10}, {"b", 20}});
    EXPECT_FALSE(BeatsRecord(*table, 1, 20));
    EXPECT_FALSE(BeatsRecord(*table, 1, 21));
    EXPECT_TRUE(BeatsRecord(*table, 1, 19));
    EXPECT_FALSE(BeatsRecord(*table, -1, 0));
    EXPECT_FALSE(BeatsRecord(*table, 10, 0));
}

}  // namespace
