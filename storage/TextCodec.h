#pragma once
// Code page 1251, the encoding of every name and path kept in the game files.

#include <QByteArray>
#include <QString>

#include <optional>

#include "ShortString.h"

namespace storage {

// A character with no form in code page 1251 becomes "?".
QByteArray ToCp1251(const QString& text);
// The first character of `text` with no form in code page 1251, if any.
std::optional<QString> FirstOutsideCp1251(const QString& text);
QString FromCp1251(const QByteArray& bytes);

// At most 255 characters are kept; the field's bytes after them stay as they were.
void AssignText(ShortString255& field, const QString& text);
QString TextOf(const ShortString255& field);

}  // namespace storage
