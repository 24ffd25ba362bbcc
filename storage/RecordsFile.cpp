#include "RecordsFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>
#include <span>
#include <stdexcept>

namespace storage {
namespace {

std::span<const std::uint8_t> SpanOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Writes `bytes` as the whole of `path`, all or nothing.
void WriteWhole(const QString& path, const char* data, qint64 size) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    if (file.write(data, size) != size) {
        const QString text = file.errorString();
        file.cancelWriting();
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, text).toStdString());
    }
    if (!file.commit())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

// Reads the table's own bytes from `file` a memory page at a time. With
// `zeros` (the table holds only zeros) a page of zeros in the file is not
// written, so it stays untouched memory.
// Returns the bytes read; on a short read the table holds a mix.
qint64 ReadTableBytes(QFile& file, RecordsTable& table, bool zeros) {
    constexpr std::size_t PageSize = 4096;
    constexpr qint64 BlockSize = 64 * 1024;
    auto* const target = reinterpret_cast<char*>(&table);
    std::vector<char> block(static_cast<std::size_t>(BlockSize));
    qint64 done = 0;
    while (done < static_cast<qint64>(RecordsImageSize)) {
        const qint64 got = file.read(block.data(), std::min(BlockSize, static_cast<qint64>(RecordsImageSize) - done));
        if (got <= 0) break;
        for (qint64 at = 0; at < got;) {
            // Up to the end of the target's page, so each write touches one page.
            const auto address = reinterpret_cast<std::uintptr_t>(target + done + at);
            const auto n = static_cast<std::size_t>(std::min(got - at, static_cast<qint64>(PageSize - address % PageSize)));
            const char* from = block.data() + at;
            const bool allZero = std::all_of(from, from + n, [](char c) { return c == 0; });
            if (!allZero || !zeros) std::memcpy(target + done + at, from, n);
            at += static_cast<qint64>(n);
        }
        done += got;
    }
    return done;
}

QString BackupPathOf(const QString& path) {
    return path == RecordsFileName ? RecordsBackupName : path + QStringLiteral(".bak");
}

}  // namespace

RecordsLoad LoadRecords(RecordsTable& table, const std::function<void()>& beforeConversion, const QString& path,
                        TableContents contents) {
    RecordsLoad result;
    if (!QFileInfo::exists(path)) {
        for (RecordEntry& entry : table.Entries) entry.Name.length = 0;
        result.kind = RecordsLoad::Missing;
        return result;
    }

    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        // A file of the current layout holds the table's own bytes: read
        // straight into it, without a second 1.2 MB copy on the way.
        if (file.size() >= static_cast<qint64>(RecordsImageSize)) {
            const qint64 read = ReadTableBytes(file, table, contents == TableContents::Zeros);
            if (read == static_cast<qint64>(RecordsImageSize)) {
                result.kind = RecordsLoad::Current;
                return result;
            }
            // Cut short or failed: the table is cleared below, as for any unreadable file.
            result.problem = QStringLiteral("%1 bytes read").arg(read);
        }
        if (result.problem.isEmpty()) bytes = file.read(static_cast<qint64>(RecordsImageSize));
        if (file.error() != QFileDevice::NoError) {
            result.problem = file.errorString();
            bytes.clear();
        }
        file.close();
    } else {
        result.problem = file.errorString();
    }

    const RecordsImageKind kind =
        result.problem.isEmpty() ? ClassifyRecordsImage(static_cast<std::size_t>(bytes.size())) : RecordsImageKind::Unreadable;
    if (kind == RecordsImageKind::Current) {
        DecodeRecordsImage(SpanOf(bytes), table);
        result.kind = RecordsLoad::Current;
        return result;
    }

    if (kind == RecordsImageKind::Unreadable) {
        // The file stays as it is; a copy beside it survives the first save
        // that would replace it.
        std::memset(static_cast<void*>(&table), 0, sizeof(RecordsTable));
        result.kind = RecordsLoad::Unreadable;
        if (result.problem.isEmpty())
            result.problem = QStringLiteral("%1: %2 bytes, too short for a records file").arg(path).arg(bytes.size());
        else
            result.problem = QStringLiteral("%1: %2").arg(path, result.problem);
        if (!bytes.isEmpty()) {
            try {
                WriteWhole(BackupPathOf(path), bytes.constData(), bytes.size());
            } catch (const std::exception&) {
                // Nothing more can be done for it; the report already names the file.
            }
        }
        return result;
    }

    if (beforeConversion) beforeConversion();
    auto converted = NewRecordsTable();
    ConvertOldRecords(SpanOf(bytes), *converted);
    std::memcpy(static_cast<void*>(&table), converted.get(), sizeof(RecordsTable));
    result.kind = RecordsLoad::Converted;
    try {
        // Its bytes are kept first: a damaged file of the current layout would
        // otherwise be lost to the conversion.
        WriteWhole(BackupPathOf(path), bytes.constData(), bytes.size());
        SaveRecords(table, path);
    } catch (const std::exception& failure) {
        result.problem = QString::fromStdString(failure.what());
    }
    return result;
}

void SaveRecords(const RecordsTable& table, const QString& path) {
    WriteWhole(path, reinterpret_cast<const char*>(&table), static_cast<qint64>(RecordsImageSize));
}

}  // namespace storage
