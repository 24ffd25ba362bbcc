#include "RecordsFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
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

QString BackupPathOf(const QString& path) {
    return path == RecordsFileName ? RecordsBackupName : path + QStringLiteral(".bak");
}

}  // namespace

RecordsLoad LoadRecords(RecordsTable& table, const std::function<void()>& beforeConversion, const QString& path) {
    RecordsLoad result;
    if (!QFileInfo::exists(path)) {
        for (RecordEntry& entry : table.Entries) entry.Name.length = 0;
        result.kind = RecordsLoad::Missing;
        return result;
    }

    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.read(static_cast<qint64>(RecordsImageSize));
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
