#pragma once
// Reading and writing "Result.ini", by its bare name in the working directory.
// The bytes and their one reader are RecordsImage's business; this is the
// start-up's handling around them: the notice, the backups and the writes.

#include <QString>

#include <functional>

#include "RecordsImage.h"

namespace storage {

inline const QString RecordsFileName = QStringLiteral("Result.ini");
// The first name a backup of the records file takes; later ones never
// replace it but take "Result.ini.1.bak", "Result.ini.2.bak", ...
inline const QString RecordsBackupName = QStringLiteral("Result.ini.bak");

struct RecordsLoad {
    enum Kind {
        Missing,     // no file: every name empty, nothing written
        Current,     // read as it stands, nothing written
        Converted,   // the old layout, converted and written in the new one
        Damaged,     // neither layout: the file is moved aside, the table is empty
        Unreadable,  // could not be read: moved aside when it is a file, the table is empty
    };
    Kind kind = Missing;
    // Converted: empty, or why writing the converted table (or keeping the
    // backup) failed. Damaged, Unreadable: what is wrong with the file (and,
    // for Damaged, why it could not be moved aside), in Russian.
    QString problem;
    // The backup written (Converted) or the name the damaged or unreadable
    // file was moved to (Damaged, Unreadable); empty when there is none: a
    // Damaged or Unreadable file then stands where it was, and no record is
    // written over it (see StoreRecordsLocked).
    QString backup;
};

// Fills `table` from the records file (`path`, "Result.ini" by default)
// through its one reader. `beforeConversion` runs once when the old layout is
// about to be converted (the program shows its notice there). Before a
// conversion writes, the original bytes are kept in a backup that replaces no
// other; if they cannot be kept, the original is not overwritten and the
// converted table is used in memory only. A damaged file is moved aside the
// same way, so it is neither lost nor met again at the next start, and so is
// a file that failed to open or read (no permission, a failing disk): moving
// it costs none of its bytes. A folder, a named pipe or a device under the
// name, or a link to one, is left alone.
// Never throws: every failure is in the result.
RecordsLoad LoadRecords(RecordsTable& table, const std::function<void()>& beforeConversion = {},
                        const QString& path = RecordsFileName, TableContents contents = TableContents::Any);

// Whether a records file read so is moved aside rather than left where it
// stands: a damaged file, or a file that failed to open or read.
bool CanMoveAside(const RecordsRead& read);

// Replaces the records file with the whole table, atomically: a failure at
// any step leaves the previous file byte for byte. Throws std::runtime_error
// with a Russian text saying the record was not saved, and why. The running
// game stores its records through StoreRecordsLocked, which keeps what other
// windows stored meanwhile.
void SaveRecords(const RecordsTable& table, const QString& path = RecordsFileName);

}  // namespace storage
