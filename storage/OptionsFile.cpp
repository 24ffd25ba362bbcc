#include "OptionsFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <span>
#include <stdexcept>

namespace storage {
namespace {

[[noreturn]] void Fail(const QString& path, const QString& text) {
    throw std::runtime_error(QStringLiteral("Файл \"%1\": %2").arg(path, text).toStdString());
}

}  // namespace

bool OptionsFileExists(const QString& path) { return QFileInfo(path).isFile(); }

void ReadOptions(OptionsBlock& block, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(path, file.errorString());
    const QByteArray bytes = file.read(static_cast<qint64>(OptionsImageSize));
    if (file.error() != QFileDevice::NoError) Fail(path, file.errorString());
    file.close();
    const std::span<const std::uint8_t> image(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
    if (!DecodeOptionsImage(image, block))
        Fail(path, QStringLiteral("%1 байт вместо %2, настройки не прочитаны")
                       .arg(bytes.size())
                       .arg(static_cast<qulonglong>(OptionsImageSize)));
}

bool TryReadOptions(OptionsBlock& block, const QString& path) noexcept {
    try {
        ReadOptions(block, path);
        return true;
    } catch (...) {
        return false;
    }
}

void WriteOptions(const OptionsBlock& block, const QString& path) {
    const std::vector<std::uint8_t> bytes = EncodeOptionsImage(block);
    const auto size = static_cast<qint64>(bytes.size());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        const QString text = file.errorString();
        file.cancelWriting();
        Fail(path, text);
    }
    if (!file.commit()) Fail(path, file.errorString());
}

void DeleteOptions(const QString& path) { QFile::remove(path); }

}  // namespace storage
