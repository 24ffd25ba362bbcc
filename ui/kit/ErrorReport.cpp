#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

void ReportFailure(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace ui
