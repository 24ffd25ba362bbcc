#include "Boxes.h"

#include <QDialog>

#include <utility>

namespace ui {

BoxSignals& Boxes() {
    static BoxSignals announcer;
    return announcer;
}

QMessageBox* NewBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                    QMessageBox::StandardButtons buttons) {
    return new QMessageBox(icon, title, text, buttons, parent);
}

QMessageBox* OpenBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons, std::function<void(int)> answered) {
    return OpenBox(NewBox(parent, icon, title, text, buttons), std::move(answered));
}

QMessageBox* OpenBox(QMessageBox* box, std::function<void(int)> answered) {
    // Called once, before the box goes: the answer reaches the handler
    // whether the box was answered by a button, by Escape or by its closing.
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)](int code) {
        box->deleteLater();
        // A button, Escape or the close button name the answer by the button;
        // done() called with a code names it by the code.
        const QMessageBox::StandardButton button = box->standardButton(box->clickedButton());
        if (answered) answered(button != QMessageBox::NoButton ? int(button) : code);
    });
    ShowModal(box);
    emit Boxes().opened(box);
    return box;
}

void ShowModal(QDialog* window) {
    window->setWindowModality(Qt::ApplicationModal);
    window->setResult(0);
    window->show();
}

void ShowModalOnce(QDialog* window) {
    QObject::connect(window, &QDialog::finished, window, &QObject::deleteLater);
    window->setAttribute(Qt::WA_DeleteOnClose);
    ShowModal(window);
}

}  // namespace ui
