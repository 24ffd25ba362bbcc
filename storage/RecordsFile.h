#pragma once
// Reading and writing "Result.ini", by its bare name in the working directory.
// The bytes are RecordsImage's business; this is only the file around them.

#include <QString>

#include <functional>

#include "RecordsImage.h"

namespace storage {

inline const QString RecordsFileName = QStringLiteral("Result.ini");
// Where the bytes of a records file go before a conversion or a save replaces
// a file that could not be read as the current layout.
inline const QString RecordsBackupName = QStringLiteral("Result.ini.bak");

struct RecordsLoad {
    enum Kind {
        Missing,     // no file: every name empty, nothing written
        Current,     // read as it stands, nothing written
        Converted,   // the old layout, converted and written in the new one
        Unreadable,  // neither layout: the file is left alone, the table is empty
    };
    Kind kind = Missing;
    // Converted: empty, or why writing the converted table (or keeping the
    // backup) failed. Unreadable: what was wrong with the file.
    QString problem;
};

// Fills `table` from the records file (`path`, "Result.ini" by default).
// `beforeConversion` runs once when the old layout is about to be converted
// (the program shows its notice there). Before a conversion writes, the
// original bytes are kept in "Result.ini.bak"; if they cannot be kept, the
// original is not overwritten and the converted table is used in memory only.
// Never throws: every failure is in the result.
// `contents` Zeros promises that the table holds only zeros (fresh from
// calloc, say): the zero runs of the file are then not written, so most of a
// table of short games never becomes resident memory.
enum class TableContents { Any, Zeros };
RecordsLoad LoadRecords(RecordsTable& table, const std::function<void()>& beforeConversion = {},
                        const QString& path = RecordsFileName, TableContents contents = TableContents::Any);

// Replaces the records file with the whole table, atomically: the new bytes
// go to a temporary file that is renamed over the old one only when complete,
// so a failure at any step leaves the previous file whole. Throws
// std::runtime_error with the system's text on failure.
void SaveRecords(const RecordsTable& table, const QString& path = RecordsFileName);

}  // namespace storage
