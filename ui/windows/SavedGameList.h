#pragma once
// What the save and load panels share: their frame, their title and the list
// of saved games (`ListFile`, `listfileop`), and where their games live.

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPixmap;
class QListWidget;
class QWidget;

namespace ui {

// The folder of saved games, decided by the main window the first time it is
// asked for (and given by tests, so they never write beside the program).
using SaveFolderSource = std::function<QString()>;

// A 225 x 225 panel in the window's colour, filled by a black rounded frame
// (`frameName`) with a blue outline, with its title at (11, 2).
void BuildSavedGamePanel(QWidget* panel, const QString& frameName, const QString& titleName, const QString& title);

// The list at (8, 32), 201 x 145: no border, black, white Arial 16 px bold,
// items 19 px high.
QListWidget* MakeSavedGameList(QWidget* panel, const QString& name);

// Replaces the list's items by `names`, in their order, with no item selected
// and no selection signal sent.
void FillSavedGameList(QListWidget* list, const QStringList& names);

// A panel button's glyph (pn_open, pn_save, pn_cancel) with its magenta
// background made see-through.
QPixmap PanelGlyph(const QString& name);

// The text of the selected item, if one is selected.
bool SelectedName(const QListWidget* list, QString& name);

// Enter means the row the keyboard stands on: the current item is selected
// when none is.
void SelectCurrentItem(QListWidget* list);

}  // namespace ui
