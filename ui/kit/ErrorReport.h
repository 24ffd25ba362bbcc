#pragma once
// The generic error report: a failing step ends the handler that ran it, the
// failure's own text is shown in a message box, and the program goes on.

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

class QWidget;

namespace ui {

// A failed file step, carrying the system's text for it.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows the failure's text in the application's error box and returns at once.
void ReportFailure(QWidget* parent, const QString& text);

// Runs `body`; a thrown failure is reported instead of ending the program.
// Returns whether the body ran to its end.
template <class Body>
bool Guarded(QWidget* parent, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(parent, QString::fromUtf8(failure.what()));
    } catch (...) {
        ReportFailure(parent, QCoreApplication::translate("ui::ErrorReport", "Неизвестная ошибка"));
    }
    return false;
}

}  // namespace ui
