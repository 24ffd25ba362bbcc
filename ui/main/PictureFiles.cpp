/*
 * Reads a picture file from disk, choosing the decoder by the file's suffix. Failures in finding,
 * recognising or decoding it are thrown as IoError, so a returned image is never null.
 */
#include "PictureFiles.h"

#include <QFileInfo>
#include <QImageReader>

#include "ErrorReport.h"

namespace ui {
namespace {

// Being noreturn, it lets LoadPictureFile end in a call to it without a return value.
[[noreturn]] void Fail(const QString& text) { throw IoError(text.toStdString()); }

QImage Read(const QString& path, const char* format, const QString& kind) {
    // A folder of that name fails here too, with the same message as a missing file.
    if (!QFileInfo(path).isFile()) Fail(QStringLiteral("Файл \"%1\" не найден.").arg(path));
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        Fail(QStringLiteral("Файл \"%1\" не удалось прочитать как %2: %3").arg(path, kind, reader.errorString()));
    // One image pixel counts as one logical pixel, whatever ratio the reader set.
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace

LoadedPicture LoadPictureFile(const QString& path) {
    // Lower-casing makes "A.BMP" and "a.bmp" take the same branch.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp")) return {Read(path, "bmp", QStringLiteral("рисунок BMP")), PictureKind::Bitmap};
    if (suffix == QLatin1String("ico")) return {Read(path, "ico", QStringLiteral("значок ICO")), PictureKind::Icon};
    if (suffix == QLatin1String("emf") || suffix == QLatin1String("wmf"))
        Fail(QStringLiteral("Метафайлы (.emf, .wmf) программа показать не может: \"%1\". "
                            "Выберите рисунок .bmp или значок .ico.")
                 .arg(path));
    Fail(QStringLiteral("Неизвестный тип рисунка: \"%1\". Подходят рисунки .bmp и значки .ico.").arg(path));
}

QImage LoadBitmapFile(const QString& path) { return Read(path, "bmp", QStringLiteral("рисунок BMP")); }

QString PictureFilter() {
    return QStringLiteral("All (*.bmp *.ico);;Bitmaps (*.bmp);;Icons (*.ico)");
}

}  // namespace ui
