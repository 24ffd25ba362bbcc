// A second window of the game, as far as its files go: stores won games in
// the records file, or counts finished games into the statistics file, the
// way the running game does. The two-window tests start two of these at once.
//
//   store_helper records PATH TAG FIRST COUNT     COUNT records named TAG0, TAG1, ...
//                                                 of FIRST, FIRST + 2, ... moves
//   store_helper statistics PATH COUNT            COUNT won games at level 5

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <exception>
#include <vector>

#include "RecordsStore.h"
#include "StatisticsStore.h"
#include "TextCodec.h"

namespace {

int StoreRecords(const QString& path, const QString& tag, int first, int count) {
    const auto table = storage::NewRecordsTable();
    for (int i = 0; i < count; ++i) {
        std::vector<storage::NewRecord> records(1);
        storage::NewRecord& record = records.front();
        storage::AssignText(record.name, tag + QString::number(i));
        record.moves = first + 2 * i;
        record.lastIndex = 1;
        record.history[1].Moves = record.moves;
        storage::StoreRecordsLocked(records, *table, path);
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
        storage::CountLocked(games, path);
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
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    std::fprintf(stderr, "usage: store_helper records PATH TAG FIRST COUNT | statistics PATH COUNT\n");
    return 2;
}
