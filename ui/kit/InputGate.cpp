#include "InputGate.h"

#include <array>
#include <cstddef>

namespace ui {

namespace {

constexpr auto States = static_cast<std::size_t>(WindowState::Count);
constexpr auto Inputs = static_cast<std::size_t>(Input::Count);

struct Row {
    Input input;
    const char* name;
    // BoxOpen, NameEntry, Paused, PanelOpen, HintSearch, LoseNotice, Playing;
    // 1 acts, 0 is refused. `byPointer`: from the mouse, the menus, the
    // windows' buttons; `byKey`: from the keyboard.
    std::array<bool, States> byPointer;
    std::array<bool, States> byKey;
};

// Why the columns are as they are:
// - A box waits for its answer: nothing in the window acts.
// - While a name is awaited nothing changes the game or the records; windows
//   that only show something still open, and the name field keeps the keys.
// - The pause label covers the board and the arrows and the toolbar stays
//   usable; of the keys only Pause acts, the others wait for the game.
// - A panel covers the board only: the arrows and the toolbar stay usable, the
//   keys that work on the hidden board do not.
// - A hint search is cancelled by whatever changes the board; a second one
//   waits for the first.
// - Closing a panel changes nothing in the game, so it may while paused.
// - Quitting from the menu stays possible while a name is awaited, as the
//   window's close button does; a quit key then belongs to the name field.
// - A turn is made by its press and recorded by its release: a press the
//   board took before the pause is recorded when the button comes up.
// - Holding a key never makes a burst of anything but cursor steps, and only
//   the left button picks or clicks.
// - A key in a panel or in the records window acts on what has the focus
//   there, as a click on it would: those rows are the same by key and by
//   pointer (the main window's own keys wait while paused, these do not).
// - The lost-game notice goes whenever it is shown, but the name field keeps
//   the keys.
constexpr Row Table[] = {
    //  by pointer:                         Box Name Paus Panl Hint Lose Play;  by key: the same columns
    {Input::PointerPress, "board/arrow press", {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::PointerRelease, "board/arrow release", {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::CursorKey, "cursor key", {0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1}},
    {Input::MoveKey, "move key", {0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1}},
    {Input::RepeatedKey, "auto-repeated key", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    {Input::Undo, "undo", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::Redo, "redo", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::NewDeal, "new deal", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::RestartDeal, "restart deal", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::OpenLoad, "load panel", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::OpenSave, "save panel", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::OpenDifficulty, "difficulty panel", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::OpenViewer, "viewer", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::OpenOptions, "options", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::OpenRecords, "records", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::OpenHelp, "help", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::OpenAbout, "about", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::OpenKeys, "keys", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::OpenStatistics, "statistics", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::OpenExtrasMenu, "extras menu", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::Hint, "hint", {0, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 1, 1}},
    {Input::CopyDealCode, "copy deal code", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::PasteDealCode, "paste deal code", {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::DailyDeal, "deal of the day", {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}},
    {Input::SymbolTiles, "symbol tiles", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1, 1}},
    {Input::Pause, "pause", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1}},
    {Input::ClosePanel, "close panel", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1}},
    {Input::DismissNotice, "dismiss lose notice", {0, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1}},
    {Input::Quit, "quit", {0, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1}},
    {Input::Challenge, "challenge", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1}},
    {Input::ListPick, "list pick (left)", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1}},
    {Input::LoadChosen, "load chosen game", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1}},
    {Input::SaveChosen, "save game", {0, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1}},
    {Input::LevelChosen, "difficulty OK", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1}},
    {Input::OtherButtonPick, "list pick (right, middle)", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    {Input::OtherButtonTool, "toolbar (right, middle)", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    {Input::HeldRelease, "release of a press taken", {0, 0, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1}},
};

constexpr bool InTableOrder() {
    if (std::size(Table) != Inputs) return false;
    for (std::size_t i = 0; i < std::size(Table); ++i)
        if (static_cast<std::size_t>(Table[i].input) != i) return false;
    return true;
}
static_assert(InTableOrder(), "one row per input, in the order of Input");

}  // namespace

bool Allows(WindowState state, Input input, Via via) {
    const auto row = static_cast<std::size_t>(input), column = static_cast<std::size_t>(state);
    if (row >= Inputs || column >= States) return false;
    return via == Via::Key ? Table[row].byKey[column] : Table[row].byPointer[column];
}

const char* NameOf(Input input) {
    const auto row = static_cast<std::size_t>(input);
    return row < Inputs ? Table[row].name : "?";
}

const char* NameOf(WindowState state) {
    static constexpr const char* Names[] = {"box open", "name entry", "paused", "panel open",
                                            "hint search", "lose notice", "playing"};
    static_assert(std::size(Names) == States);
    const auto column = static_cast<std::size_t>(state);
    return column < States ? Names[column] : "?";
}

Input ToolbarInput(ToolButton tool, Qt::MouseButton button) {
    if (tool == ToolButton::NewGame) return button == Qt::LeftButton ? Input::NewDeal : Input::RestartDeal;
    if (button != Qt::LeftButton) return Input::OtherButtonTool;
    switch (tool) {
        case ToolButton::Open: return Input::OpenLoad;
        case ToolButton::Save: return Input::OpenSave;
        case ToolButton::Undo: return Input::Undo;
        case ToolButton::Redo: return Input::Redo;
        case ToolButton::Difficulty: return Input::OpenDifficulty;
        case ToolButton::Viewer: return Input::OpenViewer;
        case ToolButton::Options: return Input::OpenOptions;
        case ToolButton::Records: return Input::OpenRecords;
        case ToolButton::Help: return Input::OpenHelp;
        case ToolButton::About: return Input::OpenAbout;
        case ToolButton::NewGame: break;
    }
    return Input::OtherButtonTool;
}

}  // namespace ui
