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

// The picture NAME (resources/images/NAME.png, compiled in as ready pixels),
// or NAME@2x where the screen is at least twice as dense and the picture has
// such a version; the result knows its pixel ratio. The denser version is
// never touched on a screen that does not use it.
QPixmap BuiltInPicture(const QString& name);
QImage BuiltInImage(const QString& name, int scale);

// The transparent look of pictures drawn on a solid background: every pixel
// of the colour of the bottom-left pixel becomes see-through (alpha baked
// in, no mask). Made once per picture and shared by every control showing it.
QPixmap WithBottomLeftTransparent(const QPixmap& picture);

// The hint's look of an arrow: its own shape (every pixel unlike the
// bottom-left one, which is the background) brightened, and outlined in a
// bright colour on the background pixels next to it. Made once per picture.
QPixmap LitPicture(const QPixmap& picture);

QCursor BoardCursor();
// The window icon in the sizes window managers ask for (16, 32, 48).
QIcon ApplicationIcon();

}  // namespace ui
