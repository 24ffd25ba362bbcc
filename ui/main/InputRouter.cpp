#include "InputRouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "GameSession.h"
#include "HintController.h"
#include "KeyBindings.h"
#include "KeyboardPlay.h"
#include "Overlays.h"
#include "PointerPlay.h"
#include "RecordKeeper.h"

namespace ui {

InputRouter::InputRouter(QWidget& window, Watched watched, Play play, InputCarrier& carrier)
    : window_(window), watched_(watched), play_(play), carrier_(carrier) {}

WindowState InputRouter::State() const {
    // A message box waiting for its answer: the only thing that takes input.
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return WindowState::BoxOpen;
    if (watched_.records.WaitingForName()) return WindowState::NameEntry;
    if (watched_.session.Paused()) return WindowState::Paused;
    if (watched_.overlays.PanelOpen()) return WindowState::PanelOpen;
    if (watched_.hint.Searching()) return WindowState::HintSearch;
    if (watched_.overlays.LoseShown()) return WindowState::LoseNotice;
    return WindowState::Playing;
}

bool InputRouter::Permits(Input input, Via via) const { return Allows(State(), input, via); }

void InputRouter::Request(Input input) {
    if (Permits(input)) carrier_.Carry(input, Via::Pointer);
}

void InputRouter::ToolPressed(ToolButton tool, Qt::MouseButton button) { Request(ToolbarInput(tool, button)); }

void InputRouter::CellPressed(int col, int row, engine::Turn turn) {
    if (Permits(Input::PointerPress)) play_.pointer.Press(engine::RotationAt(col, row, turn));
}

void InputRouter::ArrowPressed() {
    if (Permits(Input::PointerPress)) play_.pointer.Press(std::nullopt);
}

void InputRouter::ArrowClicked(engine::Move shift) {
    // The click comes with the release of a press taken, before a pause or not.
    if (Permits(play_.pointer.Held() ? Input::HeldRelease : Input::PointerPress)) play_.pointer.Press(shift);
}

void InputRouter::PlayReleased() {
    // A press the board took ends in its release even when a pause came between.
    if (Permits(play_.pointer.Held() ? Input::HeldRelease : Input::PointerRelease))
        play_.pointer.Release();
    else
        play_.pointer.Cancel();
}

namespace {

// Esc or Enter, which hide the lost-game notice while it shows, as a release
// of the mouse over it does, before they mean anything else.
bool DismissesNotice(const QKeyEvent& event) {
    const int key = event.key();
    return (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) &&
           !(event.modifiers() & ~Qt::KeypadModifier);
}

}  // namespace

bool InputRouter::KeyPressed(const QKeyEvent& event) {
    // Keys reach the window only while no child holds the keyboard focus:
    // a field's keys are its own.
    const QWidget* focus = window_.focusWidget();
    std::optional<KeyRequest> request = RequestForKey(event.keyCombination(), play_.keyboard.Cursor());
    // Esc closes a panel also from the panel's own field or list, which pass
    // it on; no other key of the window acts there.
    const bool windowFocused = !focus || focus == &window_;
    if (windowFocused && watched_.overlays.LoseShown() && DismissesNotice(event))
        request = KeyRequest{Input::DismissNotice, {}};
    if (request && !windowFocused && request->input != Input::ClosePanel) request.reset();
    if (!request) return false;
    // A held key acts once: its repeats only step the cursor on.
    const Input input = event.isAutoRepeat() && request->input != Input::CursorKey ? Input::RepeatedKey : request->input;
    if (Permits(input, Via::Key)) {
        if (input == Input::CursorKey || input == Input::MoveKey)
            play_.keyboard.Carry(request->command);
        else
            carrier_.Carry(input, Via::Key);
    }
    return true;
}

}  // namespace ui
