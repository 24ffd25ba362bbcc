#pragma once
// The window's fonts by the names of its design. Faces missing here are
// mapped once to installed ones of the same metrics (Liberation for Arial and
// MS Sans Serif) or, for Comic Sans MS, to a rounded face that has Cyrillic.

#include <QFont>
#include <QString>

namespace ui {

void InstallFontSubstitutes();

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// `pixels` is the character height in pixels.
QFont DesignFont(const QString& family, int pixels, int style = Plain);

// The stand-in faces can run a pixel or two wider than the originals: narrows
// the font slightly, never below 90 %, until `text` fits `width`.
QFont FittedFont(QFont font, const QString& text, int width);

}  // namespace ui
