#pragma once
// What the records widget tests share: the main window's fixture opened
// after "Result.ini" has been put in its scratch folder, boxes answered as
// they open, typing one key event per character, and records files read back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <QLineEdit>
#include "BoxTestSupport.h"
#include "MainWindow.h"
#include "RecordKeeper.h"
#include "RecordsImage.h"
#include "TestSupport.h"
#include "UiTestSupport.h"

namespace recordstest {

using boxtest::BoxAnswers;
using boxtest::BoxSeen;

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
                      const engine::Board& deal = testsupport::SolvedBoard(), int difficulty = 0, int lastIndex = 3) {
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
