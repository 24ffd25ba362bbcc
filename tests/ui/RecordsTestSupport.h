#pragma once
// What the records widget tests share: the main window's fixture opened
// after "Result.ini" has been put in its scratch folder, a script of steps run
// while a modal window waits, typing one key event per character, and
// records files read back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

#include <QLineEdit>
#include "MainWindow.h"
#include "RecordKeeper.h"
#include "RecordsImage.h"
#include "TestSupport.h"
#include "UiTestSupport.h"

namespace recordstest {

// Steps tried every few milliseconds, in order, while the test is blocked
// in a modal window. A step answers true once done.
class UiScript : public QObject {
public:
    explicit UiScript(std::initializer_list<std::function<bool()>> steps) : steps_(steps) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            while (!steps_.empty() && steps_.front()()) steps_.pop_front();
            if (steps_.empty()) timer_.stop();
        });
        timer_.start(10);
    }
    bool Done() const { return steps_.empty(); }

private:
    std::deque<std::function<bool()>> steps_;
    QTimer timer_;
};

struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
};

// A step that answers the message box shown next with `button`, noting what it showed.
inline std::function<bool()> AnswerBox(BoxSeen* seen, QMessageBox::StandardButton button) {
    return [seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return false;
        if (seen) {
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            for (QAbstractButton* b : box->buttons()) seen->buttons.append(box->standardButton(b));
        }
        QAbstractButton* answer = box->button(button);
        if (!answer) return false;
        answer->click();
        return true;
    };
}

// One key event per character, as the Cyrillic text needs.
inline void TypeText(QWidget* field, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &release);
    }
}

inline void PressAndReleaseEnter(QWidget* field) {
    QTest::keyPress(field, Qt::Key_Return);
    QTest::keyRelease(field, Qt::Key_Return);
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray BytesOfTable(const storage::RecordsTable& table) {
    const auto bytes = storage::EncodeRecordsImage(table);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Writes `table` as "Result.ini" in the working folder; returns its bytes.
inline QByteArray WriteRecordsFile(const storage::RecordsTable& table) {
    const QByteArray bytes = BytesOfTable(table);
    WriteFile(QStringLiteral("Result.ini"), bytes);
    return bytes;
}

// A solved board with row 0 shifted left: a click on the left arrow of row 0 solves it.
inline engine::Board OneShiftFromSolved() {
    return engine::Applied(testsupport::SolvedBoard(), engine::Move::RowLeft(0));
}

inline void PutRecord(storage::RecordsTable& table, int slot, const QByteArray& name, int moves,
                      const engine::Board& deal = {}, int difficulty = 0, int lastIndex = 3) {
    storage::RecordEntry& e = table.Entries[static_cast<std::size_t>(slot)];
    e.Name.Assign(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    e.Difficulty = difficulty;
    e.LastIndex = lastIndex;
    e.GameHistory[0].Board = deal;
    if (lastIndex >= 0 && lastIndex <= 1000) {
        e.GameHistory[static_cast<std::size_t>(lastIndex)].Moves = moves;
        e.GameHistory[static_cast<std::size_t>(lastIndex)].Elapsed = testsupport::Hms(0, 1, moves % 60);
    }
}

// The main window's fixture, opened by the test once "Result.ini" is in place.
class RecordsFixture : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Enter());
        random_.Reseed(777);
    }

    ui::RecordKeeper& K() { return window_->records(); }
    QString RecordLabel() { return Label("strec")->text(); }
    bool LoseShown() { return Control("oversh")->isVisible(); }

    // Sets up a game at `level` whose next arrow click (left strip, row 0)
    // solves it as move number `moves`.
    void OneMoveFromWinning(int moves, int level = 9) {
        auto history = std::make_unique<engine::GameHistory>();
        (*history)[0].Board = OneShiftFromSolved();
        (*history)[0].Moves = moves - 1;
        ASSERT_TRUE(S().Install(*history, 0, level));
    }
    void ClickWinningArrow() {
        QWidget* arrow = Arrow(uitest::Side::Left, 0);
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    }
    // Types `name` over what the shown name entry offers and presses Enter;
    // returns what it offered.
    QString GiveName(const QString& name) {
        QLineEdit* field = NameField();
        EXPECT_TRUE(field && field->isVisible()) << "no name entry shown";
        if (!field || !field->isVisible()) return {};
        const QString offered = field->text();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        TypeText(field, name);
        PressAndReleaseEnter(field);
        return offered;
    }
};

}  // namespace recordstest
