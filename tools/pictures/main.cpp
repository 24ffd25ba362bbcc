// Draws every picture of the game with QPainter and writes them as PNG files.
//
//   drawpictures <outdir>
//   drawpictures --compare <committed dir> [resources.qrc]
//   drawpictures --tilesets <outdir>       (tile sheets a player may choose)
//
// Each picture is drawn in "picture units" (its 1x pixel size) and rendered
// natively at 1x and 2x; the 2x copy gets the "@2x" suffix. Pixel-exact
// parts (tile faces, bevels, cursor outline) are set per pixel so that both
// scales stay crisp. One file per group of pictures (Makers.h), the shared
// drawing helpers in Paint and Shapes, the drift check in Compare.

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "Compare.h"
#include "Makers.h"

namespace {

// Draws into `folder` (made if missing); returns the exit status.
int DrawInto(const QString& folder, void (*draw)(pictures::Output&)) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "drawpictures: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    pictures::Output out(folder);
    draw(out);
    return out.Problems() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing is shown on screen; default to the offscreen platform so the
    // tool also runs on build machines without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == QStringLiteral("--compare"))
        return pictures::CompareWithCommitted(args.at(2), args.size() > 3 ? args.at(3) : QString());
    // Tile sheets the player may choose: written apart from the built-in pictures.
    if (args.size() > 2 && args.at(1) == QStringLiteral("--tilesets"))
        return DrawInto(args.at(2), pictures::DrawSymbolTileSheet);
    return DrawInto(args.size() > 1 ? args.at(1) : QStringLiteral("."), pictures::DrawAll);
}
