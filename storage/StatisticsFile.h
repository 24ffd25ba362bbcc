#pragma once
// "statistics.json": the player's statistics as a JSON document, described
// field by field in docs/statistics-file.md. One reader and one writer. The
// file lives in the user's data folder, beside the fallback folder of saved
// games, and is replaced whole after every finished game.
//
// A later version of the game may add fields: the document as read is kept
// with the figures, and writing it back replaces only the fields this
// version knows, so the others survive at every depth.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "FileRead.h"
#include "Statistics.h"

namespace storage {

inline const QString StatisticsFileName = QStringLiteral("statistics.json");
// The version of the document this program writes.
inline constexpr int StatisticsVersion = 1;
// No file of real statistics comes near this; anything larger is refused
// unread, so a stray file cannot fill the memory.
inline constexpr std::size_t StatisticsFileLimit = 1024 * 1024;
// The largest count, move count and time the reader accepts: far beyond any
// player's, and exact in a JSON number.
inline constexpr std::int64_t StatisticsMaxCount = 1'000'000'000;
inline constexpr std::int64_t StatisticsMaxSeconds = 1'000'000'000'000;

// The figures with the document they came from (empty for fresh statistics).
struct StoredStatistics {
    Statistics figures;
    QJsonObject document;
};

struct StatisticsRead {
    enum Kind {
        Missing,     // no file: empty statistics
        Read,        // `stored` is the file's
        Damaged,     // a regular file that is not a statistics document
        Unreadable,  // not a regular file, or failing
    };
    Kind kind = Missing;
    StoredStatistics stored;  // empty unless Read
    QString problem;          // Damaged, Unreadable: what is wrong, in Russian
    FileProblem file;         // Unreadable: why
    bool Ok() const { return kind == Missing || kind == Read; }
};

// The one reader: at most StatisticsFileLimit bytes, every known field
// checked for its type and range (see the document's description).
StatisticsRead ReadStatisticsFrom(ByteSource& source);
// The same on a file, opened only when it is a regular one.
StatisticsRead ReadStatistics(const QString& path);

// The document for the figures: `stored.document` with the known fields
// replaced, UTF-8, indented.
QByteArray EncodeStatistics(const StoredStatistics& stored);

// Replaces the file, atomically, creating its folder when missing. Throws
// std::runtime_error with a Russian text when it fails; the previous file is
// then byte for byte what it was.
void SaveStatistics(const StoredStatistics& stored, const QString& path);

// What the start-up found.
struct StatisticsLoad {
    StoredStatistics stored;
    // Empty when the file was read or was missing; otherwise what the player
    // is told once, in Russian: the file was not usable, where it was put
    // aside, and that counting starts afresh.
    QString message;
    QString aside;  // the name the unusable file was moved to, or empty
    // False when an unusable file stands under the name still (it could not
    // be moved aside): the statistics are then kept in memory only.
    bool writable = true;
};

// Reads the file at start-up. A missing file gives empty statistics silently.
// A file that cannot be used is never overwritten: it is moved aside under a
// backup name (storage::MoveAside) and counting starts afresh. A folder, a
// named pipe or a device under the name, or a link to one, is left where it
// is, and the statistics are kept in memory only. Never throws.
StatisticsLoad LoadStatistics(const QString& path);

// "statistics.json" in the user's data folder (QStandardPaths::
// GenericDataLocation/Бимора, UserData.h), the folder whose "Save"
// takes the saved games that cannot stay beside the program; in the working
// folder when the system names none.
QString DefaultStatisticsPath();

}  // namespace storage
