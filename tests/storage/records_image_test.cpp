// The records file's bytes: layout, round trip, size classes and the
// conversion of the old layout.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "RecordsFixtures.h"
#include "RecordsImage.h"
#include "TestSupport.h"

using namespace storage;
using namespace recordsfixtures;

namespace {

template <class T>
T At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

TEST(RecordsImage, FieldsLieAtTheirFileOffsets) {
    auto table = NewRecordsTable();
    PutRecord(*table, 3, "Ann", 42, 7, 5, testsupport::Hms(0, 2, 5));
    const std::vector<std::uint8_t> bytes = EncodeRecordsImage(*table);
    ASSERT_EQ(bytes.size(), 1203840u);
    const std::size_t entry = 3 * 120384;
    EXPECT_EQ(bytes[entry], 3);
    EXPECT_EQ(bytes[entry + 1], 'A');
    EXPECT_EQ(At<std::int32_t>(bytes, entry + 256), 5);
    EXPECT_EQ(At<std::int32_t>(bytes, entry + 260), 7);
    EXPECT_EQ(At<std::int32_t>(bytes, entry + 264 + 120 * 7 + 16), 42);
    EXPECT_EQ(At<double>(bytes, entry + 264 + 120 * 7 + 8), testsupport::Hms(0, 2, 5));
    EXPECT_EQ(bytes[entry + 284 + 99], MarkedBoard(3 + 42).bytes[99]);  // deal, unused byte included
    EXPECT_EQ(RecordMoves(table->Entries[3]), 42);
    EXPECT_EQ(RecordTime(table->Entries[3]), testsupport::Hms(0, 2, 5));
}

TEST(RecordsImage, EveryByteSurvivesARoundTrip) {
    // Names with stale bytes after their length, unused board bytes, snapshots
    // after LastIndex: nothing may be dropped or normalised.
    std::vector<std::uint8_t> image = PatternBytes(RecordsImageSize, 7);
    image[0] = 255;  // a name of 255 characters fills its whole field
    image[120384] = 2;
    auto table = NewRecordsTable();
    ASSERT_TRUE(DecodeRecordsImage(image, *table));
    EXPECT_EQ(table->Entries[0].Name.Bytes().size(), 255u);
    EXPECT_EQ(EncodeRecordsImage(*table), image);
}

TEST(RecordsImage, SizeClasses) {
    struct Case {
        std::size_t size;
        RecordsImageKind kind;
    };
    const Case cases[] = {
        {0, RecordsImageKind::Unreadable},       {100, RecordsImageKind::Unreadable},
        {3679, RecordsImageKind::Unreadable},    {3680, RecordsImageKind::Old},
        {3681, RecordsImageKind::Old},           {600000, RecordsImageKind::Old},
        {1203839, RecordsImageKind::Old},        {1203840, RecordsImageKind::Current},
        {1203841, RecordsImageKind::Current},    {5000000, RecordsImageKind::Current},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyRecordsImage(c.size), c.kind) << c.size;
}

TEST(RecordsImage, ReadingTakesTheFirstBytesOfLongerImagesAndNothingFromUnreadableOnes) {
    std::vector<std::uint8_t> longer = PatternBytes(RecordsImageSize + 17, 3);
    auto table = NewRecordsTable();
    EXPECT_EQ(ReadRecordsImage(longer, *table), RecordsImageKind::Current);
    longer.resize(RecordsImageSize);
    EXPECT_EQ(EncodeRecordsImage(*table), longer);

    auto untouched = NewRecordsTable();
    PutRecord(*untouched, 0, "Keep", 9);
    const auto before = EncodeRecordsImage(*untouched);
    EXPECT_EQ(ReadRecordsImage(PatternBytes(3679), *untouched), RecordsImageKind::Unreadable);
    EXPECT_EQ(EncodeRecordsImage(*untouched), before);
}

TEST(RecordsImage, ConversionKeepsNamesCountsTimesAndDeals) {
    std::vector<OldEntry> old(10);
    old[0] = {"\xC8\xE2\xE0\xED", testsupport::Hms(0, 3, 25), 57, MarkedBoard(1)};  // "Иван"
    old[1] = {"", 0.0, 0, {}};
    old[2] = {"Bob", testsupport::Hms(1, 0, 0), 80, MarkedBoard(2)};
    old[9] = {std::string(255, 'z'), testsupport::Hms(0, 0, 9), 999, MarkedBoard(9)};
    for (std::size_t size : {std::size_t{3680}, std::size_t{200000}}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> image = OldImage(old, size);
        image[1 * 368 + 5] = 0x77;  // a stale byte after an empty name travels with it
        auto table = NewRecordsTable();
        ASSERT_EQ(ReadRecordsImage(image, *table), RecordsImageKind::Old);
        for (int s = 0; s < 10; ++s) {
            SCOPED_TRACE(s);
            const RecordEntry& e = table->Entries[static_cast<std::size_t>(s)];
            EXPECT_EQ(std::memcmp(&e.Name, image.data() + s * 368, 256), 0);
            EXPECT_EQ(e.Difficulty, 0);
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
