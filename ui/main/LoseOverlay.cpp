/*
 * Creates the frame and caption once, on demand, and from then on only shows and hides the same
 * pair. A non-null frame_ marks both as made, which lets Hide and SetTexts be called at any time
 * before that without effect.
 */
#include "LoseOverlay.h"

#include "ControlFactory.h"
#include "Controls.h"
#include "Fonts.h"

namespace ui {

LoseOverlay::LoseOverlay(QWidget* window) : QObject(window), window_(window) {}

void LoseOverlay::Make() {
    if (IsMade()) return;
    QWidget* window = window_;
    frame_ = MakeShape(window, QStringLiteral("oversh"), QRect(29, 152, 259, 113), colours::Blue);
    caption_ = new ReleaseLabel(window);
    // Comes after both pointers are set: SetTexts returns early without frame_ and hands caption_
    // on to be filled.
    SetTexts();
    // overshMouseUp: any button released over either part.
    connect(frame_, &ShapeControl::mouseUp, this, &LoseOverlay::Hide);
    connect(caption_, &ReleaseLabel::mouseUp, this, &LoseOverlay::Hide);
    Hide();
    // Sent after Hide, so whoever places the controls does so while they are out of sight.
    emit made();
}

void LoseOverlay::SetTexts() {
    if (!IsMade()) return;
    MakeLabel(window_, QStringLiteral("overlb"), tr("Вы проиграли"), QRect(62, 186, 193, 32),
              WindowFont(QStringLiteral("Arial"), 27, Bold | Italic | Underline), colours::Red,
              Qt::AlignLeft | Qt::AlignTop, caption_);
}

void LoseOverlay::Show() {
    Make();
    frame_->show();
    caption_->show();
    emit shown(caption_->text());
}

void LoseOverlay::Hide() {
    if (!IsMade()) return;
    frame_->hide();
    caption_->hide();
}

// Qt's isVisible is also false while the window itself is hidden, even after Show().
bool LoseOverlay::IsShown() const { return IsMade() && frame_->isVisible(); }

std::array<QWidget*, 2> LoseOverlay::Controls() const { return {frame_, caption_}; }

}  // namespace ui
