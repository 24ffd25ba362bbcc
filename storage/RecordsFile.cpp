/*
 * Loads the records table, brings an old-format file up to date and saves the table. LoadRecords
 * lets ReadRecordsFile fill the table and classify the file, then acts on that: a file that can't
 * be used may be moved aside, and a converted one is backed up before it is replaced. Its failures
 * come back in RecordsLoad, while SaveRecords throws.
 */
#include "RecordsFile.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

#include "FileWrite.h"

namespace storage {

bool CanMoveAside(const RecordsRead& read) {
    if (read.kind == RecordsRead::Damaged) return true;
    // Of the unreadable files, only those that failed on opening or reading may be moved; with any
    // other problem the file stays under its name.
    return read.kind == RecordsRead::Unreadable &&
           (read.file.kind == FileProblem::CannotOpen || read.file.kind == FileProblem::CannotRead);
}

RecordsLoad LoadRecords(RecordsTable& table, const std::function<void()>& beforeConversion, const QString& path,
                        TableContents contents) {
    RecordsLoad result;
    const RecordsRead read = ReadRecordsFile(QFile::encodeName(path).toStdString(), table, contents);
    switch (read.kind) {
        case RecordsRead::Missing: result.kind = RecordsLoad::Missing; return result;
        case RecordsRead::Current: result.kind = RecordsLoad::Current; return result;
        case RecordsRead::Unreadable:
        case RecordsRead::Damaged: {
            result.kind = read.kind == RecordsRead::Damaged ? RecordsLoad::Damaged : RecordsLoad::Unreadable;
            // Worded before the move, so the reason for the failed read comes first and a failed
            // move is only added to it.
            result.problem = QString::fromStdString(DescribeRecordsRead(read));
            if (!CanMoveAside(read)) return result;
            const Backup aside = MoveAside(path);
            result.backup = aside.path;
            if (result.backup.isEmpty())
                result.problem += QCoreApplication::translate("storage", "; отложить его в сторону не удалось: %1").arg(aside.reason);
            return result;
        }
        case RecordsRead::Converted: break;
    }

    result.kind = RecordsLoad::Converted;
    // Runs only when a conversion is due, and before the backup or the new file is written.
    if (beforeConversion) beforeConversion();
    // The original's bytes are kept first, under a name no other backup has.
    const Backup backup = WriteBackup(path, read.original.data(), read.original.size());
    // Without a backup the old file must not be replaced. The kind stays Converted, as the table
    // already holds the records; a non-empty `problem` tells that the file is still in the old
    // format.
    if (backup.path.isEmpty()) {
        result.problem = QCoreApplication::translate("storage", "Копию файла рекордов «%1» сохранить не удалось (%2), поэтому он оставлен "
                                        "в старом формате; рекорды доступны до выхода из игры.")
                             .arg(path, backup.reason);
        return result;
    }
    const QString failed = ReplaceFile(path, &table, RecordsImageSize);
    if (!failed.isEmpty()) {
        // The original stands as it was, so the copy of it is not needed.
        QFile::remove(backup.path);
        result.problem = QCoreApplication::translate("storage", "Файл рекордов «%1» не удалось записать в новом формате (%2). Он оставлен "
                                        "как был; рекорды доступны до выхода из игры.")
                             .arg(path, failed);
        return result;
    }
    // Set only once the new file is in place, so after a conversion a non-empty `backup` means
    // both steps succeeded.
    result.backup = backup.path;
    return result;
}

void SaveRecords(const RecordsTable& table, const QString& path) {
    const QString failed = ReplaceFile(path, &table, RecordsImageSize);
    if (!failed.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("storage", "Рекорд не сохранён: %1. %2").arg(failed, KeptOrMissing(path)).toStdString());
}

}  // namespace storage
