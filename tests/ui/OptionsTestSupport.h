#pragma once
// What the options tests share: message boxes caught and closed with their
// texts, small picture files made on the spot, "op.txt" written by hand, and
// a main-window fixture that lets a test prepare the working folder before
// the window's start-up runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QStringList>

#include "BoxTestSupport.h"
#include "OptionsFile.h"
#include "TextCodec.h"
#include "UiTestSupport.h"
#include "ScratchFolder.h"

namespace optionstest {

// Closes every message box that opens while it lives, keeping the texts.
using MessageCatcher = boxtest::BoxCloser;

// A bitmap of `size` in `fill`, with its bottom-left pixel in `corner`.
inline QString WriteBmp(const QString& path, QSize size, QColor fill, QColor corner = QColor()) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    if (corner.isValid()) image.setPixelColor(0, size.height() - 1, corner);
    EXPECT_TRUE(image.save(path, "BMP")) << path.toStdString();
    return path;
}

// An icon: a `fill` square inside a transparent rim of two pixels.
inline QString WriteIco(const QString& path, int side, QColor fill) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(2, 2, side - 4, side - 4, fill);
    EXPECT_TRUE(image.save(path, "ICO")) << path.toStdString();
    return path;
}

inline void SetPath(storage::OptionsBlock& block, int slot, const QString& path) {
    storage::AssignText(block.PicturePaths[static_cast<std::size_t>(slot)], path);
}

inline QByteArray FileBytes(const QString& path = storage::OptionsFileName) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline QByteArray BlockBytes(const storage::OptionsBlock& block) {
    return QByteArray(reinterpret_cast<const char*>(&block), sizeof block);
}

inline QColor Opaque(QRgb pixel) { return QColor(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

// The main window, made after the test has prepared its working folder
// (Prepare runs there first).
class OptionsWindowFixture : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Enter());
        Prepare();
    }
    virtual void Prepare() {}
    void Open() {
        window_ = std::make_unique<ui::MainWindow>(&clock_, &random_);
        // Controls the window makes at their first use are made up front, so a
        // test can look over the whole window; ondemand_test covers the making.
        window_->makeOnDemandControls();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    QString Here(const QString& name) { return scratch_.filePath(name); }
    // What the window shows at a point of its client area.
    QColor WindowPixel(QPoint at) {
        const QImage image = window_->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return Opaque(image.pixel(qRound(at.x() * ratio), qRound(at.y() * ratio)));
    }
};

}  // namespace optionstest
