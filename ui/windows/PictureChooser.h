#pragma once
// The options dialog's choosers: a file chooser for pictures with a preview
// of the picture under the cursor, and the font chooser, which also asks for
// the font's colour (the window system's font dialog here has no colour).

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QFileDialog;
class QFontDialog;
class QWidget;

namespace ui {

// Opens the file chooser modally and returns it; `chosen` gets the full name
// of the picture file once one is chosen, and is not called on Cancel. The
// process's working directory does not change, and the dialog is read-only:
// no folder or file can be made, renamed or deleted in it.
QFileDialog* ChoosePictureFile(QWidget* parent, std::function<void(const QString&)> chosen);

struct ChosenFont {
    QFont font;
    QColor colour;
};
// `font` as the font chooser shows it: the installed face the text is drawn
// in, its size in points.
QFont FontForChooser(const QFont& font);

// Opens the font chooser on `font` and returns it; once a font is confirmed,
// the colour chooser follows on `colour`, and `chosen` gets both (cancelling
// only the colour keeps `colour`). Nothing is called when the font is cancelled.
QFontDialog* ChooseFont(QWidget* parent, const QFont& font, const QColor& colour,
                        std::function<void(const ChosenFont&)> chosen);

}  // namespace ui
