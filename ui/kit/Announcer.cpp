#include "Announcer.h"

#include <QAccessible>
#include <QTimer>

#include "ControlAccessibility.h"

namespace ui {

Announcement::Announcement(QWidget* window) : QWidget(window) {
    InstallControlAccessibility();
    setObjectName(QStringLiteral("announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
}

void Announcement::Show(const QString& text) {
    text_ = text;
    // Coming into view is what a screen reader speaks. With none listening
    // the window's widgets are left as they are: a widget shown or hidden
    // under the pointer makes the window look again at what lies there.
    if (!QAccessible::isActive()) return;
    hide();
    show();
}

Announcer::Announcer(QWidget* window) : QObject(window) {
    // Made with the window, so they stand in the same place whatever the
    // window has said (tests compare windows control by control).
    for (QPointer<Announcement>& note : notes_) note = new Announcement(window);
}

void Announcer::Say(const QString& text) {
    if (text.isEmpty()) return;
    pending_ << text;
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setInterval(0);
        connect(timer_, &QTimer::timeout, this, &Announcer::Flush);
    }
    if (!timer_->isActive()) timer_->start();
}

void Announcer::Flush() {
    if (pending_.isEmpty()) return;
    text_ = pending_.join(QLatin1Char(' '));
    pending_.clear();
    QPointer<Announcement>& note = notes_[next_];
    next_ = (next_ + 1) % notes_.size();
    if (!note) return;  // its window is going
    // Only the last stays in view; the others keep their words for a screen
    // reader that has yet to read them.
    for (const QPointer<Announcement>& other : notes_)
        if (other && other != note && other->isVisible()) other->hide();
    note->Show(text_);
    emit said(text_);
}

std::array<QWidget*, 4> Announcer::Notes() const {
    std::array<QWidget*, 4> notes{};
    for (std::size_t i = 0; i < notes_.size(); ++i) notes[i] = notes_[(next_ + i) % notes_.size()];
    return notes;
}

}  // namespace ui
