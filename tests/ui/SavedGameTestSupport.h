#pragma once
// What the saved-game and viewer tests share: a scratch save folder, games
// with a distinct history, and a watcher that reads and answers the message
// box a handler opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <memory>

#include "Boxes.h"
#include "SavedGameImage.h"
#include "SavedGameSamples.h"
#include "TestSupport.h"

namespace savedtest {

struct SeenBox {
    int count = 0;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers every message box that opens while it lives with OK, noting the last one.
class BoxWatcher {
public:
    BoxWatcher() {
        connection_ = QObject::connect(&ui::Boxes(), &ui::BoxSignals::opened, [this](QMessageBox* box) {
            ++seen.count;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.informativeText = box->informativeText();
            seen.icon = box->icon();
            box->done(QMessageBox::Ok);
        });
    }
    ~BoxWatcher() { QObject::disconnect(connection_); }
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;
    SeenBox seen;

private:
    QMetaObject::Connection connection_;
};

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline QByteArray ImageBytes(const storage::SavedGame& game) {
    const auto bytes = storage::EncodeSavedGameImage(game);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

using testsupport::DistinctGame;

}  // namespace savedtest
