// A second window of the game, as far as its files go: stores won games in
// the records file, or counts finished games into the statistics file, the
// way the running game does. The two-window tests start two of these at once.
//
//   store_helper records PATH TAG FIRST COUNT     COUNT records named TAG0, TAG1, ...
//                                                 of FIRST, FIRST + 2, ... moves
//   store_helper statistics PATH COUNT            COUNT won games at level 5
//   store_helper hold PATH                        holds the lock of PATH, says "held"
//                                                 and keeps it until its input ends
//   store_helper mark PATH                        creates PATH as a writer marks its
//                                                 temporary, says "held", keeps it so
//                                                 until its input ends
//
// A store turned away by the other helper's lock is tried again: each is a
// window of its own, which keeps its store until the lock is free.

#include <QCoreApplication>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>
#include <vector>

#include "FileLock.h"
#include "NativeNames.h"
#include "RecordsStore.h"
#include "StatisticsStore.h"
#include "TextCodec.h"

namespace {

// Tries `store` until no other helper holds the lock.
template <class Store>
void UntilStored(Store&& store) {
    for (;;) {
        try {
            store();
            return;
        } catch (const storage::LockBusy&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

// Waits for the end of the input: the test closes it, or kills the helper.
void UntilInputEnds() {
    std::printf("held\n");
    std::fflush(stdout);
    char buffer[64];
    while (::read(0, buffer, sizeof buffer) > 0) {
    }
}

int StoreRecords(const QString& path, const QString& tag, int first, int count) {
    const auto table = storage::NewRecordsTable();
    for (int i = 0; i < count; ++i) {
        std::vector<storage::NewRecord> records(1);
        storage::NewRecord& record = records.front();
        storage::AssignText(record.name, tag + QString::number(i));
        record.moves = first + 2 * i;
        record.lastIndex = 1;
        record.history[1].Moves = record.moves;
        // A deal of nine colours, as the game deals.
        for (int col = 0; col < engine::BoardSide; ++col)
            for (int row = 0; row < engine::BoardSide; ++row)
                record.history[0].Board(col, row) = static_cast<engine::ColourIndex>((col + row) % 9);
        UntilStored([&] { storage::StoreRecordsLocked(records, *table, path); });
    }
    return 0;
}

int CountGames(const QString& path, int count) {
    for (int i = 0; i < count; ++i) {
        storage::FinishedGame game;
        game.level = 5;
        game.won = true;
        game.moves = 10 + i;
        game.seconds = 60;
        const storage::FinishedGame games[] = {game};
        UntilStored([&] { storage::CountLocked(games, path); });
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 6 && args[1] == QLatin1String("records"))
            return StoreRecords(args[2], args[3], args[4].toInt(), args[5].toInt());
        if (args.size() == 4 && args[1] == QLatin1String("statistics")) return CountGames(args[2], args[3].toInt());
        if (args.size() == 3 && args[1] == QLatin1String("hold")) {
            const storage::FileLock lock(args[2], 0);
            if (!lock.Problem().isEmpty()) {
                std::fprintf(stderr, "%s\n", lock.Problem().toLocal8Bit().constData());
                return 1;
            }
            UntilInputEnds();
            return 0;
        }
        if (args.size() == 3 && args[1] == QLatin1String("mark")) {
            const int fd = ::open(storage::NativeFromName(args[2]).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) return 1;
            const storage::WriterMark mark(fd);
            ::close(fd);
            UntilInputEnds();
            return 0;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    std::fprintf(stderr, "usage: store_helper records PATH TAG FIRST COUNT | statistics PATH COUNT | hold PATH | mark PATH\n");
    return 2;
}
