#pragma once
// `bimora --user-data`: the player's data folder (where saved games already
// fall back to) becomes the working folder, so the records, the options and
// their backups, all opened by bare name, live there and not in whatever
// folder a desktop starts programs in.

#include <QString>

class QWidget;

namespace app {

// Creates the folder when missing and enters it. Needs the application name
// set. On failure nothing changes and the returned text (Russian, for the
// player) says where the files go instead; empty on success.
QString EnterUserDataFolder();

// The failure told on stderr and, without blocking the start, in a message
// box over the shown main window.
void TellFolderProblem(QWidget* window, const QString& problem);

}  // namespace app
