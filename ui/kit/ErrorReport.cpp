#include "ErrorReport.h"

#include <QApplication>

#include "Boxes.h"

namespace ui {

void ReportFailure(QWidget* parent, const QString& text) {
    OpenBox(parent, QMessageBox::Critical, QApplication::applicationDisplayName(), text);
}

}  // namespace ui
