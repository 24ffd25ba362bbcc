#pragma once
// What a write cut short can leave: the program writes every file under a
// temporary name first ("Result.ini.XXXXXX", "op.txt.XXXXXX",
// "NAME.svg2.XXXXXX", six letters or digits), and a kill at the instant the
// whole file takes its name leaves that file behind. They are removed once,
// where the files are first touched: only in the program's own folders, only
// names of that form, only files no larger than the format they were
// written for, and only those last changed before this run began, so the
// writes of another running copy of the game are not disturbed.

#include <QDateTime>
#include <QString>

namespace storage {

// When this run began, as near as the program can tell.
QDateTime ProgramStart();

// "Result.ini.XXXXXX" and "op.txt.XXXXXX" in the working folder. How many went.
int RemoveWorkingFolderLeftovers(const QDateTime& before = ProgramStart());
// "NAME.svg2.XXXXXX" in a folder of saved games. How many went.
int RemoveSavedGameLeftovers(const QString& folder, const QDateTime& before = ProgramStart());

}  // namespace storage
