/*
 * Adds won games to the records file under a lock and keeps the caller's table in step with it.
 * RecordOf packs a finished game with its name. StoreRecordsLocked takes the lock, reads the file
 * into a table of its own, deals with an old or unusable file, places the games one after another
 * and replaces the file. The caller's table is overwritten last, so an exception on the way leaves
 * it as it was. ReloadRecords does the reading alone and writes nothing to disk.
 */
#include "RecordsStore.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <stdexcept>

#include "FileLock.h"
#include "FileWrite.h"
#include "Leaderboard.h"

namespace storage {
namespace {

// The text adds its own full stop, so why is passed without one.
[[noreturn]] void NotSaved(const QString& why) {
    throw std::runtime_error(QCoreApplication::translate("storage", "Рекорд не сохранён: %1.").arg(why).toStdString());
}

// The slot holding the challenged record now: its first slot when it still
// holds that deal, else the first non-free slot that does; -1 when none.
int ChallengedSlot(const RecordsTable& table, const NewRecord& record) {
    const engine::Board& deal = record.history[0].Board;
    // The free test is needed because a free entry may still hold a board equal to the deal.
    const auto holds = [&](int s) {
        const RecordEntry& entry = table.Entries[static_cast<std::size_t>(s)];
        return !IsFree(entry) && RecordDeal(entry) == deal;
    };
    // The remembered slot is only a first guess, as another window may have moved the record
    // since: challenged in slot 3 and now in slot 4, it is found by the scan below.
    if (record.challengeSlot >= 0 && record.challengeSlot < RecordSlots && holds(record.challengeSlot))
        return record.challengeSlot;
    for (int s = 0; s < RecordSlots; ++s)
        if (holds(s)) return s;
    return -1;
}

int Place(RecordsTable& table, const NewRecord& record) {
    // A challenge whose record is gone also gets -1 and goes on as a normal game.
    int slot = record.challengeSlot >= 0 ? ChallengedSlot(table, record) : -1;
    if (slot >= 0) {
        // A challenge that does not beat its record is not offered another place.
        if (!BeatsRecord(table, slot, record.moves)) return NoPlace;
    } else {
        slot = FindPlace(table, record.moves);
        if (slot >= NoPlace) return NoPlace;
        // Must run before FillSlot, which writes over the entry now in the slot.
        MoveDown(table, slot);
    }
    FillSlot(table.Entries[static_cast<std::size_t>(slot)], record.name, record.difficulty, record.lastIndex,
             record.history);
    return slot;
}

}  // namespace

NewRecord RecordOf(const engine::WonGame& won, const ShortString255& name) {
    NewRecord record;
    // A typed control character would make the file a table no game wrote.
    record.name = PrintableVersion(name);
    record.difficulty = engine::DifficultyIndexOf(won.level);
    record.lastIndex = won.lastIndex;
    // The placement ranks by this count, but the stored entry has no field for it: RecordMoves
    // reads it from the history at lastIndex, so the two have to agree.
    record.moves = won.moves;
    record.challengeSlot = won.challengeSlot;
    record.history = won.history;
    return record;
}

RecordsStored StoreRecordsLocked(std::span<const NewRecord> records, RecordsTable& table, const QString& path) {
    RecordsStored stored;
    // Taken before the read and kept until the function returns or throws, so that no other window
    // storing this way can write between this read and this write.
    const FileLock lock(path);
    // Tested before the general problem, since LockBusy tells the caller that a retry may work.
    if (lock.Busy())
        throw LockBusy(QCoreApplication::translate("storage", "Рекорд пока не сохранён: %1.").arg(lock.Problem()).toStdString());
    if (!lock.Problem().isEmpty()) NotSaved(lock.Problem());
    // Asked before the read, so a refused path is neither backed up nor moved aside.
    const QString refusal = RefusalToWrite(path);
    if (!refusal.isEmpty())
        NotSaved(QCoreApplication::translate("storage", "файл рекордов «%1» не перезаписан: %2").arg(path, refusal));

    const auto disk = NewRecordsTable();
    const RecordsRead read = ReadRecordsFile(QFile::encodeName(path).toStdString(), *disk, TableContents::Zeros);
    switch (read.kind) {
        // A missing file leaves the fresh table all zeros, ready to take the games.
        case RecordsRead::Missing:
        case RecordsRead::Current: break;
        case RecordsRead::Converted: {
            // This saves the file's bytes as read, not the converted table, and must succeed
            // before ReplaceFile below puts the new layout in their place.
            const Backup backup = WriteBackup(path, read.original.data(), read.original.size());
            if (backup.path.isEmpty())
                NotSaved(QCoreApplication::translate("storage", "копию файла рекордов старой версии «%1» сохранить не удалось (%2), а без неё "
                                        "он не перезаписывается")
                             .arg(path, backup.reason));
            stored.notice = QCoreApplication::translate("storage", "Файл рекордов «%1» был в формате старой версии; его копия сохранена под "
                                           "именем «%2».")
                                .arg(path, backup.path);
            break;
        }
        case RecordsRead::Damaged:
        case RecordsRead::Unreadable: {
            const QString problem = QString::fromStdString(DescribeRecordsRead(read));
            if (!CanMoveAside(read))
                NotSaved(QCoreApplication::translate("storage", "файл рекордов «%1» не читается (%2) и не перезаписывается").arg(path, problem));
            const Backup aside = MoveAside(path);
            if (aside.path.isEmpty())
                NotSaved(QCoreApplication::translate("storage", "файл рекордов «%1» не читается (%2), а отложить его в сторону не удалось (%3); "
                                        "поверх него рекорд не записывается")
                             .arg(path, problem, aside.reason));
            stored.notice = QCoreApplication::translate("storage", "Файл рекордов «%1» не читался (%2); он сохранён под именем «%3», а рекорд "
                                           "записан в новую таблицу.")
                                .arg(path, problem, aside.path);
            break;
        }
    }

    bool missed = false, impossible = false;
    for (const NewRecord& record : records) {
        // A history no game could have played would make the file one its
        // reader takes for damaged: such a game is no record.
        const bool plausible = PlausibleHistory(record.history, record.lastIndex);
        impossible = impossible || !plausible;
        // Each game meets the table as the earlier ones left it, so a later game competes with
        // those too.
        stored.places.push_back(plausible ? Place(*disk, record) : NoPlace);
        // An impossible game has NoPlace as well, but is left out here so that its failure is not
        // put down to another window.
        missed = missed || (plausible && stored.places.back() >= NoPlace);
    }
    if (impossible)
        stored.notice += QCoreApplication::translate("storage", "%1Партия с невозможной историей ходов не записана в таблицу "
                                                                "рекордов.")
                             .arg(stored.notice.isEmpty() ? QString() : QStringLiteral(" "));
    if (missed)
        stored.notice += QCoreApplication::translate("storage", "%1Другое окно игры тем временем записало результаты лучше: для рекорда не "
                                        "осталось места в таблице.")
                             .arg(stored.notice.isEmpty() ? QString() : QStringLiteral(" "));
    // Runs even when no game found a place, so a converted table still reaches the disk.
    const QString failed = ReplaceFile(path, disk.get(), RecordsImageSize);
    // The last character is cut off because NotSaved ends the sentence itself.
    if (!failed.isEmpty()) NotSaved(failed + QStringLiteral(". ") + KeptOrMissing(path).chopped(1));
    std::memcpy(static_cast<void*>(&table), disk.get(), sizeof(RecordsTable));
    return stored;
}

bool ReloadRecords(RecordsTable& table, const QString& path) {
    const auto disk = NewRecordsTable();
    const RecordsRead read = ReadRecordsFile(QFile::encodeName(path).toStdString(), *disk, TableContents::Zeros);
    // An old-layout file is accepted too: it is converted in memory only and stays on disk as it
    // is.
    if (read.kind != RecordsRead::Missing && read.kind != RecordsRead::Current && read.kind != RecordsRead::Converted)
        return false;
    std::memcpy(static_cast<void*>(&table), disk.get(), sizeof(RecordsTable));
    return true;
}

}  // namespace storage
