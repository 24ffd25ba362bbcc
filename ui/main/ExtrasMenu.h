#pragma once
// The extras beyond the designed window, made findable: a context menu
// (a right-click where a right-click means nothing else, the Menu key,
// Shift+F10) naming each extra with its key, and the keys themselves.
// Entries that mean nothing at the moment are shown disabled; their keys
// then do nothing. The hint's key H belongs to keyboard play.

#include <QObject>
#include <QPoint>

#include <array>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace ui {

// What the entries do, and what decides whether they can; the main window
// carries them out.
class ExtrasCommands {
public:
    struct State {
        bool paused = false;
        bool hintPossible = false;     // not paused, no search under way, a board to solve
        bool dealCoded = false;        // the game's deal has a code
        bool symbolTilesFound = false; // the symbol tile sheet is installed or in the source tree
        bool symbolTilesShown = false;
    };
    virtual State ExtrasState() const = 0;

    virtual void ShowHint() = 0;
    virtual void CopyDealCode() = 0;
    virtual void PlayDealFromClipboard() = 0;
    virtual void PlayDailyDeal() = 0;
    virtual void ShowStatistics() = 0;
    virtual void ShowSymbolTiles(bool on) = 0;
    virtual void ShowKeys() = 0;
    virtual void ShowHelp() = 0;

protected:
    ~ExtrasCommands() = default;
};

class ExtrasMenu : public QObject {
    Q_OBJECT
public:
    enum Entry { Hint, CopyCode, PasteCode, Daily, Statistics, SymbolTiles, Keys, EntryCount };

    ExtrasMenu(QWidget& window, ExtrasCommands& commands);
    ~ExtrasMenu() override;

    // Opens the menu at `globalPos` and returns at once; the chosen entry
    // runs when the player picks it.
    void Popup(QPoint globalPos);
    // The extras' keys: Ctrl+C, Ctrl+V, F3, F4, F1, and the Menu key and
    // Shift+F10, which open the menu over the window. False for any other key.
    bool HandleKey(const QKeyEvent& event);

    // The menu is made at its first use: the window's start does not wait for it.
    QMenu& Menu();
    QAction* Action(Entry entry);

private:
    QWidget& window_;
    ExtrasCommands& commands_;
    QMenu* menu_ = nullptr;
    std::array<QAction*, EntryCount> actions_{};

    static bool Enabled(Entry entry, const ExtrasCommands::State& state);
    void Refresh();
    void Trigger(Entry entry);
};

}  // namespace ui
