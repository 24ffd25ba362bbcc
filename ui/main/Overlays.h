#pragma once
// What lies over the board and the counters for a while: the name entry
// after a win, the lost-game notice, the pause label, and the load,
// difficulty and save panels. This one container makes each at its first
// use (a window that never sees a loss never builds the notice), says what
// it made so the window can stack it, and answers what is open now.

#include <QObject>
#include <QRect>

#include <array>
#include <vector>

#include "Appearance.h"
#include "BoardGeometry.h"
#include "SavedGameList.h"

class QWidget;

namespace engine {
class GameSession;
}

namespace ui {

class DifficultyPanel;
class GameOptions;
class InputGuard;
class LoadPanel;
class LoseOverlay;
class NameEntryOverlay;
class PauseLabel;
class SavePanel;

class Overlays : public QObject {
    Q_OBJECT
public:
    // Where the panels stand: exactly over the board.
    static constexpr QRect PanelGeometry{BoardOrigin, QSize(BoardPixels, BoardPixels)};

    // Each overlay is a child of `window`; the panels ask `guard` before they act.
    Overlays(QWidget& window, engine::GameSession& session, GameOptions& options, SaveFolderSource saveFolder,
             const InputGuard& guard);

    NameEntryOverlay& NameEntry() { return *nameEntry_; }
    LoseOverlay& LoseNotice() { return *loseNotice_; }
    PauseLabel& Pause();
    LoadPanel& Load();
    DifficultyPanel& Difficulty();
    SavePanel& Save();

    // Shows or hides the pause label; one never needed is not made to be hidden.
    void ShowPause(bool paused);
    bool PanelOpen() const;
    bool LoseShown() const;
    // As each panel's cancel button does: the open panel hides, nothing else changes.
    void CloseOpenPanel();
    // Makes every overlay now, hidden, for tools and tests that look over
    // the whole window at once.
    void MakeAll();
    // After a change of language: the captions shown speak the new one, the
    // name entry keeping what was typed; a panel open now is made anew and
    // opened again with its choice or name, the others at their next opening.
    void SetTexts();

    // The pieces of the window's stacking order; null where not made yet.
    std::array<QWidget*, 6> NameControls() const;
    std::array<QWidget*, 2> LoseControls() const;
    QWidget* PauseControl() const;
    std::array<QWidget*, 3> Panels() const;  // bottom to top: load, difficulty, save

signals:
    // Controls were just made, hidden; the window puts them at their places.
    void made(const std::vector<QWidget*>& controls);
    // The save panel stored the game; the load panel installed one.
    void gameSaved(const QString& name);
    void gameLoaded(const QString& name);

private:
    QWidget& window_;
    engine::GameSession& session_;
    GameOptions& options_;
    SaveFolderSource saveFolder_;
    const InputGuard& guard_;
    NameEntryOverlay* nameEntry_ = nullptr;
    LoseOverlay* loseNotice_ = nullptr;
    PauseLabel* pause_ = nullptr;
    LoadPanel* load_ = nullptr;
    DifficultyPanel* difficulty_ = nullptr;
    SavePanel* save_ = nullptr;

    template <class Panel>
    void place(Panel& panel);
    // Drops an open panel for one to be made in its place.
    template <class Panel>
    void remake(Panel*& panel);
};

}  // namespace ui
