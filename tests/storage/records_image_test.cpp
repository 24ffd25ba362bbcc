// The records file's bytes: layout, round trip, and the conversion of the
// old layout only when its data are plausible.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <string>

#include "FileRead.h"
#include "RecordsFixtures.h"
#include "RecordsImage.h"
#include "TestSupport.h"

using namespace storage;
using namespace recordsfixtures;

namespace {

// The one reader on bytes in memory.
RecordsRead Read(std::span<const std::uint8_t> bytes, RecordsTable& table) {
    // The source only looks at the caller's bytes, so they must stay alive until the read returns;
    // a temporary passed as the argument does, up to the end of the full expression.
    MemorySource source(bytes);
    return ReadRecordsFrom(source, table);
}

// Reads a T at any byte offset. Copying with memcpy avoids alignment and aliasing trouble that a
// pointer cast would bring. There is no bounds check, so offset + sizeof(T) must lie within bytes.
template <class T>
T At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Pins the file format by number, not by offsetof, so that a changed struct fails here. An entry
// is a name field of 256 bytes, Difficulty at 256, LastIndex at 260 and from 264 on 1001 snapshots
// of 120 bytes: 264 + 1001 * 120 = 120384, and ten entries make 1203840.
TEST(RecordsImage, FieldsLieAtTheirFileOffsets) {
    auto table = NewRecordsTable();
    // The arguments after the name are moves, LastIndex, difficulty and elapsed time. Different
    // values for each keep two swapped fields from passing unnoticed.
    PutRecord(*table, 3, "Ann", 42, 7, 5, testsupport::Hms(0, 2, 5));
    const std::vector<std::uint8_t> bytes = EncodeRecordsImage(*table);
    // Fatal on purpose: the lines below index into the vector with fixed offsets and must not run
    // on a shorter one.
    ASSERT_EQ(bytes.size(), 1203840u);
    const std::size_t entry = 3 * 120384;
    EXPECT_EQ(bytes[entry], 3);
    EXPECT_EQ(bytes[entry + 1], 'A');
    EXPECT_EQ(At<std::int32_t>(bytes, entry + 256), 5);
    EXPECT_EQ(At<std::int32_t>(bytes, entry + 260), 7);
    // A record's result stands in the snapshot LastIndex points to. For index 7 that snapshot
    // starts at 264 + 120 * 7 = 1104, with the elapsed time 8 bytes and the move count 16 bytes
    // into it.
    EXPECT_EQ(At<std::int32_t>(bytes, entry + 264 + 120 * 7 + 16), 42);
    EXPECT_EQ(At<double>(bytes, entry + 264 + 120 * 7 + 8), testsupport::Hms(0, 2, 5));
    // The deal is the board of snapshot 0, which starts 20 bytes into the snapshot: 264 + 20 =
    // 284. The fixture marks it with slot plus moves, here 45.
    EXPECT_EQ(bytes[entry + 284 + 99], MarkedBoard(3 + 42).bytes[99]);  // deal, unused byte included
    EXPECT_EQ(RecordMoves(table->Entries[3]), 42);
    EXPECT_EQ(RecordTime(table->Entries[3]), testsupport::Hms(0, 2, 5));
}

TEST(RecordsImage, EveryByteSurvivesARoundTrip) {
    // Names with stale bytes after their length, unused board bytes, snapshots
    // after LastIndex: nothing may be dropped or normalised.
    std::vector<std::uint8_t> image = PatternBytes(RecordsImageSize, 7);
    MakePlausible(image, 0, 255, 40);  // a name of 255 characters fills its whole field
    MakePlausible(image, 1, 2, 1000);
    // A zero length byte is enough to free a slot, so only slots 0 and 1 have to pass as records
    // while the pattern in the other eight is carried along unjudged.
    for (int s = 2; s < RecordSlots; ++s) image[static_cast<std::size_t>(s) * sizeof(RecordEntry)] = 0;  // free, stale bytes kept
    auto table = NewRecordsTable();
    ASSERT_EQ(Read(image, *table).kind, RecordsRead::Current);
    EXPECT_EQ(table->Entries[0].Name.Bytes().size(), 255u);
    // Comparing whole images also covers the bytes that no accessor returns.
    EXPECT_EQ(EncodeRecordsImage(*table), image);
}

TEST(RecordsImage, ConversionKeepsNamesCountsTimesAndDeals) {
    // The old layout has 368 bytes per entry: the name field, the elapsed time at 256, the move
    // count at 264 and the board at 268. Ten entries make 3680 bytes.
    std::vector<OldEntry> old(10);
    old[0] = {"\xC8\xE2\xE0\xED", testsupport::Hms(0, 3, 25), 57, MarkedBoard(1)};  // "Иван"
    old[1] = {"", 0.0, 0, {}};
    old[2] = {"Bob", testsupport::Hms(1, 0, 0), 80, MarkedBoard(2)};
    old[9] = {std::string(255, 'z'), testsupport::Hms(0, 0, 9), 999, MarkedBoard(9)};
    // The old layout is recognised both at its exact size and with bytes after its ten entries;
    // the longer size must convert to the same records.
    for (std::size_t size : {std::size_t{3680}, std::size_t{200000}}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> image = OldImage(old, size);
        image[1 * 368 + 5] = 0x77;  // a stale byte after an empty name travels with it
        auto table = NewRecordsTable();
        const RecordsRead read = Read(image, *table);
        ASSERT_EQ(read.kind, RecordsRead::Converted);
        // The original must hold the whole input, in the long case all 200000 bytes and not just
        // the 3680 that were converted.
        EXPECT_EQ(read.original, image) << "the bytes for the backup";
        for (int s = 0; s < 10; ++s) {
            SCOPED_TRACE(s);
            const RecordEntry& e = table->Entries[static_cast<std::size_t>(s)];
            // Compares the length byte and all 255 character bytes, so the stale byte planted in
            // slot 1 is checked here too.
            EXPECT_EQ(std::memcmp(&e.Name, image.data() + s * 368, 256), 0);
            EXPECT_EQ(e.Difficulty, 0);
            // An old entry has one board and one result, so both go into snapshot 0. With
            // LastIndex 0 that snapshot is the deal and the final state at once, which is why
            // moves, time and deal below all come from it.
            EXPECT_EQ(e.LastIndex, 0);
            EXPECT_EQ(e.GameHistory[0].ClockTime, 0.0);
            EXPECT_EQ(RecordMoves(e), old[static_cast<std::size_t>(s)].moves);
            EXPECT_EQ(RecordTime(e), old[static_cast<std::size_t>(s)].elapsed);
            EXPECT_EQ(RecordDeal(e), old[static_cast<std::size_t>(s)].board);
        }
        EXPECT_TRUE(IsFree(table->Entries[1]));
        EXPECT_FALSE(IsFree(table->Entries[0]));
        EXPECT_EQ(table->Entries[0].Name.Bytes(), "\xC8\xE2\xE0\xED");
    }
}

// Old records are converted only when every field lies where a game could
// have put it; one field beyond makes the whole file damaged, and the table
// then holds nothing of it.
TEST(RecordsImage, OldRecordsAreConvertedOnlyWhenEveryFieldIsPlausible) {
    std::vector<OldEntry> old(10);
    old[0] = {"Ann", testsupport::Hms(0, 1, 0), 30, MarkedBoard(1)};
    old[4] = {std::string(255, '\xFF'), 0.0, 1000, MarkedBoard(4)};
    const std::vector<std::uint8_t> sound = OldImage(old);
    // Returns a copy of the sound image with one field overwritten. The type of the value decides
    // how many bytes change, hence the explicit integer types in the cases.
    const auto put = [&](std::size_t at, auto value) {
        std::vector<std::uint8_t> bytes = sound;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool converted;
    };
    // Slot 7 has no name in the sound image. Its count, time and colours are judged all the same,
    // unlike a free slot of the current layout, which may hold anything.
    const std::size_t slot7 = 7 * 368;
    // Byte 0 of an entry is the name's length, so with "Ann" the offsets 2 and 3 hit the second
    // and third character while 10 lies after the name. Board rows are 10 bytes wide with 9 in
    // use: 8 * 10 + 8 is the last cell that counts, and byte 9 is the unused end of the first row.
    // The negative time is one second as a fraction of a day.
    const Case cases[] = {
        {"sound, the largest count and longest name included", sound, true},
        {"a control character in a name", put(2, std::uint8_t{0x07}), false},
        {"the unassigned code-page byte in a name", put(3, std::uint8_t{0x98}), false},
        {"a control character after the name's length", put(10, std::uint8_t{0x07}), true},
        {"a negative move count", put(slot7 + 264, std::int32_t{-1}), false},
        {"1001 moves", put(slot7 + 264, std::int32_t{1001}), false},
        {"a count like a cut file's", put(264, std::int32_t{526549603}), false},
        {"a negative time", put(slot7 + 256, -1.0 / 86400), false},
        {"a time that is no number", put(slot7 + 256, std::numeric_limits<double>::quiet_NaN()), false},
        {"an endless time", put(slot7 + 256, std::numeric_limits<double>::infinity()), false},
        {"colour 9 on a board", put(slot7 + 268 + 8 * 10 + 8, std::uint8_t{9}), false},
        {"an unused board byte", put(slot7 + 268 + 9, std::uint8_t{200}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlausibleOldRecords(c.bytes), c.converted);
        auto table = NewRecordsTable();
        // The table starts with a record in it, so a rejected file must clear the table and not
        // merely leave it alone.
        PutRecord(*table, 0, "stale", 9);
        const RecordsRead read = Read(c.bytes, *table);
        EXPECT_EQ(read.kind, c.converted ? RecordsRead::Converted : RecordsRead::Damaged);
        if (!c.converted) {
            EXPECT_EQ(EncodeRecordsImage(*table), EncodeRecordsImage(*NewRecordsTable())) << "all zeros";
            // The description has to give the file's size, 3680 bytes here.
            EXPECT_NE(DescribeRecordsRead(read).find("3680"), std::string::npos) << DescribeRecordsRead(read);
        }
    }
}

// A records file of the current layout cut short is not read as old records:
// its ten records would become junk names and move counts.
TEST(RecordsImage, ACutFileOfTheCurrentLayoutIsDamagedNotConverted) {
    auto table = NewRecordsTable();
    for (int s = 0; s < 10; ++s) {
        // Difficulty runs from 0 to 7, so s % 8 keeps slots 8 and 9 in range with 0 and 1.
        PutRecord(*table, s, "Player" + std::to_string(s), 20 + s, 10 + s, s % 8, testsupport::Hms(0, 2, s));
        // The old move count at offset 264 falls on the first snapshot's clock time in this
        // layout. A zero there would read as a believable count, so the times are filled in as a
        // real game has them.
        for (int k = 0; k <= 10 + s; ++k)
            table->Entries[static_cast<std::size_t>(s)].GameHistory[static_cast<std::size_t>(k)].ClockTime =
                testsupport::Hms(14, 30, k);
    }
    const std::vector<std::uint8_t> whole = EncodeRecordsImage(*table);
    // 600000 bytes end inside slot 4, 1203839 is one byte short of a whole file, and 3680 is
    // exactly the old layout's size, so there the contents alone must decide.
    for (std::size_t size : {std::size_t{600000}, std::size_t{1203839}, std::size_t{3680}}) {
        SCOPED_TRACE(size);
        auto read = NewRecordsTable();
        EXPECT_EQ(Read(std::span(whole.data(), size), *read).kind, RecordsRead::Damaged);
        for (const RecordEntry& e : read->Entries) EXPECT_TRUE(IsFree(e));
    }
}

// The history has 1001 snapshots, so 0 to 1000 are the valid indices. Outside them the moves and
// the time must come back as zero without a look into the array.
TEST(RecordsImage, AnIndexOutsideTheHistoryMakesTheEntryFreeAndIsNeverUsed) {
    for (std::int32_t index : {-1, 1001, 5000, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        auto table = NewRecordsTable();
        PutRecord(*table, 0, "Named", 12, 3);
        table->Entries[0].LastIndex = index;
        EXPECT_FALSE(HasValidIndex(table->Entries[0]));
        EXPECT_TRUE(IsFree(table->Entries[0]));
        EXPECT_EQ(RecordMoves(table->Entries[0]), 0);
        EXPECT_EQ(RecordTime(table->Entries[0]), 0.0);
    }
    auto table = NewRecordsTable();
    // 1000 is the last valid index, so this record must count and give its moves.
    PutRecord(*table, 0, "Edge", 77, 1000);
    EXPECT_FALSE(IsFree(table->Entries[0]));
    EXPECT_EQ(RecordMoves(table->Entries[0]), 77);
}

TEST(RecordsImage, AZeroFilledSlotCountsAsFreeWithNoMoves) {
    auto table = NewRecordsTable();
    for (const RecordEntry& e : table->Entries) {
        EXPECT_TRUE(IsFree(e));
        EXPECT_EQ(RecordMoves(e), 0);
    }
    // A complete game under an empty name is still a free slot.
    PutRecord(*table, 4, "", 30);
    EXPECT_TRUE(IsFree(table->Entries[4]));
}

}  // namespace

namespace {

// Ten records as a game writes them: deals of nine colours, move counts
// rising to each record's count, times of day and stopwatch values.
std::unique_ptr<RecordsTable> SoundTable() {
    // Slot 6, which the cases below change, gets the name "Player6", difficulty 6, LastIndex 16
    // and 26 moves.
    auto table = NewRecordsTable();
    for (int s = 0; s < RecordSlots; ++s) {
        PutRecord(*table, s, "Player" + std::to_string(s), 20 + s, 10 + s, s % 8, testsupport::Hms(0, 2, s));
        for (int k = 0; k <= 10 + s; ++k)
            table->Entries[static_cast<std::size_t>(s)].GameHistory[static_cast<std::size_t>(k)].ClockTime =
                testsupport::Hms(14, 30, k);
    }
    return table;
}

}  // namespace

// A whole file is a table only when every named entry is one a game could
// have written; one field beyond makes the whole file damaged (the table
// then holds nothing of it), while what no reader looks at stays free.
TEST(RecordsImage, AWholeFileIsATableOnlyWhenEveryRecordIsPlausible) {
    using Change = void (*)(RecordEntry&);
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the cases cannot capture anything.
        Change change;
        bool table;
    };
    // Static, so that the lambdas can use it without a capture.
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    static constexpr double Endless = std::numeric_limits<double>::infinity();
    // Every change is made to slot 6. Its name has 7 characters, so chars[0] and chars[1] belong
    // to it and chars[200] does not. Snapshots 0 to 16 are the record, and the same bad value is
    // refused at 16 or before and accepted at 17. The falling count is 30 in snapshot 3, in range
    // by itself but above the 26 the record ends with. The changed deal adds 1 modulo 9 to a cell,
    // so its colour stays legal and only the check of the deal can refuse it.
    const Case cases[] = {
        {"as written", [](RecordEntry&) {}, true},
        {"a control character in the name", [](RecordEntry& e) { e.Name.chars[1] = 0x1B; }, false},
        {"the unassigned code-page byte in the name", [](RecordEntry& e) { e.Name.chars[0] = 0x98; }, false},
        {"a control character after the name's length", [](RecordEntry& e) { e.Name.chars[200] = 0x07; }, true},
        {"difficulty 7", [](RecordEntry& e) { e.Difficulty = 7; }, true},
        {"difficulty 8", [](RecordEntry& e) { e.Difficulty = 8; }, false},
        {"difficulty -1", [](RecordEntry& e) { e.Difficulty = -1; }, false},
        {"LastIndex 1001", [](RecordEntry& e) { e.LastIndex = 1001; }, false},
        {"LastIndex -1", [](RecordEntry& e) { e.LastIndex = -1; }, false},
        {"LastIndex 1000", [](RecordEntry& e) {
             e.LastIndex = 1000;
             // Snapshots 17 to 1000 now belong to the record and are judged with it. Repeating the
             // 26 of snapshot 16 keeps the counts from falling.
             for (std::size_t k = 17; k <= 1000; ++k) e.GameHistory[k].Moves = 26;
         }, true},
        {"the record's count negative", [](RecordEntry& e) { e.GameHistory[16].Moves = INT_MIN; }, false},
        {"the record's count 1001", [](RecordEntry& e) { e.GameHistory[16].Moves = 1001; }, false},
        {"a count that falls", [](RecordEntry& e) { e.GameHistory[3].Moves = 30; }, false},
        {"a count after the record's last move", [](RecordEntry& e) { e.GameHistory[17].Moves = -5; }, true},
        {"colour 9 in a move's board", [](RecordEntry& e) { e.GameHistory[5].Board(4, 4) = 9; }, false},
        {"colour 200 in the deal", [](RecordEntry& e) { e.GameHistory[0].Board(0, 0) = 200; }, false},
        {"a colour after the record's last move", [](RecordEntry& e) { e.GameHistory[17].Board(0, 0) = 200; }, true},
        {"an unused board byte", [](RecordEntry& e) { e.GameHistory[0].Board.bytes[95] = 200; }, true},
        {"a deal no level deals", [](RecordEntry& e) { e.GameHistory[0].Board(0, 0) = (e.GameHistory[0].Board(0, 0) + 1) % 9; }, false},
        {"a time of day that is no number", [](RecordEntry& e) { e.GameHistory[2].ClockTime = NaN; }, false},
        {"a negative stopwatch", [](RecordEntry& e) { e.GameHistory[16].Elapsed = -1.0 / 86400; }, false},
        {"an endless stopwatch", [](RecordEntry& e) { e.GameHistory[16].Elapsed = Endless; }, false},
        {"a free slot holding anything", [](RecordEntry& e) {
             // With the length at zero the slot is free, so none of the bad values set after it
             // may be looked at.
             e.Name.length = 0;
             e.Difficulty = -9;
             e.LastIndex = INT_MAX;
             e.GameHistory[0].Board(0, 0) = 200;
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto written = SoundTable();
        c.change(written->Entries[6]);  // LastIndex 16, 26 moves
        // The single-entry check and the read of the whole file must agree on every case.
        EXPECT_EQ(PlausibleEntry(written->Entries[6]), c.table);
        const std::vector<std::uint8_t> bytes = EncodeRecordsImage(*written);
        auto table = NewRecordsTable();
        const RecordsRead read = Read(bytes, *table);
        ASSERT_EQ(read.kind, c.table ? RecordsRead::Current : RecordsRead::Damaged);
        if (c.table) {
            EXPECT_EQ(EncodeRecordsImage(*table), bytes) << "taken byte for byte";
        } else {
            // implausibleSlot counts from 0, while the description shown to people counts from 1,
            // so slot 6 appears there as 7.
            EXPECT_EQ(read.implausibleSlot, 6);
            EXPECT_EQ(EncodeRecordsImage(*table), EncodeRecordsImage(*NewRecordsTable())) << "all zeros";
            EXPECT_NE(DescribeRecordsRead(read).find("7"), std::string::npos) << DescribeRecordsRead(read);
        }
    }
}

TEST(RecordsImage, RandomBytesOfTheRightSizeAreNoTable) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        auto table = NewRecordsTable();
        const RecordsRead read = Read(PatternBytes(RecordsImageSize, seed), *table);
        EXPECT_EQ(read.kind, RecordsRead::Damaged);
        // A slot number from 0 up shows that an entry was found implausible, not that the size was
        // wrong.
        EXPECT_GE(read.implausibleSlot, 0);
        for (const RecordEntry& e : table->Entries) EXPECT_TRUE(IsFree(e));
    }
}

// What the conversion makes is a table the next start reads as it stands.
TEST(RecordsImage, AConvertedTableReadsBackAsItStands) {
    std::vector<OldEntry> old(10);
    old[0] = {"Ann", testsupport::Hms(0, 1, 0), 30, MarkedBoard(1)};
    old[3] = {"Bob", 0.0, 1000, MarkedBoard(3)};
    auto table = NewRecordsTable();
    // The unnamed entries have a blank board as well and are accepted; the check for a real deal
    // concerns named entries, as the last step of this test shows.
    ASSERT_EQ(Read(OldImage(old), *table).kind, RecordsRead::Converted);
    const std::vector<std::uint8_t> written = EncodeRecordsImage(*table);
    auto again = NewRecordsTable();
    // The converted file has the current size and is judged by the current rules. Ann's 30 and
    // Bob's 1000 moves in snapshot 0 must therefore pass with LastIndex 0.
    EXPECT_EQ(Read(written, *again).kind, RecordsRead::Current);
    EXPECT_EQ(EncodeRecordsImage(*again), written);

    // A named old entry whose board is no deal would become no record.
    old[5] = {"Eve", 0.0, 12, engine::Board{}};
    EXPECT_FALSE(PlausibleOldRecords(OldImage(old)));
}
