#pragma once
// Message boxes met by the widget tests through the signal every box sends
// as it opens (ui::Boxes()): noted, and answered there or later by the test.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <initializer_list>
#include <utility>

#include "Boxes.h"

namespace boxtest {

struct BoxSeen {
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
};

inline BoxSeen Describe(const QMessageBox& box) {
    BoxSeen seen{box.windowTitle(), box.text(), box.informativeText(), box.icon(), {}};
    for (QAbstractButton* button : box.buttons()) seen.buttons.append(box.standardButton(button));
    return seen;
}

// Clicks `button` of `box` as the player would; false when it has none.
inline bool Press(QMessageBox* box, QMessageBox::StandardButton button) {
    QAbstractButton* answer = box ? box->button(button) : nullptr;
    if (!answer) return false;
    answer->click();
    return true;
}

// Notes every box that opens while it lives and keeps it open for the test.
class BoxesOpened {
public:
    BoxesOpened() {
        connection_ = QObject::connect(&ui::Boxes(), &ui::BoxSignals::opened, [this](QMessageBox* box) {
            seen.append(Describe(*box));
            boxes.append(box);
        });
    }
    ~BoxesOpened() { QObject::disconnect(connection_); }
    BoxesOpened(const BoxesOpened&) = delete;
    BoxesOpened& operator=(const BoxesOpened&) = delete;

    QList<BoxSeen> seen;
    QList<QPointer<QMessageBox>> boxes;
    // The last box opened, while it is still shown; null otherwise.
    QMessageBox* Shown() const {
        return !boxes.isEmpty() && boxes.last() && boxes.last()->isVisible() ? boxes.last().data() : nullptr;
    }

private:
    QMetaObject::Connection connection_;
};

// Answers the boxes that open while it lives, each with the next button of
// its list, noting what each showed; boxes beyond the list stay open.
class BoxAnswers {
public:
    struct Answer {
        BoxSeen* seen;
        QMessageBox::StandardButton button;
    };
    BoxAnswers(std::initializer_list<Answer> answers) : answers_(answers) {
        connection_ = QObject::connect(&ui::Boxes(), &ui::BoxSignals::opened, [this](QMessageBox* box) {
            if (answers_.empty()) return;
            const Answer answer = answers_.front();
            answers_.pop_front();
            if (answer.seen) *answer.seen = Describe(*box);
            EXPECT_TRUE(Press(box, answer.button)) << "the box has no such button: " << box->text().toStdString();
        });
    }
    ~BoxAnswers() { QObject::disconnect(connection_); }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;
    // Every answer was given.
    bool Done() const { return answers_.empty(); }

private:
    std::deque<Answer> answers_;
    QMetaObject::Connection connection_;
};

// Closes every box that opens while it lives (as its close button does),
// keeping what each said.
class BoxCloser {
public:
    BoxCloser() {
        connection_ = QObject::connect(&ui::Boxes(), &ui::BoxSignals::opened, [this](QMessageBox* box) {
            seen.append(Describe(*box));
            texts.append(box->text());
            box->close();
        });
    }
    ~BoxCloser() { QObject::disconnect(connection_); }
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;
    QList<BoxSeen> seen;
    QStringList texts;

private:
    QMetaObject::Connection connection_;
};

}  // namespace boxtest
