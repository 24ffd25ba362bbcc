#pragma once
// The program's one set of options ("op.txt"): the value in memory, read and
// written only here, through storage's one reader and writer. Whoever shows
// an option asks this object and listens to `changed`; whoever changes one
// stores it here. The main window owns it and hands it to the panels and
// dialogs.

#include <QObject>
#include <QString>

#include "OptionsFile.h"

namespace ui {

class GameOptions : public QObject {
    Q_OBJECT
public:
    explicit GameOptions(QString path = storage::OptionsFileName, QObject* parent = nullptr);

    // The value in memory: what was last read or stored, with the choices a
    // dialog has made since.
    const storage::OptionsBlock& Value() const { return value_; }
    // For a dialog that puts each choice straight into memory before its OK
    // stores them; nothing is announced until then.
    storage::OptionsBlock& Edit() { return value_; }

    bool FileExists() const;
    // The file replaces the value in memory. Load throws std::runtime_error
    // (in Russian) and leaves the value as it was; Reload ignores failures
    // and says whether the value was replaced. Neither announces: the file
    // has not changed.
    void Load();
    bool Reload() noexcept;

    // Writes the whole value, atomically, then announces it. A failed write
    // throws std::runtime_error (in Russian), leaves the previous file byte
    // for byte and the value in memory as it is, and announces nothing.
    void Store();
    // The file read again (failures ignored), `index` put in, then stored:
    // every other option the file holds stays.
    void StoreDifficulty(std::int32_t index);
    // The same for the tile sheet's path; empty for the built-in sheet.
    void StoreTileSheet(const QString& path);
    // Deletes the file; the value in memory stays and nothing is announced.
    void Remove();

signals:
    // The value was written to the file.
    void changed(const storage::OptionsBlock& value);

private:
    QString path_;
    storage::OptionsBlock value_{};
};

}  // namespace ui
