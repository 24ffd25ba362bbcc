/*
 * Holds the options in memory and passes reads, writes and deletion to storage for one path;
 * listeners hear only of completed writes.
 */
#include "GameOptions.h"

#include "TextCodec.h"

namespace ui {

GameOptions::GameOptions(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

bool GameOptions::FileExists() const { return storage::OptionsFileExists(path_); }

void GameOptions::Load() { storage::ReadOptions(value_, path_); }

bool GameOptions::Reload() noexcept { return storage::TryReadOptions(value_, path_); }

void GameOptions::Store() {
    storage::WriteOptions(value_, path_);
    emit changed(value_);
}

void GameOptions::StoreDifficulty(std::int32_t index) {
    // A successful read replaces the whole value, including edits made through Edit() and not yet
    // stored.
    Reload();
    value_.DifficultyIndex = index;
    Store();
}

void GameOptions::StoreTileSheet(const QString& path) {
    Reload();
    storage::AssignText(value_.PicturePaths[storage::TileSheetSlot], path);
    Store();
}

void GameOptions::Remove() { storage::DeleteOptions(path_); }

}  // namespace ui
