#pragma once
// The game viewer (`fmvw`): steps through a record's or a saved game's
// history position by position, showing the board, "k/N", and the stopwatch
// value and time of day of each move. It reads the records table, the saved
// game files and the main window's tile sheet, and writes nothing but the
// viewed game, which outlives the window. A new window at every opening.
// Without a mouse: Tab goes through the two sources and the list, Enter or
// Space chooses a source, Enter in the list loads the game chosen.

#include <QDialog>
#include <QString>

#include "RecordsImage.h"
#include "SavedGameList.h"
#include "TileSheet.h"
#include "ViewedGame.h"

class QKeyEvent;
class QLabel;
class QListWidget;
class QToolButton;

namespace ui {

class BoardView;
class ClickableText;

class GameViewer : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 482;
    static constexpr int ClientHeight = 327;
    static constexpr QPoint ScreenPosition{370, 317};

    enum class Source { None, Records, SavedGames };  // ViewSource

    GameViewer(ViewedGame& viewed, const TileSheet& tiles, const storage::RecordsTable& records,
               SaveFolderSource folder, QWidget* parent = nullptr);

    // Label1Click: the ten record names, slot i as item i (free slots blank).
    void ShowRecords();
    // Label2Click: the saved games; a missing folder lists nothing and is not created.
    void ShowSavedGames();
    // SpeedButton1Click: loads the selected entry and shows its position 0.
    // Throws when a saved game cannot be read (nothing selected, a missing,
    // short or damaged file, one whose position or level no game can have,
    // or anything but a regular file); the viewed game is then as it was. With the
    // records source and no record selected, nothing happens.
    void LoadSelected();
    // SpeedButton3Click: one position back (tag 0) or forward (tag 1), never
    // beyond 0 or N; the position, times and board are shown either way.
    void Step(bool forward);
    // The first position (false) or the last (true), shown as a step shows it.
    void StepToEnd(bool last);

protected:
    // Left and Right step back and forward, Home and End go to the first and
    // the last position, also while the list has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewedGame& viewed_;
    const storage::RecordsTable& records_;
    SaveFolderSource folder_;
    Source source_ = Source::None;

    ClickableText* recordsLabel_ = nullptr;     // Label1
    ClickableText* savedGamesLabel_ = nullptr;  // Label2
    QListWidget* list_ = nullptr;        // lf
    QLabel* positionLabel_ = nullptr;    // Label4
    QLabel* timesLabel_ = nullptr;       // Label6
    BoardView* board_ = nullptr;         // p

    void ChooseSource(Source source);
    void ShowPosition();
    void onLoadClicked();  // SpeedButton1Click, with the error report
    bool stepByKey(const QKeyEvent* event);
};

}  // namespace ui
