#pragma once
// The one place that decides whether an input may act. The main window is
// always in one state (WindowState); every adapter of the window's input
// (board, arrows, toolbar, keys, the extras menu, the records window's
// challenge, the lists) turns what arrived into one Input and asks Allows()
// before it acts. The table in InputGate.cpp is the whole rule; the Keys
// window and the README describe it.

#include <Qt>

#include <optional>

namespace ui {

// What the window is doing, most binding first: when several hold at once
// (a box over the name entry, a pause under a panel), the first one in this
// order is the state.
enum class WindowState {
    BoxOpen,     // a window-modal message box waits for an answer
    NameEntry,   // a won game waits for the player's name
    Paused,      // the pause label covers the board and the arrows
    PanelOpen,   // the load, save or difficulty panel covers the board
    HintSearch,  // a hint is being searched in the background
    LoseNotice,  // the lost-challenge notice is shown
    Playing,
    Count
};

enum class Input {
    PointerPress,    // a mouse button goes down on the board or an arrow
    PointerRelease,  // ... and comes up: the move is recorded
    CursorKey,       // an arrow key moves the keyboard's cell cursor (repeats too)
    MoveKey,         // a key turns a ring or shifts a line
    RepeatedKey,     // an auto-repeat of any key other than a cursor step
    Undo,
    Redo,
    NewDeal,
    RestartDeal,
    OpenLoad,
    OpenSave,
    OpenDifficulty,
    OpenViewer,
    OpenOptions,
    OpenRecords,
    OpenHelp,
    OpenAbout,
    OpenKeys,
    OpenStatistics,
    OpenExtrasMenu,
    Hint,
    CopyDealCode,
    PasteDealCode,  // a deal code from the clipboard
    DailyDeal,
    SymbolTiles,
    Pause,
    ClosePanel,  // Esc: the open load, save or difficulty panel closes as its cancel would
    DismissNotice,  // the lost-game notice hidden (a release over it, Esc or Enter)
    Quit,
    Challenge,          // a record's name clicked in the records window (or Enter on its row)
    ListPick,           // the left button (or Enter) picks an item in a list
    LoadChosen,         // the load panel's button (or Enter in its list) loads the game picked
    SaveChosen,         // the save panel's button (or Enter in its name field) stores the game
    LevelChosen,        // the difficulty panel's OK (or Enter on the panel) sets the level
    OtherButtonPick,    // the right or middle button over a list item
    OtherButtonTool,    // the right or middle button on a toolbar button other than the new game's
    HeldRelease,        // the release of a press the board or an arrow took before a pause came
    Count
};

// How an input came: by the keyboard, or by anything else (a mouse button,
// a menu entry, a window's button, the clipboard through a menu).
enum class Via { Pointer, Key };

// Whether `input` acts in `state` when it comes `via` that way.
bool Allows(WindowState state, Input input, Via via = Via::Pointer);

// What the panels and windows below the main window ask before they act;
// the main window answers from its state and the table.
class InputGuard {
public:
    virtual bool Permits(Input input, Via via = Via::Pointer) const = 0;

protected:
    ~InputGuard() = default;
};

// What carries out an input the gate has let through, and how it came (a
// hint asked for by a key names the key that plays it).
class InputCarrier {
public:
    virtual void Carry(Input input, Via via) = 0;

protected:
    ~InputCarrier() = default;
};

// Names for the table's printed form (tests, the closing notes).
const char* NameOf(WindowState state);
const char* NameOf(Input input);

// The toolbar's buttons, by their place from the left.
enum class ToolButton { NewGame, Open, Save, Undo, Redo, Difficulty, Viewer, Options, Records, Help, About };

// What a press of `button` on a toolbar button asks for. The new game's button
// acts on the press of any button (the left deals, the others restart); every
// other button acts on a left click only.
Input ToolbarInput(ToolButton tool, Qt::MouseButton button);

}  // namespace ui
