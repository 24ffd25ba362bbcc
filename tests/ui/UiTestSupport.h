#pragma once
// What every widget test of the main window shares: a fixture that opens the
// window in a scratch folder with a fake clock and a seeded random source,
// finders for its controls by their short names, and helpers that deliver
// mouse input and read the board's pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "BoardView.h"
#include <QLineEdit>
#include "Controls.h"
#include "GameSession.h"
#include "LoseOverlay.h"
#include "MainWindow.h"
#include "Moves.h"
#include "NameEntryOverlay.h"
#include "TestSupport.h"
#include "TileSheet.h"
#include "ScratchFolder.h"

namespace uitest {

using testsupport::Hms;

inline QPoint CellCentre(int col, int row) { return {25 * col + 12, 25 * row + 12}; }

inline void Flush() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A raw mouse event with exactly the given button and held buttons.
inline void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void SendMove(QWidget* target, QPoint at) {
    SendMouse(target, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
}

// Pointer movement without a button at a point of the window, delivered to
// the control the window system would pick there (or the window itself).
inline void MoveOverWindow(QWidget& window, QPoint at) {
    QWidget* target = window.childAt(at);
    if (!target) target = &window;
    SendMove(target, target == &window ? at : target->mapFrom(&window, at));
}

// Whether two pictures hold the same colours, alpha aside.
inline ::testing::AssertionResult SameColours(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ: " << actual.width() << "x" << actual.height() << " vs "
                                             << expected.width() << "x" << expected.height();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) & 0xffffff) != (expected.pixel(x, y) & 0xffffff))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                     << (actual.pixel(x, y) & 0xffffff) << " instead of "
                                                     << (expected.pixel(x, y) & 0xffffff);
    return ::testing::AssertionSuccess();
}

// The square of cell (col, row) in a board picture of `scale` device pixels per pixel.
inline QImage CellOf(const QImage& picture, int scale, int col, int row) {
    return picture.copy(25 * col * scale, 25 * row * scale, 25 * scale, 25 * scale);
}

// Every cell of the picture shows the normal-look tile of its colour on the board.
inline ::testing::AssertionResult ShowsBoard(const QImage& picture, int scale, const engine::Board& board,
                                             const ui::TileSheet& sheet) {
    if (picture.width() != 225 * scale || picture.height() != 225 * scale)
        return ::testing::AssertionFailure() << "picture is " << picture.width() << "x" << picture.height();
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            const auto colour = board(col, row);
            const QImage tile = sheet.TileImage(colour, ui::TileSheet::Normal);
            const QImage cell = CellOf(picture, scale, col, row);
            // The centre and the rim show the tile's face and its bevel.
            for (QPoint at : {QPoint(12, 12), QPoint(0, 0), QPoint(1, 1), QPoint(23, 23), QPoint(24, 24), QPoint(12, 0)}) {
                const QPoint device = at * scale;
                if ((cell.pixel(device) & 0xffffff) != (tile.pixel(device) & 0xffffff))
                    return ::testing::AssertionFailure()
                           << "cell (" << col << ", " << row << ") does not show colour " << int(colour) << " at ("
                           << at.x() << ", " << at.y() << ")";
            }
        }
    return ::testing::AssertionSuccess();
}

// The four arrow strips, by the side of the board they stand on.
enum class Side { Left, Top, Right, Bottom };
inline constexpr Side AllSides[] = {Side::Left, Side::Top, Side::Right, Side::Bottom};

inline const char* SideName(Side side) {
    switch (side) {
        case Side::Left: return "left";
        case Side::Top: return "top";
        case Side::Right: return "right";
        default: return "bottom";
    }
}

// The shift an arrow of the strip makes: towards the board's far side.
inline engine::Move ShiftOf(Side side, int line) {
    switch (side) {
        case Side::Left: return engine::Move::RowRight(line);
        case Side::Top: return engine::Move::ColumnDown(line);
        case Side::Right: return engine::Move::RowLeft(line);
        default: return engine::Move::ColumnUp(line);
    }
}

// Whether `place` lies beyond the board's `side` and beside its row or
// column `line`: wholly outside the board, its centre level with the line.
inline bool BesideLine(const QRect& board, Side side, int line, const QRect& place) {
    const QPoint centre = place.center();
    const int from = 25 * line, to = from + 25;
    const auto within = [&](int at, int origin) { return at >= origin + from && at < origin + to; };
    switch (side) {
        case Side::Left: return place.right() < board.left() && within(centre.y(), board.top());
        case Side::Top: return place.bottom() < board.top() && within(centre.x(), board.left());
        case Side::Right: return place.left() > board.right() && within(centre.y(), board.top());
        default: return place.top() > board.bottom() && within(centre.x(), board.left());
    }
}

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Enter());
        Open();
    }
    // Opens the window in the working folder (which start-up reads).
    void Open() {
        window_ = std::make_unique<ui::MainWindow>(&clock_, &random_);
        // Controls the window makes at their first use are made up front, so a
        // test can look over the whole window; ondemand_test covers the making.
        window_->makeOnDemandControls();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        window_.reset();
        scratch_.Leave();
    }

    ui::MainWindow& W() { return *window_; }
    engine::GameSession& S() { return window_->session(); }

    // A control of the window by its short name; fails the test when missing.
    template <class T = QWidget>
    T* Find(const char* name) {
        T* control = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << "no " << name;
        return control;
    }
    QWidget* Control(const char* name) { return Find<QWidget>(name); }
    QLabel* Label(const char* name) { return Find<QLabel>(name); }
    ui::ImageControl* Image(const char* name) { return Find<ui::ImageControl>(name); }
    ui::BoardView* P() { return Find<ui::BoardView>("p"); }
    ui::ImageControl* Hover() { return Image("immv"); }
    QLineEdit* NameField() { return Find<QLineEdit>("nameme"); }
    QTimer* Timer() { return Find<QTimer>("tm"); }
    QString Counter() { return Label("stg")->text(); }
    QString Stopwatch() { return Label("sttm")->text(); }
    bool PauseShown() { return Control("lbpause")->isVisible(); }

    // The toolbar's buttons, left to right.
    QList<ui::SpeedButton*> ToolbarButtons() {
        QList<ui::SpeedButton*> buttons = window_->findChildren<ui::SpeedButton*>(Qt::FindDirectChildrenOnly);
        std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        return buttons;
    }

    // The arrow images (their short names are Image1..Image36).
    QList<ui::ImageControl*> Arrows() {
        QList<ui::ImageControl*> arrows;
        for (auto* image : window_->findChildren<ui::ImageControl*>(Qt::FindDirectChildrenOnly))
            if (image->objectName().startsWith(QLatin1String("Image")) && image->objectName().mid(5).toInt() <= 36)
                arrows << image;
        return arrows;
    }

    // The one arrow standing beyond the board's `side`, beside row or column `line`.
    ui::ImageControl* Arrow(Side side, int line) {
        ui::ImageControl* found = nullptr;
        for (auto* image : Arrows())
            if (BesideLine(window_->findChild<QWidget*>(QStringLiteral("p"))->geometry(), side, line,
                           image->geometry())) {
                EXPECT_EQ(found, nullptr) << "two arrows on the " << SideName(side) << " strip at line " << line;
                found = image;
            }
        EXPECT_NE(found, nullptr) << "no arrow on the " << SideName(side) << " strip at line " << line;
        return found;
    }

    int Scale() { return P()->Canvas().Scale(); }

    // The board's area as the window's backing store holds it, where the
    // platform can read it back; a null picture elsewhere.
    QImage BoardInBackingStore() {
        Flush();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) return {};
        const QImage whole = window_->screen()->grabWindow(window_->winId()).toImage();
        const int s = whole.width() / ui::MainWindow::ClientWidth;
        return whole.copy(48 * s, 96 * s, 225 * s, 225 * s);
    }

    // The board picture off screen, as the board renders it, and as the
    // backing store holds it.
    void ExpectBoardShown(const char* when) {
        SCOPED_TRACE(when);
        const ui::TileSheet& sheet = window_->tileSheet();
        EXPECT_TRUE(ShowsBoard(P()->Canvas().Image(), Scale(), S().Board(), sheet)) << "canvas";
        const QPixmap rendered = P()->grab();
        const int s = static_cast<int>(rendered.devicePixelRatio() + 0.5);
        EXPECT_TRUE(ShowsBoard(rendered.toImage(), s, S().Board(), sheet)) << "grab";
        const QImage stored = BoardInBackingStore();
        if (!stored.isNull()) {
            EXPECT_TRUE(ShowsBoard(stored, stored.width() / 225, S().Board(), sheet)) << "backing store";
        }
    }

    testsupport::FakeClock clock_{Hms(10, 0, 0)};
    testsupport::ScriptedRandom random_{20240517};
    testsupport::ScratchWorkingFolder scratch_;
    std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace uitest
