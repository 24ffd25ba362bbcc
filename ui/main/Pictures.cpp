/*
 * Looks up the compiled-in pictures by name and hands them out as images, pixmaps, a cursor and an
 * icon. PictureScale() sets the density that BuiltInPicture() asks BuiltInImage() for.
 */
#include "Pictures.h"

#include <QBitmap>
#include <QFile>
#include <QGuiApplication>

#include <cmath>

// Outside any namespace, as the resource initialiser requires.
static void InitBuiltInPictures() { Q_INIT_RESOURCE(resources); }

namespace ui {

void LoadBuiltInPictures() {
    // The static's initialiser runs once, so repeated calls cost nothing.
    static const bool loaded = (InitBuiltInPictures(), true);
    (void)loaded;
}

int PictureScale() {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // Rounds up, but forgives a hair's excess: 1.005 gives 1, while 1.25 gives 2.
    return std::max(1, static_cast<int>(std::ceil(ratio - 0.01)));
}

QImage BuiltInImage(const QString& name, int scale) {
    const QString base = QStringLiteral(":/images/") + name;
    // A scale of 3 also takes the @2x file; without one, the plain picture serves at ratio 1.
    if (scale >= 2 && QFile::exists(base + QStringLiteral("@2x.png"))) {
        QImage image(base + QStringLiteral("@2x.png"));
        image.setDevicePixelRatio(2.0);
        return image;
    }
    QImage image(base + QStringLiteral(".png"));
    image.setDevicePixelRatio(1.0);
    return image;
}

QPixmap BuiltInPicture(const QString& name) { return QPixmap::fromImage(BuiltInImage(name, PictureScale())); }

QPixmap WithBottomLeftTransparent(const QPixmap& picture) {
    // An empty picture has no bottom-left pixel to read.
    if (picture.isNull()) return picture;
    QImage image = picture.toImage();
    const QRgb key = image.pixel(0, image.height() - 1);
    if (qAlpha(key) == 0) return picture;  // already transparent there
    QPixmap result = picture;
    result.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
    return result;
}

QCursor BoardCursor() {
    // Puts the hot spot at the top-left corner; Qt's default is the centre.
    return QCursor(BuiltInPicture(QStringLiteral("cursor_cp")), 0, 0);
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/images/icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace ui
