#pragma once
// The pause notice (`lbpause`): an opaque black label over the board and its
// four strips with "ПАУЗА" at the top. It only hides what lies beneath; the
// main window itself refuses board and arrow input while the game is paused.

#include <QLabel>

namespace ui {

class PauseLabel : public QLabel {
    Q_OBJECT
public:
    explicit PauseLabel(QWidget* window);
    // The caption in the language in use.
    void SetTexts();
};

}  // namespace ui
