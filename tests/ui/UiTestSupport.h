#pragma once
// What every widget test of the main window shares: a fake clock, a seeded
// random source, a fixture that opens the window in a scratch folder, and
// helpers that deliver mouse input and read the board's pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <ostream>
#include <random>

#include "BoardView.h"
#include "Controls.h"
#include "GameSession.h"
#include "Moves.h"
#include "TileSheet.h"
#include "UGL.h"

namespace engine {
inline void PrintTo(const Board& board, std::ostream* os) {
    for (int row = 0; row < BoardSide; ++row) {
        *os << "\n  ";
        for (int col = 0; col < BoardSide; ++col) *os << static_cast<int>(board(col, row));
    }
}
}  // namespace engine

namespace uitest {

inline constexpr engine::DayFraction Hms(int h, int m, int s) {
    return engine::SecondsToDayFraction(h * 3600 + m * 60 + s);
}

class FakeClock : public engine::Clock {
public:
    engine::DayFraction now = Hms(10, 0, 0);
    engine::DayFraction TimeOfDay() override { return now; }
    void Advance(int seconds) { now += engine::SecondsToDayFraction(seconds); }
};

class TestRandom : public engine::RandomSource {
public:
    explicit TestRandom(unsigned seed) : generator_(seed) {}
    void Reseed(unsigned seed) { generator_.seed(seed); }
    int Uniform(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(generator_); }

private:
    std::mt19937 generator_;
};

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

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldDir_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        window_ = std::make_unique<Tfmgl>(&clock_, &random_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        window_.reset();
        QDir::setCurrent(oldDir_);
    }

    Tfmgl& W() { return *window_; }
    engine::GameSession& S() { return window_->Session(); }
    ui::BoardView* P() { return window_->p; }
    int Scale() const { return window_->p->Canvas().Scale(); }

    // The board's area as the window's backing store holds it, where the
    // platform can read it back; a null picture elsewhere.
    QImage BoardInBackingStore() {
        Flush();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) return {};
        const QImage whole = window_->screen()->grabWindow(window_->winId()).toImage();
        const int s = whole.width() / Tfmgl::ClientWidth;
        return whole.copy(48 * s, 96 * s, 225 * s, 225 * s);
    }

    // The board picture off screen, as the board renders it, and as the
    // backing store holds it.
    void ExpectBoardShown(const char* when) {
        SCOPED_TRACE(when);
        const ui::TileSheet& sheet = window_->TileSheetPicture();
        EXPECT_TRUE(ShowsBoard(window_->p->Canvas().Image(), Scale(), S().Board, sheet)) << "canvas";
        const QPixmap rendered = window_->p->grab();
        const int s = static_cast<int>(rendered.devicePixelRatio() + 0.5);
        EXPECT_TRUE(ShowsBoard(rendered.toImage(), s, S().Board, sheet)) << "grab";
        const QImage stored = BoardInBackingStore();
        if (!stored.isNull()) {
            EXPECT_TRUE(ShowsBoard(stored, stored.width() / 225, S().Board, sheet)) << "backing store";
        }
    }

    FakeClock clock_;
    TestRandom random_{20240517};
    QTemporaryDir dir_;
    QString oldDir_;
    std::unique_ptr<Tfmgl> window_;
};

}  // namespace uitest
