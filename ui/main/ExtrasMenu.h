#pragma once
// Everything the window does, findable and reachable without a mouse: a
// context menu (a right-click where a right-click means nothing else, the
// Menu key, Shift+F10) naming every toolbar action and every extra with its
// key. The toolbar's buttons never take the keyboard focus (the arrow keys
// belong to the board's cursor), so this menu is the keyboard's way to them.
// Entries the window's input gate refuses at the moment, or that mean
// nothing now, are shown disabled. The keys themselves are the window's
// (KeyBindings); the menu only shows them.

#include <QObject>
#include <QPoint>

#include <array>

#include "InputGate.h"
#include "Language.h"

class QAction;
class QMenu;
class QWidget;

namespace ui {

// What the entries do, and what decides whether they can; the main window
// carries them out. Every entry but the symbol tiles and the language is one
// input of the window, carried as its toolbar button or key carries it.
class ExtrasCommands : public InputCarrier {
public:
    struct State {
        bool boardSolved = false;      // nothing for a hint to show
        bool dealCoded = false;        // the game's deal has a code
        bool symbolTilesFound = false; // the symbol tile sheet is installed or in the source tree
        bool symbolTilesShown = false;
        bool paused = false;
    };
    virtual State ExtrasState() const = 0;
    virtual void ShowSymbolTiles(bool on) = 0;
    // The player's choice of language, which replaces the system's.
    virtual void ChooseLanguage(Language language) = 0;

protected:
    ~ExtrasCommands() = default;
};

class ExtrasMenu : public QObject {
    Q_OBJECT
public:
    enum Entry {
        Hint, CopyCode, PasteCode, Daily, Statistics, SymbolTiles, Keys,
        NewGame, Restart, Load, Save, Undo, Redo, Pause, Difficulty, Viewer, Options, Records, Help, About, Quit,
        EntryCount
    };

    ExtrasMenu(QWidget& window, ExtrasCommands& commands, const InputGuard& guard);
    ~ExtrasMenu() override;

    // Opens the menu at `globalPos` and returns at once; the chosen entry
    // runs when the player picks it.
    void Popup(QPoint globalPos);
    // Opens the menu over the window's middle, where one opened from the
    // keyboard belongs; its entries count as asked for by a key.
    void PopupOverWindow();
    // What the gate is asked before an entry runs.
    static Input InputOf(Entry entry);

    // The menu is made at its first use: the window's start does not wait for it.
    QMenu& Menu();
    QAction* Action(Entry entry);
    // The language submenu's entry for `language`.
    QAction* LanguageAction(Language language);
    // Makes the menu anew at its next use, in the language now chosen.
    void Forget();

private:
    QWidget& window_;
    ExtrasCommands& commands_;
    const InputGuard& guard_;
    QMenu* menu_ = nullptr;
    std::array<QAction*, EntryCount> actions_{};
    std::array<QAction*, 2> languageActions_{};
    Via openedBy_ = Via::Pointer;

    void AddLanguageMenu();

    bool Enabled(Entry entry, const ExtrasCommands::State& state) const;
    void Refresh();
    void Trigger(Entry entry);
};

}  // namespace ui
