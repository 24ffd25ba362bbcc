#pragma once
// The program's built-in pictures and the small rules for showing them.

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace ui {

// Device pixels per logical pixel for the program's board and pictures: a
// whole number, so tiles map to whole pixels and stay sharp.
int PictureScale();

// Makes the pictures compiled into the program available; call before use.
void LoadBuiltInPictures();

// ":/images/NAME.png", or NAME@2x.png where the screen is at least twice as
// dense and the picture has such a version; the result knows its pixel ratio.
QPixmap BuiltInPicture(const QString& name);
QImage BuiltInImage(const QString& name, int scale);

// The transparent look of pictures drawn on a solid background: every pixel
// of the colour of the bottom-left pixel becomes see-through.
QPixmap WithBottomLeftTransparent(const QPixmap& picture);

QCursor BoardCursor();
QIcon ApplicationIcon();

}  // namespace ui
