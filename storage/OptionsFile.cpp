/*
 * Joins the options block to its file: reads go through ReadOptionsFile, writes through
 * ReplaceFile. Both report failure as a value, which is turned here into an exception carrying the
 * player's text. No state is kept between calls.
 */
#include "OptionsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include "FileWrite.h"

namespace storage {

bool OptionsFileExists(const QString& path) { return QFileInfo(path).isFile(); }

void ReadOptions(OptionsBlock& block, const QString& path) {
    const OptionsRead read = ReadOptionsFile(QFile::encodeName(path).toStdString());
    if (!read.Ok())
        throw std::runtime_error(QCoreApplication::translate("storage", "Настройки не прочитаны из файла «%1»: %2.")
                                     .arg(path, QString::fromStdString(DescribeOptionsRead(read)))
                                     .toStdString());
    block = read.block;
}

bool TryReadOptions(OptionsBlock& block, const QString& path) noexcept {
    // The function is noexcept, so anything escaping, even a failed allocation while the message
    // is built, would end the program.
    try {
        ReadOptions(block, path);
        return true;
    } catch (...) {
        return false;
    }
}

void WriteOptions(const OptionsBlock& block, const QString& path) {
    // The packed block is itself the file image, so its memory is written without an encoding
    // step.
    const QString failed = ReplaceFile(path, &block, OptionsImageSize);
    if (!failed.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("storage", "Настройки не сохранены: %1. %2").arg(failed, KeptOrMissing(path)).toStdString());
}

void DeleteOptions(const QString& path) { QFile::remove(path); }

}  // namespace storage
