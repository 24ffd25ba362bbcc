#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace storage {

QByteArray ToCp1251(const QString& text) {
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) {
        // Without the converter only the ASCII part can be kept faithfully.
        QByteArray bytes = text.toLatin1();
        for (int i = 0; i < text.size(); ++i)
            if (text.at(i).unicode() > 0x7F) bytes[i] = '?';
        return bytes;
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    // One character at a time, so each one without a form in the code page
    // becomes exactly one "?" whatever the converter does with it.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray one = encoder.encode(QStringView(text).mid(i, width));
        // ICU may answer its substitute byte 0x1A instead of raising an error.
        const bool substituted = one.size() == 1 && one.at(0) == '\x1a' && text.at(i).unicode() != 0x1A;
        if (encoder.hasError() || one.size() != 1 || substituted) {
            bytes.append('?');
            // The error flag sticks to a converter: start afresh.
            encoder = QStringEncoder("windows-1251", QStringConverter::Flag::Stateless);
        } else {
            bytes.append(one);
        }
        i += width;
    }
    return bytes;
}

std::optional<QString> FirstOutsideCp1251(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, width);
        if (one != QLatin1String("?") && ToCp1251(one) == "?") return one;
        i += width;
    }
    return std::nullopt;
}

QString FromCp1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

void AssignText(ShortString255& field, const QString& text) {
    const QByteArray bytes = ToCp1251(text.left(255));
    field.Assign(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString TextOf(const ShortString255& field) {
    const std::string bytes = field.Bytes();
    return FromCp1251(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace storage
