#pragma once
// What a write cut short can leave: the program writes every file under a
// temporary name of its own first (".Result.ini.bimora-tmp-XXXXXX",
// ".op.txt.bimora-tmp-XXXXXX", ".statistics.json.bimora-tmp-XXXXXX",
// ".NAME.svg2.bimora-tmp-XXXXXX", six letters or digits; see FileWrite.h),
// and a kill before that file takes its name leaves it behind. They are
// removed once, where the files are first touched: only in the program's own
// folders, only regular files of exactly that form (a name a player gives a
// copy, such as "Result.ini.backup" or "game.svg2.old123", never has it),
// only files no larger than the format they were written for, only those
// last changed before this run began, and only those no writer holds: a copy
// of the game holds the system's lock of its temporary until the file has its
// name (see WriterMark), so the writes of another running copy of the game
// are never disturbed, however slow its disk.

#include <QDateTime>
#include <QString>

namespace storage {

// When this run began, as near as the program can tell.
QDateTime ProgramStart();

// Those of "Result.ini" (its backups' included) and "op.txt" in the working
// folder. How many went.
int RemoveWorkingFolderLeftovers(const QDateTime& before = ProgramStart());
// Those of "NAME.svg2" in a folder of saved games. How many went.
int RemoveSavedGameLeftovers(const QString& folder, const QDateTime& before = ProgramStart());
// Those of the statistics file at `path`, in its folder. How many went.
int RemoveStatisticsLeftovers(const QString& path, const QDateTime& before = ProgramStart());

}  // namespace storage
