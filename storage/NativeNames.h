#pragma once
// File names as the system spells them, and as text. A name that is not
// UTF-8 (made by another program, or under another locale) has no text that
// Qt turns back into its bytes; here each byte that is not part of a UTF-8
// character stands for itself as U+DC80..U+DCFF (a code no real text holds),
// so such a name can be listed, shown and opened like any other. In the
// header, so that every target building a file that names it has it.

#include <QByteArray>
#include <QString>

namespace storage {
namespace detail {

inline constexpr char16_t EscapeBase = 0xDC00;

// The length of the well-formed UTF-8 character at `at`, or 0.
inline qsizetype CharacterLength(const QByteArray& bytes, qsizetype at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                                           : lead >= 0xF0 && lead < 0xF5   ? 4
                                                                                                           : 0;
    if (length == 0 || at + length > bytes.size()) return 0;
    // Decoded and encoded again: overlong forms and surrogates do not survive.
    const QByteArray piece = bytes.mid(at, length);
    const QString text = QString::fromUtf8(piece);
    return text.toUtf8() == piece ? length : 0;
}

}  // namespace detail

inline QString NameFromNative(const QByteArray& bytes) {
    QString name;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = detail::CharacterLength(bytes, at);
        if (length == 0) {
            name += QChar(static_cast<char16_t>(detail::EscapeBase | static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            name += QString::fromUtf8(bytes.mid(at, length));
            at += length;
        }
    }
    return name;
}

inline QByteArray NativeFromName(const QString& name) {
    QByteArray bytes;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        if (pair) {
            bytes += name.mid(i, 2).toUtf8();
            ++i;
        } else if (c >= detail::EscapeBase + 0x80 && c <= detail::EscapeBase + 0xFF) {
            bytes += static_cast<char>(c & 0xFF);
        } else {
            bytes += QString(QChar(c)).toUtf8();
        }
    }
    return bytes;
}

}  // namespace storage
