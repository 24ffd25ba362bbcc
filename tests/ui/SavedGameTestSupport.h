#pragma once
// What the saved-game and viewer tests share: a scratch save folder, games
// with a distinct history, and a watcher that reads and closes the modal
// message box a handler opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <memory>

#include "SavedGameImage.h"
#include "SavedGameSamples.h"
#include "TestSupport.h"

namespace savedtest {

struct SeenBox {
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes every message box that turns up while it lives, noting the last one.
class BoxWatcher {
public:
    BoxWatcher() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++seen.count;
                seen.title = box->windowTitle();
                seen.text = box->text();
                seen.icon = box->icon();
                box->done(QMessageBox::Ok);
            }
        });
        poll_.start(5);
    }
    SeenBox seen;

private:
    QTimer poll_;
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
