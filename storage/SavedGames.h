#pragma once
// The folder of saved games and the ".svg2" files in it. The bytes are
// SavedGameImage's business; this is the folder, the names and the files.
//
// The folder is "Save" beside the program. Where that one cannot be created
// or written (a program installed in a system folder), the user's data
// folder's "Save" serves instead, for saving, loading and the viewer alike.

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

#include "SavedGameImage.h"

namespace storage {

inline const QString SaveFolderName = QStringLiteral("Save");
inline const QString SavedGameSuffix = QStringLiteral(".svg2");

// A failed step with saved games, with a text the player can read.
class SavedGameError : public std::runtime_error {
public:
    explicit SavedGameError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// `preferred` when it exists and can be written, or can be created; otherwise
// `fallback` (whose parent folders are created, as it lies in the user's own
// data folder). Neither "Save" folder itself is created here.
QString ChooseSaveFolder(const QString& preferred, const QString& fallback);

// "Save" beside the executable, or the user's data folder + "/Save" (above).
QString DefaultSaveFolder();

class SavedGames {
public:
    explicit SavedGames(QString folder);
    const QString& Folder() const { return folder_; }

    // The names of every entry matching "*.svg2" (files and sub-folders,
    // hidden and system ones too), each without its last extension, in the
    // order the directory yields them. A missing folder is created (one
    // level) and lists nothing; failing to create it throws.
    QStringList ListCreatingFolder() const;
    // The same listing, but a missing folder lists nothing and stays missing.
    QStringList ListExisting() const;

    // The file for a typed name: the name as typed plus ".svg2". A name that
    // could place the file anywhere but directly in the folder is refused
    // (throws): path separators, "..", NUL. An empty name is ".svg2".
    QString PathFor(const QString& name) const;

    // Replaces (or creates) the named file with the game's 120,128 bytes in
    // one step: the new bytes reach the name only when all of them are on the
    // disk, so a failure (a full disk too) leaves a former file of that name
    // byte for byte. Creates a missing folder (one level); the first save in
    // a folder removes what interrupted saves of earlier runs left there.
    // Throws on any failure, with a Russian text; nothing else changes.
    void Save(const QString& name, const SavedGame& game) const;

    // The named game through the one reader of saved games: the first
    // 120,128 bytes, fit to play (position 0..1000, level 2..9). Throws,
    // saying why in Russian, when the name is refused or the file is missing,
    // not a regular file, unreadable, short or damaged.
    std::unique_ptr<SavedGame> Load(const QString& name) const;

private:
    QString folder_;
    QStringList List() const;
};

}  // namespace storage
