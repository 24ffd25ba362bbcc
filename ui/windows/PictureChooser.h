#pragma once
// The options dialog's choosers: a file chooser for pictures with a preview
// of the picture under the cursor, and the font chooser, which also asks for
// the font's colour (the window system's font dialog here has no colour).

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace ui {

// The full name of the chosen picture file, or an empty string when cancelled.
// The process's working directory does not change, and the dialog is
// read-only: no folder or file can be made, renamed or deleted in it.
QString ChoosePictureFile(QWidget* parent);

struct ChosenFont {
    QFont font;
    QColor colour;
};
// Starts from `font` and `colour`; nothing when the font was not confirmed.
// Cancelling only the colour keeps `colour`.
std::optional<ChosenFont> ChooseFont(QWidget* parent, const QFont& font, const QColor& colour);

}  // namespace ui
