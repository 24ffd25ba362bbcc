#include "TileSheet.h"

#include <QPainter>

#include "Pictures.h"

namespace ui {

TileSheet::TileSheet(int scale, QObject* parent) : QObject(parent), scale_(std::max(1, scale)) { SetBuiltIn(); }

void TileSheet::SetBuiltIn() { SetPicture(BuiltInImage(QStringLiteral("tiles"), scale_)); }

void TileSheet::SetPicture(const QImage& picture) {
    const qreal given = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
    if (picture.format() == QImage::Format_RGB32 && picture.size() == QSize(Width * scale_, Height * scale_) &&
        qRound(given) == scale_) {
        // Already the sheet pixel for pixel (the built-in one is): taken as it is.
        image_ = picture;
        image_.setDevicePixelRatio(1.0);
        emit changed();
        return;
    }
    QImage sheet(Width * scale_, Height * scale_, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    if (!picture.isNull()) {
        // A picture drawn for this scale is taken pixel for pixel; any other is
        // resized without smoothing, so tile edges stay sharp.
        const qreal ratio = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
        QImage source = picture.convertToFormat(QImage::Format_RGB32);
        if (qRound(ratio) != scale_)
            source = source.scaled(qRound(source.width() * scale_ / ratio), qRound(source.height() * scale_ / ratio));
        QPainter painter(&sheet);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        source.setDevicePixelRatio(1.0);
        painter.drawImage(QPoint(0, 0), source);
    }
    image_ = sheet;
    emit changed();
}

QRect TileSheet::TileRect(engine::ColourIndex colour, Look look) const {
    return QRect(colour * Tile * scale_, look * Tile * scale_, Tile * scale_, Tile * scale_);
}

QImage TileSheet::TileImage(engine::ColourIndex colour, Look look) const {
    QImage tile = image_.copy(TileRect(colour, look));
    tile.setDevicePixelRatio(scale_);
    return tile;
}

}  // namespace ui
