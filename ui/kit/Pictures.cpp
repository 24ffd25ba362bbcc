#include "Pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// Outside any namespace, as the resource initialiser requires. The pictures
// are compiled in as ready pixels (tools/pictures/pack.cpp): showing one
// decodes nothing and loads no image plugin.
static void InitBuiltInPictures() { Q_INIT_RESOURCE(pictures); }

namespace ui {

namespace {

// A packed picture: "BPX1", width, height, QImage::Format (little-endian
// 32-bit numbers), then the rows at 4 bytes a pixel.
constexpr qsizetype HeaderSize = 16;

QImage PackedImage(const QString& name) {
    const QResource resource(QStringLiteral(":/pictures/") + name + QStringLiteral(".px"));
    if (!resource.isValid()) return {};
    QByteArray unpacked;
    const uchar* bytes = resource.data();
    qint64 size = resource.size();
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        unpacked = resource.uncompressedData();
        bytes = reinterpret_cast<const uchar*>(unpacked.constData());
        size = unpacked.size();
    }
    if (size < HeaderSize || std::memcmp(bytes, "BPX1", 4) != 0) return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes + 8);
    const auto format = static_cast<QImage::Format>(qFromLittleEndian<quint32>(bytes + 12));
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) return {};
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        size < HeaderSize + qint64(width) * qint64(height) * 4)
        return {};
    const uchar* pixels = bytes + HeaderSize;
    const QImage view(pixels, int(width), int(height), int(width) * 4, format);
    // The program's own bytes are shown where they lie (read-only, copied on
    // write); a copy only where they are not word-aligned or were compressed.
    if (!unpacked.isEmpty() || reinterpret_cast<std::uintptr_t>(pixels) % alignof(quint32) != 0) return view.copy();
    return view;
}

}  // namespace

void LoadBuiltInPictures() {
    static const bool loaded = (InitBuiltInPictures(), true);
    (void)loaded;
}

int PictureScale() {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    return std::max(1, static_cast<int>(std::ceil(ratio - 0.01)));
}

QImage BuiltInImage(const QString& name, int scale) {
    // The denser version is touched only on a screen that uses it.
    if (scale >= 2) {
        QImage dense = PackedImage(name + QStringLiteral("@2x"));
        if (!dense.isNull()) {
            dense.setDevicePixelRatio(2.0);
            return dense;
        }
    }
    QImage image = PackedImage(name);
    image.setDevicePixelRatio(1.0);
    return image;
}

QPixmap BuiltInPicture(const QString& name) { return QPixmap::fromImage(BuiltInImage(name, PictureScale())); }

QPixmap WithBottomLeftTransparent(const QPixmap& picture) {
    if (picture.isNull()) return picture;
    // The arrows of a strip share one picture: the see-through copy is made
    // once for it and shared too.
    static QHash<qint64, QPixmap> made;
    if (const auto found = made.constFind(picture.cacheKey()); found != made.constEnd()) return *found;
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = image.pixel(0, image.height() - 1);
    QPixmap result = picture;
    if (qAlpha(key) != 0) {  // already transparent there: nothing to do
        // The key colour is opaque, so it compares alike premultiplied or not.
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key) line[x] = 0;
        }
        result = QPixmap::fromImage(std::move(image));
        result.setDevicePixelRatio(picture.devicePixelRatio());
    }
    // A handful of pictures in a run; forgetting an old one would only cost a redo.
    if (made.size() > 64) made.clear();
    made.insert(picture.cacheKey(), result);
    return result;
}

QPixmap LitPicture(const QPixmap& picture) {
    if (picture.isNull()) return picture;
    static QHash<qint64, QPixmap> made;
    if (const auto found = made.constFind(picture.cacheKey()); found != made.constEnd()) return *found;
    const QImage plain = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage lit = plain;
    const int w = plain.width(), h = plain.height();
    const QRgb background = plain.pixel(0, h - 1);
    const auto inShape = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && plain.pixel(x, y) != background;
    };
    // The outline is one logical pixel wide, whatever the picture's density.
    const int reach = std::max(1, static_cast<int>(std::lround(picture.devicePixelRatio())));
    const QColor outline(255, 224, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (inShape(x, y)) {
                const QColor own = QColor::fromRgba(plain.pixel(x, y));
                QColor bright = own.lighter(150);
                bright.setAlpha(own.alpha());
                lit.setPixel(x, y, bright.rgba());
                continue;
            }
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx) near = inShape(x + dx, y + dy);
            if (near) lit.setPixel(x, y, outline.rgba());
        }
    QPixmap result = QPixmap::fromImage(lit);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    if (made.size() > 64) made.clear();
    made.insert(picture.cacheKey(), result);
    return result;
}

QCursor BoardCursor() {
    return QCursor(BuiltInPicture(QStringLiteral("cursor_cp")), 0, 0);
}

QIcon ApplicationIcon() {
    // The sizes window managers ask for (title bar, task list, switcher);
    // desktops take larger ones from the installed icon theme files.
    QIcon icon;
    for (const char* size : {"16", "32", "48"})
        icon.addPixmap(BuiltInPicture(QStringLiteral("icon_") + QLatin1String(size)));
    return icon;
}

}  // namespace ui
