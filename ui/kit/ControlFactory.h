#pragma once
// Builds one of the windows' controls at its place, with its name and looks.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace ui {

class ClickableText;
class ImageControl;
class ShapeControl;

namespace colours {
inline const QColor Blue(0, 0, 255);
inline const QColor Yellow(255, 255, 0);
inline const QColor Lime(0, 255, 0);
inline const QColor Red(255, 0, 0);
}  // namespace colours

// Whether a label's font is narrowed to fit its first text into the box.
// Counters are not: their text changes with every move or second, and
// their boxes were drawn for the widest count.
enum class TextFit { Narrowed, AsGiven };

// A label with its text in `colour`, the font narrowed where the stand-in face
// runs wider than the box. Given `label`, that one is set up instead of a new one.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
                  QColor colour, Qt::Alignment alignment, QLabel* label = nullptr, TextFit fit = TextFit::Narrowed);
// The same for a text the player clicks.
ClickableText* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
                         QColor colour, Qt::Alignment alignment, ClickableText* label, TextFit fit = TextFit::Narrowed);

// A rounded frame filled black.
ShapeControl* MakeShape(QWidget* parent, const QString& name, QRect geometry, QColor outline);

// An image sized to one of the built-in pictures.
ImageControl* MakeImage(QWidget* parent, const QString& name, QPoint at, const QString& picture, bool transparent);

}  // namespace ui
