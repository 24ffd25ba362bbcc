#pragma once
// Message boxes and modal windows that never run an event loop of their own:
// a box is shown and the handler that opened it returns; what follows the
// answer runs when the box finishes. The game's loop keeps running, and the
// main window's input gate sees an open box as the active modal widget.

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace ui {

// Announces every box the program opens, so that what waits for a box (a
// test, a script) answers it through a signal instead of looking for it.
class BoxSignals : public QObject {
    Q_OBJECT
signals:
    // `box` is shown and waits for its answer.
    void opened(QMessageBox* box);
};
BoxSignals& Boxes();

// A box not yet shown, for what is to be set on it before it opens.
QMessageBox* NewBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Opens `box` application-modal, as a blocking box would be, and returns it
// at once. `answered` gets the button's code (QMessageBox::Ok, ...) once the
// box is answered; the box deletes itself afterwards.
QMessageBox* OpenBox(QMessageBox* box, std::function<void(int)> answered = {});

// The same for a new box.
QMessageBox* OpenBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons = QMessageBox::Ok, std::function<void(int)> answered = {});

// Shows a window application-modal and returns at once: clicks on the other
// windows stay blocked until it closes.
void ShowModal(QDialog* window);

// The same for a window made for this one showing: it is deleted once closed.
void ShowModalOnce(QDialog* window);

}  // namespace ui
