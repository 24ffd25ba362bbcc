#pragma once
// What the records widget tests share: a main window opened in a scratch
// folder after its "Result.ini" has been put there, a script of steps run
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
#include "ScratchFolder.h"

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

class RecordsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Enter());
    }
    void TearDown() override {
        window_.reset();
        scratch_.Leave();
    }

    // Creating the window loads the records; put "Result.ini" in place first.
    void Open() {
        window_ = std::make_unique<ui::MainWindow>(&clock_, &random_);
        // Controls the window makes at their first use are made up front, so a
        // test can look over the whole window; ondemand_test covers the making.
        window_->makeOnDemandControls();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    ui::MainWindow& W() { return *window_; }
    engine::GameSession& S() { return window_->session(); }
    ui::RecordKeeper& K() { return window_->records(); }
    template <class T = QWidget>
    T* Find(const char* name) {
        T* control = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << "no " << name;
        return control;
    }
    QString RecordLabel() { return Find<QLabel>("strec")->text(); }
    QLineEdit* NameField() { return Find<QLineEdit>("nameme"); }
    bool LoseShown() { return Find<QWidget>("oversh")->isVisible(); }

    // Sets up a game at `level` whose next arrow click (left strip, row 0)
    // solves it as move number `moves`.
    void OneMoveFromWinning(int moves, int level = 9) {
        auto history = std::make_unique<engine::GameHistory>();
        (*history)[0].Board = OneShiftFromSolved();
        (*history)[0].Moves = moves - 1;
        ASSERT_TRUE(S().Install(*history, 0, level));
    }
    void ClickWinningArrow() {
        QWidget* arrow = nullptr;
        for (auto* image : window_->findChildren<ui::ImageControl*>())
            if (image->objectName().startsWith(QLatin1String("Image")) &&
                image->geometry() == uitest::ArrowPlace(uitest::Side::Left, 0))
                arrow = image;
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

    testsupport::FakeClock clock_{testsupport::Hms(10, 0, 0)};
    testsupport::ScriptedRandom random_{777};
    testsupport::ScratchWorkingFolder scratch_;
    std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace recordstest
