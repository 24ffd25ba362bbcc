/*
 * Puts a failure's text into a critical box under the game's name.
 */
#include "ErrorReport.h"

#include <QApplication>

#include "Boxes.h"
#include "Language.h"

namespace ui {

void ReportFailure(QWidget* parent, const QString& text) {
    OpenBox(parent, QMessageBox::Critical, GameName(), text);
}

}  // namespace ui
