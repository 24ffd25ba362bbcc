#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

#include "Language.h"

namespace ui {

void ReportFailure(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, GameName(), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace ui
