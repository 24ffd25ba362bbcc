#pragma once
// Where the main window's input meets the input gate. Each adapter (the
// toolbar, the board and the hover image, the arrows, the window's keys)
// turns what arrived into one input, asks the gate in the window's present
// state, and only then has it carried out: moves by the pointer or keyboard
// play, everything else by the window.

#include <QObject>

#include "InputGate.h"
#include "Moves.h"

class QKeyEvent;
class QWidget;

namespace engine {
class GameSession;
}

namespace ui {

class HintController;
class KeyboardPlay;
class Overlays;
class PointerPlay;
class RecordKeeper;

class InputRouter : public QObject {
    Q_OBJECT
public:
    // What the window's state is read from.
    struct Watched {
        const engine::GameSession& session;
        const Overlays& overlays;
        const RecordKeeper& records;
        const HintController& hint;
    };
    // How moves are played.
    struct Play {
        PointerPlay& pointer;
        KeyboardPlay& keyboard;
    };
    InputRouter(QWidget& window, Watched watched, Play play, InputCarrier& carrier);

    // What the window is doing now, as the gate sees it.
    WindowState State() const;
    bool Permits(Input input, Via via = Via::Pointer) const;
    // Carries out `input` if the gate lets it through now.
    void Request(Input input);

    void ToolPressed(ToolButton tool, Qt::MouseButton button);
    void CellPressed(int col, int row, engine::Turn turn);
    void ArrowPressed();
    void ArrowClicked(engine::Move shift);
    void PlayReleased();
    // A key that reached the window; false when it is not one of the window's.
    bool KeyPressed(const QKeyEvent& event);

private:
    QWidget& window_;
    Watched watched_;
    Play play_;
    InputCarrier& carrier_;
};

}  // namespace ui
