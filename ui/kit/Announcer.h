#pragma once
// What the game says to a screen reader of its own accord: the move just
// made, a win, a hint, the result of a save or a load. Orca 43 speaks a
// notification that comes into view, wherever the keyboard focus is, while a
// name or description changed on a Qt 6.4 control reaches it without its
// text and is not spoken. So each message is a small invisible notification
// (objectName `announcement`) named by the message and brought into view.
//
// Orca reads a notification's name some time after it came into view; a
// few of them take turns, so a message is still there to be read when the
// next ones come. What is said in one pass of the event loop (a winning
// move and the win) is said as one message.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QTimer;

namespace ui {

// One message on its way to a screen reader; it paints nothing and lets
// every click through.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* window);
    const QString& Text() const { return text_; }
    void Show(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString text_;
};

class Announcer : public QObject {
    Q_OBJECT
public:
    // Its notifications are children of `window`.
    explicit Announcer(QWidget* window);

    // Says `text` once the present pass of the event loop is over, after
    // what was said before it in the same pass; even a message like the
    // last is said again.
    void Say(const QString& text);
    // The last message said.
    const QString& Text() const { return text_; }
    // The notifications, oldest first: a screen reader finds them at the
    // end of the window.
    std::array<QWidget*, 4> Notes() const;

signals:
    // A message went out to a screen reader (tests follow them here).
    void said(const QString& text);

private:
    QTimer* timer_ = nullptr;
    QStringList pending_;
    QString text_;
    std::array<QPointer<Announcement>, 4> notes_{};
    std::size_t next_ = 0;

    void Flush();
};

}  // namespace ui
