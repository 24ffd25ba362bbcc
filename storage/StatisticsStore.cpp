/*
 * Adds finished games to the statistics file as one cycle of read, count and write under a single
 * file lock, and reports any early failure by an exception before the file is touched.
 */
#include "StatisticsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

#include "FileLock.h"

namespace storage {

StoredStatistics CountLocked(std::span<const FinishedGame> games, const QString& path) {
    const auto notSaved = [&](const QString& why) {
        return std::runtime_error(QCoreApplication::translate("storage", "Статистика не сохранена: %1. Файл «%2» остался прежним.")
                                      .arg(why, QDir::toNativeSeparators(path))
                                      .toStdString());
    };
    // The lock lies beside the file, so the folder comes first.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw notSaved(QCoreApplication::translate("storage", "папку «%1» не удалось создать").arg(QDir::toNativeSeparators(folder)));
    const FileLock lock(path);
    // Tested before Problem, so that a lock held elsewhere comes out as LockBusy, which a caller
    // may retry, and not as the plain failure below.
    if (lock.Busy())
        throw LockBusy(QCoreApplication::translate("storage", "Статистика пока не сохранена: %1.").arg(lock.Problem()).toStdString());
    if (!lock.Problem().isEmpty()) throw notSaved(lock.Problem());
    StatisticsRead read = ReadStatistics(path);
    if (!read.Ok()) throw notSaved(QCoreApplication::translate("storage", "файл сейчас не читается как статистика (%1)").arg(read.problem));
    for (const FinishedGame& game : games) Count(read.stored.figures, game);
    SaveStatistics(read.stored, path);
    // The member of a local is not moved by itself on return: without std::move the figures and
    // their document would be copied.
    return std::move(read.stored);
}

}  // namespace storage
