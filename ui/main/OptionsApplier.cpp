#include "OptionsApplier.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "Appearance.h"
#include "Colours.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "GameOptions.h"
#include "GameSession.h"
#include "PictureFiles.h"
#include "SurfacePaint.h"
#include "TextCodec.h"
#include "TileSheet.h"

namespace ui {
namespace {

void ApplyStrip(const Appearance::Strip& strip, const QString& path) {
    const LoadedPicture loaded = LoadPictureFile(path);
    const QPixmap picture = QPixmap::fromImage(loaded.image);
    for (ImageControl* image : strip) {
        image->SetPicture(picture);
        // A bitmap's bottom-left colour is see-through; an icon brings its own transparency.
        image->SetTransparent(loaded.kind == PictureKind::Bitmap);
    }
}

// A replacement sheet must cover all eighteen tiles, or the board would show
// whatever lies outside the picture; such a sheet is not used. Transparent
// parts of an icon show black, as the board's own background.
bool ApplyTileSheet(TileSheet& sheet, const QString& path) {
    const LoadedPicture loaded = LoadPictureFile(path);
    if (loaded.image.width() < TileSheet::Width || loaded.image.height() < TileSheet::Height) return false;
    QImage opaque(loaded.image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter(&opaque).drawImage(0, 0, loaded.image);
    sheet.SetPicture(opaque);
    return true;
}

QFont CounterFont(const storage::OptionsBlock& options, const QFont& current) {
    QFont font(storage::TextOf(options.FontName));
    // Points as stored; a negative size is a character height in pixels; 0
    // (or nonsense from a damaged file) keeps the size the counter has.
    const std::int64_t size = options.FontSize;
    constexpr std::int64_t Largest = 400;
    if (size > 0)
        font.setPointSize(static_cast<int>(std::min(size, Largest)));
    else if (size < 0)
        font.setPixelSize(static_cast<int>(std::min(-size, Largest)));
    else if (current.pixelSize() > 0)
        font.setPixelSize(current.pixelSize());
    else
        font.setPointSizeF(current.pointSizeF());
    font.setBold(options.FontStyle & storage::StyleBold);
    font.setItalic(options.FontStyle & storage::StyleItalic);
    font.setUnderline(options.FontStyle & storage::StyleUnderline);
    font.setStrikeOut(options.FontStyle & storage::StyleStrikeOut);
    return font;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

void ApplyOptions(GameOptions& stored, const Appearance& parts, TileSheet& tileSheet, engine::GameSession& session) {
    QWidget& window = *parts.window;
    SurfacePaint& surface = *parts.surface;

    // 1. The whole block, or nothing.
    stored.Load();
    const storage::OptionsBlock& options = stored.Value();

    // 2. The paint in use stays until a new one is ready (step 8), so a
    //    failure on the way never leaves the window without its lines.

    // 3. The four strips.
    for (int slot = storage::LeftStripSlot; slot <= storage::TopStripSlot; ++slot) {
        const storage::ShortString255& path = options.PicturePaths[static_cast<std::size_t>(slot)];
        if (!path.Empty()) ApplyStrip(parts.strips[static_cast<std::size_t>(slot)], storage::TextOf(path));
    }

    // 4. The tile sheet. One that is too small is told about at the end; the
    //    other options still apply.
    QString notice;
    const storage::ShortString255& sheetPath = options.PicturePaths[storage::TileSheetSlot];
    if (!sheetPath.Empty() && !ApplyTileSheet(tileSheet, storage::TextOf(sheetPath)))
        notice = QCoreApplication::translate("ui::OptionsApplier", "Рисунок плиток \"%1\" меньше %2 x %3 точек, поэтому плитки остались прежними.")
                     .arg(storage::TextOf(sheetPath))
                     .arg(TileSheet::Width)
                     .arg(TileSheet::Height);

    // 5. The counters' font, its colour on the stopwatch frame and the lines.
    if (!options.FontName.Empty()) {
        QLabel* counter = parts.moveCounter;
        QLabel* stopwatch = parts.stopwatch;
        const QColor colour = ToQColor(options.FontColor);
        counter->setFont(CounterFont(options, counter->font()));
        SetTextColour(counter, colour);
        stopwatch->setFont(counter->font());
        SetTextColour(stopwatch, colour);
        parts.stopwatchFrame->SetOutline(colour);
        surface.SetPenColour(colour);
    }

    // 6. The background colour of the window and of the two frames.
    const QColor background = ToQColor(options.BackgroundColor);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
    parts.stopwatchFrame->SetFill(background);
    parts.recordsFrame->SetFill(background);
    surface.SetBackground(options.BackgroundColor);

    // 7. The background picture, when its file exists; a path naming no file is no error.
    QPixmap picture;
    const QString backgroundPath = storage::TextOf(options.PicturePaths[storage::BackgroundSlot]);
    if (!backgroundPath.isEmpty() && QFileInfo(backgroundPath).isFile())
        picture = QPixmap::fromImage(LoadBitmapFile(backgroundPath));

    // 8. The new paint.
    surface.SetPicture(picture);
    window.update();

    // 9. The difficulty: the level at once, then the index stored as the
    //    difficulty panel's OK stores it, which shows it there too.
    const std::int32_t difficulty = storage::SoundDifficultyIndex(options.DifficultyIndex);
    session.SetLevel(engine::LevelOfDifficultyIndex(difficulty));
    stored.StoreDifficulty(difficulty);

    if (!notice.isEmpty()) throw IoError(notice.toStdString());
}

}  // namespace ui
