#pragma once
// Pictures chosen by the player, loaded from their files: bitmaps (".bmp")
// and icons (".ico"). The two metafile types cannot be drawn by our toolkit;
// they, like any other extension, a missing file, anything but a regular
// file, or a picture that does not decode whole (a bitmap cut short, say),
// end the load with ui::IoError and a Russian message saying what is wrong.

#include <QImage>
#include <QString>

namespace ui {

enum class PictureKind { Bitmap, Icon };

struct LoadedPicture {
    QImage image;
    PictureKind kind = PictureKind::Bitmap;
};

// A picture of any supported type, by its file name's extension.
LoadedPicture LoadPictureFile(const QString& path);
// The file read as a bitmap, whatever its name (the background picture).
QImage LoadBitmapFile(const QString& path);

// The file dialog's filter: bitmaps and icons together, bitmaps, icons.
QString PictureFilter();

}  // namespace ui
