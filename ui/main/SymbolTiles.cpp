/*
 * Tries the places where the sheet may lie, in order, and returns the first that is a regular
 * file.
 */
#include "SymbolTiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui {

QString SymbolTileSheetPath() {
    const QString relative = QStringLiteral("bimora/tilesets/tiles-symbols.bmp");
    QStringList candidates;
    // The program in <prefix>/games or <prefix>/bin, its data in <prefix>/share.
    candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + relative;
    const QString system = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    if (!system.isEmpty()) candidates << system;
#ifdef BIMORA_SOURCE_TILESETS
    candidates << QStringLiteral(BIMORA_SOURCE_TILESETS "/tiles-symbols.bmp");
#endif
    // The isFile test comes first because canonicalFilePath gives an empty string for a missing
    // file; it also resolves the "/../" in the first candidate.
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile()) return QFileInfo(candidate).canonicalFilePath();
    return {};
}

}  // namespace ui
