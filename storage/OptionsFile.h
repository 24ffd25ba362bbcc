#pragma once
// Reading, writing and deleting "op.txt", by its bare name in the working
// directory. The bytes and their one reader are OptionsImage's business;
// this is only the file around them. The program reaches the file only
// through ui::GameOptions, which holds its one OptionsBlock.

#include <QString>

#include "OptionsImage.h"

namespace storage {

inline const QString OptionsFileName = QStringLiteral("op.txt");

bool OptionsFileExists(const QString& path = OptionsFileName);

// Reads the first 1,812 bytes of the file into `block`, through the one
// reader of the format. The bytes are read and checked first, so a failure
// leaves `block` as it was. Throws std::runtime_error with a Russian text
// (a missing, short or non-regular file) on failure.
void ReadOptions(OptionsBlock& block, const QString& path = OptionsFileName);
// The same, failures ignored: whether the block was replaced.
bool TryReadOptions(OptionsBlock& block, const QString& path = OptionsFileName) noexcept;

// Replaces the file with the whole block, atomically: a failure at any step
// (a full disk included) leaves the previous file byte for byte. Throws
// std::runtime_error with a Russian text saying the options were not saved.
void WriteOptions(const OptionsBlock& block, const QString& path = OptionsFileName);

// Deletes the file; a missing file is no error and the result is not looked at.
void DeleteOptions(const QString& path = OptionsFileName);

}  // namespace storage
