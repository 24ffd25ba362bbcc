/*
 * Builds the pause label hidden; the constructor and a language change share one caption routine.
 */
#include "PauseLabel.h"

#include "ControlFactory.h"
#include "Fonts.h"

namespace ui {

PauseLabel::PauseLabel(QWidget* window) : QLabel(window) {
    SetTexts();
    // Without this the label would not paint the black Window colour set below.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    hide();
}

void PauseLabel::SetTexts() {
    MakeLabel(parentWidget(), QStringLiteral("lbpause"), tr("ПАУЗА"), QRect(22, 70, 283, 276),
              WindowFont(QStringLiteral("Comic Sans MS"), 64, Bold), colours::Red, Qt::AlignHCenter | Qt::AlignTop,
              this);
}

}  // namespace ui
